/*
 * Writes a file through a temporary named after the target plus ".tmp" and the process id, and
 * renames it over the target only after the writes, fsync and close have succeeded. Errors are
 * sticky: the first errno is kept and later steps are skipped, so callers check once at the end. A
 * separate sweep deletes such temporaries whose process id no longer runs.
 */
#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kTempMark = ".tmp";

// The process id of a temporary file's name, or 0 when the name is not one.
pid_t WriterOf(std::string_view name) {
  std::size_t mark = name.rfind(kTempMark);
  // A mark at position 0 means the name is only the mark and digits, with no target name before
  // it, so it is not treated as a temporary.
  if (mark == std::string_view::npos || mark == 0) return 0;
  std::string_view digits = name.substr(mark + kTempMark.size());
  // Allowing at most nine digits keeps the stol result within a 32-bit pid_t.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != digits.npos) {
    return 0;
  }
  return static_cast<pid_t>(std::stol(std::string(digits)));
}

// Signal 0 only probes for the process. Any error other than ESRCH, EPERM for a process of another
// user for example, counts as still running.
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path, mode_t mode)
    : path_(std::move(path)), temp_(path_ + std::string(kTempMark) + std::to_string(::getpid())) {
  struct stat existing {};
  // An existing target's permission bits replace the mode argument.
  if (::stat(path_.c_str(), &existing) == 0) mode = existing.st_mode & 07777;
  fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd_ < 0) {
    Fail(errno);
    return;
  }
  // open() honours the umask; the mode asked for (0600 for secrets) must hold exactly.
  if (::fchmod(fd_, mode) != 0) Fail(errno);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  // A successful Commit has already renamed the temporary away, so unlinking happens only on the
  // failure path.
  if (!committed_) ::unlink(temp_.c_str());
}

void AtomicFileWriter::Fail(int error) {
  // Only the first error is kept. An errno of 0 is stored as EIO so that ok() still turns false.
  if (error_ == 0) error_ = error != 0 ? error : EIO;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (ok() && left > 0) {
    ssize_t n = ::write(fd_, data, left);
    if (n < 0) {
      // EINTR retries the same write. Any other error ends the loop through ok().
      if (errno != EINTR) Fail(errno);
      continue;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return ok();
}

bool AtomicFileWriter::Commit() {
  // The data reaches disk before the rename, so the target name never points at a file whose
  // contents are still only in cache.
  if (ok() && ::fsync(fd_) != 0) Fail(errno);
  // The close runs even after an earlier failure so the descriptor is always released, and fd_ =
  // -1 keeps the destructor from closing it twice.
  if (fd_ >= 0 && ::close(fd_) != 0) Fail(errno);
  fd_ = -1;
  if (ok() && ::rename(temp_.c_str(), path_.c_str()) != 0) Fail(errno);
  committed_ = ok();
  return committed_;
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    pid_t writer = WriterOf(entry.path().filename().string());
    std::error_code ignored;
    // A writer of 0 means the name is not a temporary. The process probe runs only for regular
    // files that carry a pid.
    if (writer > 0 && entry.is_regular_file(ignored) && !Running(writer)) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}
