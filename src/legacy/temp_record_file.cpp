#include "legacy/temp_record_file.h"

#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {
constexpr std::size_t kPiece = std::size_t{1} << 20;
}

TempRecordFile::TempRecordFile(TLegacy& legacy, std::string name)
    : legacy_(legacy), name_(std::move(name)) {
  fd_ = ::open(legacy_.TempPath(name_).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) error_ = errno;
  buffer_.reserve(kPiece);
}

TempRecordFile::~TempRecordFile() {
  // A conversion that gave up before closing leaves no half-written file behind.
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(legacy_.TempPath(name_).c_str());
  }
}

void TempRecordFile::Write(std::string_view record) {
  buffer_ += record;
  if (buffer_.size() >= kPiece) Flush();
}

void TempRecordFile::Flush() {
  const char* data = buffer_.data();
  std::size_t left = buffer_.size();
  while (error_ == 0 && left > 0) {
    ssize_t n = ::write(fd_, data, left);
    if (n < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

int TempRecordFile::Close() {
  Flush();
  if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  if (error_ == 0) return kResultOk;
  legacy_.run().host().error("ファイル書込エラー（" + legacy_.TempPath(name_) + "）");
  return kResultFailed;
}
