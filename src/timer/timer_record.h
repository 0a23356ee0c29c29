#pragma once
// The run marker "TimerRecord.ini": tells an outside observer whether a timer task is running
// and since when. The program only writes it, on every change of state.

#include "timer/task_time.h"

#include <cstdint>
#include <string>

class Host;

constexpr const char* kTimerRecordFileName = "TimerRecord.ini";

class TTimerRecord {
 public:
  TTimerRecord(Host& host, std::string path) : host_(host), path_(std::move(path)) {}

  // Writes both keys, whole; a failure is reported and changes nothing else.
  void SaveRecord();

  const std::string& FilePath() const { return path_; }

  std::int32_t RunStatus = 0;  // 1 while a timer task runs
  TaskTime RunStartTime = kZeroTaskTime;

 private:
  Host& host_;
  std::string path_;
};
