#include "jvlink/record_file_writer.h"

#include "jvlink/jvlink.h"
#include "util/atomic_file.h"
#include "util/jvdata_layout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// More per-record files than this in one request are closed and opened again when revisited.
constexpr std::size_t kMaxParkedFiles = 64;

constexpr std::size_t kChunk = 1 << 16;

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Whether a line of the file ends in LF without CR; nullopt after a read error.
std::optional<bool> HasBareLf(int fd) {
  char buffer[kChunk];
  char previous = 0;
  off_t at = 0;
  while (true) {
    ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) return false;
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n' && previous != '\r') return true;
      previous = buffer[i];
    }
    at += n;
  }
}

// A last line without its line end that is a whole record of its type (a file made by hand, or
// one whose CR LF was cut off) rather than a record cut short.
bool WholeRecord(std::string_view line) {
  if (line.ends_with('\r')) return true;  // only the LF is missing
  int length = line.size() >= 2 ? JvRecordLength(line.substr(0, 2)) : 0;
  return length > 0 && line.size() + 2 >= static_cast<std::size_t>(length);
}

}  // namespace

RecordFileWriter::RecordFileWriter(std::size_t bufferCapacity) : capacity_(bufferCapacity) {
  buffer_.reserve(capacity_);
}

RecordFileWriter::~RecordFileWriter() { abandon(); }

bool RecordFileWriter::switchTo(const std::string& path) {
  if (fd_ >= 0 && path == path_) return commit();
  if (!commit()) return false;
  park();
  path_ = path;
  auto parked = parked_.find(path);
  if (parked == parked_.end()) return open(path);
  fd_ = parked->second;
  parked_.erase(parked);
  createdHere_ = false;
  everCommitted_ = true;
  // Asked afresh: the file may have grown through another name for it.
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return fail("ファイルを調べられません");
  onDisk_ = committed_ = st.st_size;
  return true;
}

bool RecordFileWriter::open(const std::string& path) {
  struct stat st {};
  bool existed = ::stat(path.c_str(), &st) == 0;
  if (existed && S_ISREG(st.st_mode) && st.st_size > 0 && !mend(path)) return false;
  // Read access too: a file that cannot be read back is as unusable as one that cannot be written.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  createdHere_ = !existed;
  everCommitted_ = false;
  if (fd_ < 0) return fail("ファイルを開けません");
  if (::fstat(fd_, &st) != 0) return fail("ファイルを調べられません");
  onDisk_ = committed_ = st.st_size;
  if (st.st_size > 0) {
    char last = 0;
    if (::pread(fd_, &last, 1, st.st_size - 1) != 1) return fail("ファイルを読めません");
    if (last == '\r') buffer_ += '\n';
    else if (last != '\n') buffer_ += "\r\n";
  }
  return true;
}

// Every line of a per-record file ends in CR LF before records are added to it, and a record cut
// short by a killed process is put aside instead of being completed for good.
bool RecordFileWriter::mend(const std::string& path) {
  Descriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return fail("ファイルを開けません");
  std::optional<bool> bareLf = HasBareLf(in.get());
  if (!bareLf) return fail("ファイルを読めません");
  if (*bareLf && !toCrLf(in.get(), path)) return false;
  return putAsideFragment(path);
}

bool RecordFileWriter::toCrLf(int in, const std::string& path) {
  AtomicFileWriter out(path);
  char buffer[kChunk];
  std::string converted;
  char previous = 0;
  off_t at = 0;
  while (true) {
    ssize_t n = ::pread(in, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("ファイルを読めません");
    if (n == 0) break;
    converted.clear();
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n' && previous != '\r') converted += '\r';
      converted += buffer[i];
      previous = buffer[i];
    }
    if (!out.Write(converted)) break;
    at += n;
  }
  if (!out.Commit()) {
    errno = out.error();
    return fail("ファイルの改行を CR LF にできません");
  }
  return true;
}

bool RecordFileWriter::putAsideFragment(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  struct stat st {};
  if (file.get() < 0 || ::fstat(file.get(), &st) != 0) return fail("ファイルを開けません");
  // A record is never longer than JVRead's buffer: a last line that is, is not a record cut short.
  off_t tailSize = std::min<off_t>(st.st_size, kJvReadBufferSize);
  std::string tail(static_cast<std::size_t>(tailSize), '\0');
  if (::pread(file.get(), tail.data(), tail.size(), st.st_size - tailSize) != tailSize) {
    return fail("ファイルを読めません");
  }
  if (tail.empty() || tail.back() == '\n') return true;
  std::size_t lineStart = tail.rfind('\n');
  if (lineStart == std::string::npos && tailSize < st.st_size) return true;
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  std::string_view fragment = std::string_view(tail).substr(lineStart);
  if (WholeRecord(fragment)) return true;

  std::string aside = path + ".broken";
  Descriptor broken(::open(aside.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  std::string line = std::string(fragment) + "\r\n";
  if (broken.get() < 0 || ::write(broken.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    return fail("途中で切れた行を退避できません");
  }
  if (::ftruncate(file.get(), st.st_size - static_cast<off_t>(fragment.size())) != 0) {
    return fail("途中で切れた行を取り除けません");
  }
  notices_.push_back("途中で切れた最終行を移しました : " + path + " → " + aside);
  return true;
}

bool RecordFileWriter::add(std::string_view line) {
  if (fd_ < 0) {
    failure_ = "書き込み先のファイルがありません";
    return false;
  }
  buffer_.append(line);
  buffer_.append("\r\n", 2);
  return buffer_.size() < capacity_ || flushBuffer();
}

bool RecordFileWriter::commit() {
  if (fd_ < 0) return true;
  if (!flushBuffer()) return false;
  committed_ = onDisk_;
  everCommitted_ = true;
  return true;
}

void RecordFileWriter::abandon() {
  buffer_.clear();
  if (fd_ >= 0) {
    if (createdHere_ && !everCommitted_) {
      ::unlink(path_.c_str());
    } else if (onDisk_ > committed_) {
      // Nothing more can be done if this fails; the caller already reports a failure or a cancel.
      [[maybe_unused]] int ignored = ::ftruncate(fd_, committed_);
    }
  }
  closeAll();
}

bool RecordFileWriter::finish() {
  if (!commit()) return false;
  closeAll();
  return true;
}

bool RecordFileWriter::flushBuffer() {
  const char* data = buffer_.data();
  std::size_t left = buffer_.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("ファイルに書き込めません");
    }
    data += n;
    left -= static_cast<std::size_t>(n);
    onDisk_ += n;
  }
  buffer_.clear();
  return true;
}

bool RecordFileWriter::fail(const char* what) {
  failure_ = std::string(what) + ": " + path_ + " (" + std::strerror(errno) + ")";
  return false;
}

// Puts the committed current file aside, open, for a later visit in the same request.
void RecordFileWriter::park() {
  if (fd_ < 0) return;
  if (parked_.size() < kMaxParkedFiles) {
    parked_.emplace(path_, fd_);
  } else {
    ::close(fd_);
  }
  fd_ = -1;
}

void RecordFileWriter::closeAll() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  for (const auto& [path, fd] : parked_) ::close(fd);
  parked_.clear();
}
