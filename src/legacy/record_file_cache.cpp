#include "legacy/record_file_cache.h"

#include "util/file_io.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

std::vector<std::string_view> SplitRecordLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

RecordFile::RecordFile(LargeBytes contents)
    : bytes(std::move(contents)), lines(SplitRecordLines(bytes)) {}

namespace {

// The margin between a file's modification time and a read after which a change of the file
// must show in its time stamp (time stamps are taken from a clock of a few milliseconds).
constexpr std::time_t kSettledSeconds = 1;

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

RecordFileCache::Contents RecordFileCache::Get(const std::string& path, Outcome& outcome) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
    outcome = Outcome::Missing;
    return nullptr;
  }
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  auto held = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.path == path; });
  Contents contents = held != entries_.end() ? held->contents.lock() : nullptr;
  bool unchanged = contents && held->device == st.st_dev && held->inode == st.st_ino &&
                   held->size == st.st_size && SameTime(held->modified, st.st_mtim);
  outcome = Outcome::Read;
  if (unchanged && st.st_mtim.tv_sec + kSettledSeconds < held->readAt.tv_sec) return contents;

  if (!ReadFileInto(path, scratch_)) {
    outcome = Outcome::Failed;
    return nullptr;
  }
  if (contents && contents->bytes == scratch_) {
    *held = {path, st.st_dev, st.st_ino, st.st_size, st.st_mtim, now, contents};
    return contents;
  }
  contents = std::make_shared<const RecordFile>(std::move(scratch_));
  scratch_.clear();
  // Entries whose contents no list holds any more are dropped.
  std::erase_if(entries_, [&](const Entry& e) { return e.path == path || e.contents.expired(); });
  entries_.push_back({path, st.st_dev, st.st_ino, st.st_size, st.st_mtim, now, contents});
  return contents;
}
