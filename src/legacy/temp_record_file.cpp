/*
 * Gathers a legacy file's records in memory and writes them to the working folder in one go on
 * Close. The constructor removes any older file of the name, and a failed Close removes its
 * partial file, so a failure leaves no file.
 */
#include "legacy/temp_record_file.h"

#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

TempRecordFile::TempRecordFile(TLegacy& legacy, std::string name)
    : legacy_(legacy), name_(std::move(name)) {
  ::unlink(legacy_.TempPath(name_).c_str());
}

int TempRecordFile::Close() {
  const std::string path = legacy_.TempPath(name_);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  const char* data = bytes_.data();
  std::size_t left = bytes_.size();
  while (ok && left > 0) {
    ssize_t n = ::write(fd, data, left);
    // A write interrupted by a signal is retried; a zero-byte write counts as a failure, so the
    // loop cannot spin forever.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) {
      data += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok) return kResultOk;
  ::unlink(path.c_str());
  legacy_.run().host().error("ファイル書込エラー（" + path + "）");
  return kResultFailed;
}
