/*
 * Puts the run status and the start time into one profile section, passes the bytes to
 * WriteFileAtomic, and reports the path and errno text through the host when that fails.
 */
#include "timer/timer_record.h"

#include "config/profile_file.h"
#include "util/file_io.h"
#include "util/host.h"

#include <cerrno>
#include <cstring>

void TTimerRecord::SaveRecord() {
  ProfileWriter file;
  file.add("TimerRecord", "Status", std::to_string(RunStatus));
  file.add("TimerRecord", "StartTime", FormatMarkerTime(RunStartTime));
  if (!WriteFileAtomic(path_, file.bytes())) {
    host_.error("SYSTEM-ERROR\r\nTimeRecord INIファイル書込エラー\r\n詳細 = " + path_ + " (" +
                std::strerror(errno) + ")");
  }
}
