#pragma once
// The task timer's work: every tick (10 seconds) starts each due task in slot order, one after
// the other, with the run marker, the task log lines, the work of the task (a set acquisition or
// a real-time task), the FTP upload when asked, and the task file saved. Also the manual run of
// one task. The window's timer and the command line's loop both call Tick.

#include "timer/rt_task.h"
#include "timer/task_time.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class RunContext;
class TSetDef;
class TTaskController;
class TTaskLog;
class TTimerRecord;
class TTimerTask;

constexpr std::chrono::seconds kTaskTimerInterval{10};

class TTaskTimer {
 public:
  TTaskTimer(RunContext& run, TSetDef& sets, TTaskController& tasks, TTimerRecord& record,
             TTaskLog& taskLog);

  // One tick. Nothing starts while an interactive run is active (the tasks wait for the next
  // tick) or while a tick is already running (its work lets window events through).
  void Tick();
  // A tick is under way (its tasks let window events through).
  bool Ticking() const { return ticking_; }

  // The slot of the task numbered `numberText` (counted from 1) for a manual run; nullopt for a
  // number below 1 (nothing happens) or for text that is not a number from 1 to 256 (the error
  // "番号指定が不正" after `focusNumber`).
  std::optional<int> ManualRunSlot(const std::string& numberText,
                                   const std::function<void()>& focusNumber) const;
  // The manual run of one slot (it may be a free one): no task log, no run marker, no FTP
  // upload, no save. The caller holds the run state. The task's result code.
  int RunManual(int slot);

  // Called where the representative folder may have changed (the window lists it again).
  std::function<void()> OutDirChanged = [] {};
  // A task starts (true) or ends (false): the window refuses interactive runs meanwhile.
  std::function<void(bool running)> RunningChanged = [](bool) {};
  // The pause before each real-time request (tests shorten it).
  std::chrono::milliseconds RtPause = kRtRequestPause;

 private:
  void RunTask(int slot, TTimerTask& task);
  int RunWork(TTimerTask& task);

  RunContext& run_;
  TSetDef& sets_;
  TTaskController& tasks_;
  TTimerRecord& record_;
  TTaskLog& taskLog_;
  bool ticking_ = false;
};
