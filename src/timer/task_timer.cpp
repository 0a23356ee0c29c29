#include "timer/task_timer.h"

#include "run/run_context.h"
#include "sets/set_acquisition.h"
#include "timer/ftp_upload.h"
#include "timer/task_controller.h"
#include "timer/task_log.h"
#include "timer/timer_record.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <optional>

namespace {

constexpr const char* kBadTaskNumber = "番号指定が不正";

// A finished task ends, or with AutoUpdate becomes next week's task.
void Finish(TTimerTask& task) {
  if (task.AutoUpdate) {
    task.MoveOneWeek();
    task.Ended = false;
  } else {
    task.Ended = true;
  }
}

// Marks the context running for the life of the object: an interactive run is refused
// meanwhile, and the cancel button stops the task.
class TaskRun {
 public:
  TaskRun(RunContext& run, const std::function<void(bool)>& changed)
      : run_(run), changed_(changed) {
    run_.BeginRun();
    changed_(true);
  }
  ~TaskRun() {
    run_.EndRun();
    changed_(false);
  }
  TaskRun(const TaskRun&) = delete;
  TaskRun& operator=(const TaskRun&) = delete;

 private:
  RunContext& run_;
  const std::function<void(bool)>& changed_;
};

// The run marker says "running" for the life of the object, whatever way the task ends.
class RunMarker {
 public:
  RunMarker(TTimerRecord& record, Host& host, TaskTime now) : record_(record), host_(host) {
    record_.RunStatus = 1;
    record_.RunStartTime = now;
    record_.SaveRecord();
    host_.pump();
  }
  ~RunMarker() {
    host_.pump();
    record_.RunStatus = 0;
    record_.SaveRecord();
    host_.pump();
  }
  RunMarker(const RunMarker&) = delete;
  RunMarker& operator=(const RunMarker&) = delete;

 private:
  TTimerRecord& record_;
  Host& host_;
};

}  // namespace

TTaskTimer::TTaskTimer(RunContext& run, TSetDef& sets, TTaskController& tasks,
                       TTimerRecord& record, TTaskLog& taskLog)
    : run_(run), sets_(sets), tasks_(tasks), record_(record), taskLog_(taskLog) {}

void TTaskTimer::Tick() {
  if (ticking_ || tasks_.TaskCount() == 0 || run_.Running()) return;
  ticking_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{ticking_};

  std::chrono::milliseconds eventStart = run_.Now();
  bool anyRan = false;
  for (int slot = 0; slot < tasks_.TaskCount(); ++slot) {
    TTimerTask& task = tasks_.TaskSlots[static_cast<std::size_t>(slot)];
    if (!task.IsDue(taskLog_.Clock()())) continue;
    anyRan = true;
    RunTask(slot, task);
  }
  if (anyRan) {
    taskLog_.AddTaskLog("タイマー所要時間 = " + FormatDuration(run_.Now() - eventStart), 0, 0);
  }
}

void TTaskTimer::RunTask(int slot, TTimerTask& task) {
  TaskRun running(run_, RunningChanged);
  RunMarker marker(record_, run_.host(), taskLog_.Clock()());
  std::chrono::milliseconds taskStart = run_.Now();

  taskLog_.AddTaskLog("タスク[" + std::to_string(slot) + "] " + task.TaskName + "実行", 0, 0);
  task.LastRun = taskLog_.Clock()();
  // A failed task stays due: a repeat task is tried again after its interval, a once task at
  // the next tick.
  if (RunWork(task) == kResultOk && (!task.IsRealtime() || !task.Repeats())) Finish(task);
  OutDirChanged();
  run_.host().pump();
  if (run_.config().FtpEnabled && task.DoFtp) FtpUpload(run_, taskLog_);
  OutDirChanged();
  tasks_.SaveTasks();
  taskLog_.AddTaskLog("所要時間 = " + FormatDuration(run_.Now() - taskStart), 0, 0);
}

int TTaskTimer::RunWork(TTimerTask& task) {
  if (task.IsRealtime()) return RunRtTask(run_, task, taskLog_, RtPause);
  return RunSet(run_, sets_, task.TaskType);
}

std::optional<int> TTaskTimer::ManualRunSlot(const std::string& numberText,
                                             const std::function<void()>& focusNumber) const {
  std::optional<int> number = ParseInteger(numberText);
  if (!number || *number > kTaskSlots) {
    focusNumber();
    run_.host().error(kBadTaskNumber);
    return std::nullopt;
  }
  if (*number < 1) return std::nullopt;
  return *number - 1;
}

int TTaskTimer::RunManual(int slot) {
  TTimerTask& task = tasks_.TaskSlots.at(static_cast<std::size_t>(slot));
  int result = RunWork(task);
  // Only a set task ends here, and without moving a week ahead.
  if (!task.IsRealtime() && result == kResultOk) task.Ended = true;
  OutDirChanged();
  run_.host().pump();
  return result;
}
