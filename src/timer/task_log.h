#pragma once
// The task log: time-stamped lines in the timer page's task log pane. On the first line of a new
// day, both log panes are saved to the day's files in the log folder ("Log_yyyymmdd.txt" for the
// main log, "AutoTaskLog_yyyymmdd.txt" for the task log) and cleared.

#include "timer/task_time.h"

#include <string>

class Host;
class TConfig;

class TTaskLog {
 public:
  TTaskLog(Host& host, TConfig& config, WallClock clock)
      : host_(host), config_(config), clock_(std::move(clock)) {}

  // `before` empty lines, "hh:nn:ss " + text, `after` empty lines.
  void AddTaskLog(const std::string& text, int before, int after);

  const WallClock& Clock() const { return clock_; }

 private:
  // Saves both panes under the date LogDay; a pane is cleared only once its file is written.
  void SaveDay(TaskTime now);

  Host& host_;
  TConfig& config_;
  WallClock clock_;
};
