// The timer's side of the application core: its objects at start, the tick, the manual run, the
// manual FTP upload, the timer switch and the task list's refusals.

#include "app/app_core.h"
#include "sets/set_def.h"
#include "timer/ftp_upload.h"
#include "timer/task_controller.h"
#include "timer/task_log.h"
#include "timer/task_timer.h"
#include "timer/timer_record.h"
#include "util/host.h"

#include <exception>

void TAppCore::StartTimer() {
  tasks_ = std::make_unique<TTaskController>(host_, config_.AppDir);
  tasks_->LoadTasks();
  taskTimer_ = std::make_unique<TTaskTimer>(*context_, *sets_, *tasks_, *timerRecord_, *taskLog_);
  taskTimer_->OutDirChanged = [this] { RefreshOutDirList(); };
  taskTimer_->RunningChanged = [this](bool running) { events_->runningChanged(running); };
}

void TAppCore::TimerTick() {
  try {
    taskTimer_->Tick();
  } catch (const std::exception& e) {
    // The run marker is back at 0 and the run ended: the timer goes on at the next tick.
    host_.error("予期しないエラーが発生しました。\r\n\r\n" + std::string(e.what()));
  }
}

RunOutcome TAppCore::RunTaskManually(const std::string& numberText) {
  std::optional<int> slot = taskTimer_->ManualRunSlot(
      numberText, [this] { events_->focusRequested(InputFocus::TaskNo); });
  if (!slot || RefusedWhileRunning()) return RunOutcome::Refused();
  return RunOutcome::Ran(RunBusy([&] { return taskTimer_->RunManual(*slot); }));
}

RunOutcome TAppCore::UploadByFtp() {
  if (!config_.FtpEnabled || RefusedWhileRunning()) return RunOutcome::Refused();
  return RunOutcome::Ran(RunBusy([&] { return FtpUpload(*context_, *taskLog_); }));
}

bool TAppCore::MayEditTasks() {
  if (Running() || taskTimer_->Ticking()) {
    host_.warn("タスクまたは他の処理を実行中のため、タスクの登録・編集はできません。\r\n"
               "処理の終了後に再実行して下さい。");
    return false;
  }
  if (tasks_->FileUnread()) {
    host_.warn("タイマータスクファイルを読み込めなかったため、タスクの登録・編集はできません。"
               "\r\n\r\n" + tasks_->FilePath());
    return false;
  }
  return true;
}

bool TAppCore::SetTimerEnabled(bool enabled) {
  config_.TimerEnabled = enabled;
  return config_.SaveSettings();
}
