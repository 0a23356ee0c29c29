#include "util/file_io.h"

#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::optional<std::string> ReadFileBytes(const std::string& path) {
  // Plain read(2): a stream would end quietly at a read error, giving a short or empty file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> bytes;
  // A folder opens like a file; it is not an empty file.
  if (::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode)) {
    std::string data;
    if (st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      if (got == 0) {
        bytes = std::move(data);
        break;
      }
      data.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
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
  // Read and written like any file, so that a read error gives no copy rather than a short one.
  std::optional<std::string> bytes = ReadFileBytes(path);
  std::string copy = path + ".bak";
  if (!bytes || !WriteFileAtomic(copy, *bytes)) return std::nullopt;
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
