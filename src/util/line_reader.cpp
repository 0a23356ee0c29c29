/*
 * Reads lines through one buffer that is reused: next() looks for an LF in the unread bytes
 * begin_..end_, and when there is none it moves those bytes to the front and reads more after
 * them. open() and close() both reset the offsets and the end-of-file flag, so a reader that is
 * opened again starts with an empty buffer.
 */
#include "util/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

LineReader::LineReader(std::size_t capacity)
    : buffer_(new char[capacity]), capacity_(capacity) {}

LineReader::~LineReader() { close(); }

bool LineReader::open(const std::string& path) {
  close();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd_ >= 0;
}

void LineReader::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  begin_ = end_ = 0;
  eof_ = false;
}

LineReader::Result LineReader::next(std::string_view& line) {
  if (fd_ < 0) return Result::Error;
  while (true) {
    const char* start = buffer_.get() + begin_;
    std::size_t available = end_ - begin_;
    if (const void* lf = std::memchr(start, '\n', available)) {
      std::size_t length = static_cast<const char*>(lf) - start;
      // begin_ moves past the LF before the CR is dropped from the view, so the CR is consumed
      // along with the LF.
      begin_ += length + 1;
      if (length > 0 && start[length - 1] == '\r') --length;
      line = std::string_view(start, length);
      return Result::Line;
    }
    if (eof_) {
      if (available == 0) return Result::End;
      begin_ = end_;
      if (start[available - 1] == '\r') --available;
      line = std::string_view(start, available);
      return Result::Line;
    }
    if (begin_ > 0) {
      std::memmove(buffer_.get(), start, available);
      begin_ = 0;
      end_ = available;
    }
    // If the buffer is still full after the unread bytes were moved to the front, the line is
    // longer than capacity_.
    if (end_ == capacity_) return Result::TooLong;
    ssize_t n = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Result::Error;
    }
    if (n == 0) eof_ = true;
    end_ += static_cast<std::size_t>(n);
  }
}
