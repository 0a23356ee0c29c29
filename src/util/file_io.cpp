#include "util/file_io.h"

#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

template <class Bytes>
bool ReadInto(const std::string& path, Bytes& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A folder opens like a file and reads as empty; it is not a file.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = error;
    return false;
  }
  // One read into a buffer of the file's size; a file that grows meanwhile is read to its end.
  bytes.resize(S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0);
  std::size_t used = 0;
  char more[8192];
  for (;;) {
    bool full = used == bytes.size();
    ssize_t n = full ? ::read(fd, more, sizeof more)
                     : ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    // Every read is checked: a read error of the disk is not the end of the file.
    if (n < 0) {
      int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    if (n == 0) break;
    if (full) bytes.append(more, static_cast<std::size_t>(n));
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(used);
  return true;
}

}  // namespace

bool ReadFileInto(const std::string& path, std::string& bytes) { return ReadInto(path, bytes); }

bool ReadFileInto(const std::string& path, LargeBytes& bytes) { return ReadInto(path, bytes); }

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::string bytes;
  if (!ReadFileInto(path, bytes)) return std::nullopt;
  return bytes;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    std::size_t lineEnd = (end > start && text[end - 1] == '\r') ? end - 1 : end;
    lines.emplace_back(text.substr(start, lineEnd - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SplitEditedLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, mode_t mode) {
  int error = 0;
  {
    AtomicFileWriter file(path, mode);
    file.Write(bytes);
    if (!file.Commit()) error = file.error();
  }
  errno = error;  // after the writer has cleaned up, which may touch errno
  return error == 0;
}

std::optional<std::string> KeepUnreadCopy(const std::string& path) {
  // Read with every read checked: a copy of a file with a read error would be short or empty.
  std::optional<std::string> bytes = ReadFileBytes(path);
  std::string copy = path + ".bak";
  if (!bytes || !WriteFileAtomic(copy, *bytes, 0600)) return std::nullopt;
  return copy;
}

std::string UnreadCopyNote(const std::optional<std::string>& copy) {
  return copy ? "\r\n\r\n読み込み前のファイルを保存しました : " + *copy : std::string();
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}
