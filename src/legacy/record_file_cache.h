#pragma once
// The contents of the per-record files the loaders read, shared with the lists that hold them:
// loading a file again that has not changed since (the next race day, the next kind of one run)
// gives the contents a list still holds, so that it is not read, split, stored and joined again.
// A file counts as unchanged when its identity, size and modification time are the same and
// that time lay well before the earlier read (a later change cannot then keep the time stamp, as
// a rewrite within one clock tick could); otherwise its bytes are read and compared.

#include "util/large_bytes.h"

#include <sys/types.h>

#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The lines of a file's text, without line ends (CR LF or LF); empty lines are left out.
std::vector<std::string_view> SplitRecordLines(std::string_view text);

// A per-record file's bytes and its lines.
struct RecordFile {
  explicit RecordFile(LargeBytes contents);
  RecordFile(const RecordFile&) = delete;  // the lines point into the bytes
  RecordFile& operator=(const RecordFile&) = delete;
  LargeBytes bytes;
  std::vector<std::string_view> lines;
};

class RecordFileCache {
 public:
  using Contents = std::shared_ptr<const RecordFile>;
  enum class Outcome { Read, Missing, Failed };

  // The file (Read), or nothing when it does not exist (Missing) or cannot be read (Failed).
  Contents Get(const std::string& path, Outcome& outcome);

 private:
  struct Entry {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec readAt{};  // when the contents were read or last found equal
    std::weak_ptr<const RecordFile> contents;
  };
  std::vector<Entry> entries_;
  LargeBytes scratch_;  // the bytes read last, kept for the room they take
};
