#pragma once
// A legacy file written into the working folder: its records are gathered and written whole on
// Close, and stay at hand for the files made from it (the old-old layout, the day's horses).

#include "util/large_bytes.h"

#include <string>
#include <string_view>

class TLegacy;

class TempRecordFile {
 public:
  // Removes an earlier file of the name at once, so that a conversion that gives up before
  // Close leaves none behind.
  TempRecordFile(TLegacy& legacy, std::string name);
  TempRecordFile(const TempRecordFile&) = delete;
  TempRecordFile& operator=(const TempRecordFile&) = delete;

  // Room for about `bytes`, so that a large file is gathered without moving it around.
  void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  void Write(std::string_view record) { bytes_ += record; }
  // Writes the working folder's file: 0, or 9 after an error message naming it.
  int Close();
  // Everything written.
  std::string_view bytes() const { return bytes_; }

 private:
  TLegacy& legacy_;
  std::string name_;
  LargeBytes bytes_;
};
