#pragma once
// A legacy file being written into the working folder, record by record, in large pieces.

#include <string>
#include <string_view>

class TLegacy;

class TempRecordFile {
 public:
  // Creates (or empties) the working folder's file `name`; a file not closed is removed.
  TempRecordFile(TLegacy& legacy, std::string name);
  ~TempRecordFile();
  TempRecordFile(const TempRecordFile&) = delete;
  TempRecordFile& operator=(const TempRecordFile&) = delete;

  void Write(std::string_view record);
  // 0 when every byte reached the file; 9 after an error message naming it.
  int Close();

 private:
  void Flush();

  TLegacy& legacy_;
  std::string name_;
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
};
