/*
 * Runs one real-time timer task. It empties the work folder and fills one JV-Link request from the
 * task and the settings. It then sends the request once, keyed by the race day, or once per race
 * of each ticked course with a cancellable pause before each. Whatever the work folder received is
 * then copied into the representative folder.
 */
#include "timer/rt_task.h"

#include "config/folder_helpers.h"
#include "run/run_context.h"
#include "timer/task_log.h"
#include "timer/timer_task.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <array>
#include <thread>

namespace {

constexpr int kRacesPerCourse = 12;
constexpr std::chrono::milliseconds kPauseSlice{50};

JVLINK_PARA TaskRequest(const TTimerTask& task, const TConfig& config) {
  JVLINK_PARA request;
  request.DataSpec = task.DataSpec;
  request.UseRecFilter = false;
  request.DateFrom = "00000000";
  request.DateTo = "99999999";
  request.StopAfterDateTo = config.IgnoreShuseiData;
  request.OutDir = config.TempDir;
  request.NameParts = {"DS", "RS", "KEY", "", ""};
  request.RtDate = FormatDayText(task.KaisaiDate);
  request.NamingPattern = config.NamingPattern;
  return request;
}

// Waits `pause`, letting window events run; false as soon as the cancel button was pressed.
bool PauseBeforeRequest(RunContext& run, std::chrono::milliseconds pause) {
  std::chrono::milliseconds start = run.Now();
  // Sleeps in slices of at most 50 ms so that a cancel is seen within one slice; the default 2000
  // ms gives about 40 checks, and a zero pause still checks once.
  while (true) {
    if (run.CancelRequested()) return false;
    std::chrono::milliseconds left = pause - (run.Now() - start);
    if (left <= std::chrono::milliseconds{0}) return true;
    std::this_thread::sleep_for(std::min(left, kPauseSlice));
  }
}

// "東京12,阪神12": the courses with at least one successful request, in code order.
std::string Summary(const std::array<int, kTaskCourses>& counts) {
  std::string summary;
  for (int c = 1; c <= kTaskCourses; ++c) {
    int count = counts[static_cast<std::size_t>(c - 1)];
    if (count == 0) continue;
    if (!summary.empty()) summary += ",";
    summary += CourseName(c) + std::to_string(count);
  }
  // Courses without a success are left out; when every count is 0 the line says that no course was
  // obtained.
  return summary.empty() ? "取得できた競馬場なし" : summary;
}

// Requests every race of the ticked courses; false when cancelled.
bool RequestRaces(RunContext& run, const TTimerTask& task, JVLINK_PARA& request,
                  TTaskLog& taskLog, std::chrono::milliseconds pause) {
  std::array<int, kTaskCourses> counts{};
  bool cancelled = false;
  for (int c = 1; c <= kTaskCourses && !cancelled; ++c) {
    if (!task.Courses[static_cast<std::size_t>(c - 1)]) continue;
    for (int r = 1; r <= kRacesPerCourse; ++r) {
      request.RtJyo = DecimalMinDigits(c, 2);
      request.RtRace = DecimalMinDigits(r, 2);
      // The key is the race day, then the two-digit course, then the two-digit race: course 5,
      // race 11 appends "05" and "11".
      request.Key = request.RtDate + request.RtJyo + request.RtRace;
      if (!PauseBeforeRequest(run, pause)) {
        run.AddLog("> キャンセルされました", 1, 0);
        cancelled = true;
        break;
      }
      run.AddLog("> ダウンロード", 1, 0);
      int result = run.Realtime(request);
      // Any other result only leaves the count unchanged, and the loop goes on to the next race.
      if (result == kResultOk) ++counts[static_cast<std::size_t>(c - 1)];
      if (result == kResultCancelled) {
        cancelled = true;
        break;
      }
    }
  }
  taskLog.AddTaskLog(Summary(counts), 0, 0);
  return !cancelled;
}

}  // namespace

int RunRtTask(RunContext& run, const TTimerTask& task, TTaskLog& taskLog,
              std::chrono::milliseconds pause) {
  const TConfig& config = run.config();
  // Emptied first so that the copy below takes only this run's files.
  ClearFolder(run.host(), config.TempDir);
  JVLINK_PARA request = TaskRequest(task, config);

  int result = kResultOk;
  if (task.DataSpec == "0B14" || task.DataSpec == "0B51") {
    request.Key = request.RtDate;
    run.AddLog("> ダウンロード", 1, 0);
    // Only a cancel changes the result here; a failure of this single request still leaves 0.
    if (run.Realtime(request) == kResultCancelled) result = kResultCancelled;
  } else if (!RequestRaces(run, task, request, taskLog, pause)) {
    result = kResultCancelled;
  }

  // What was received reaches the representative folder, cancelled or not.
  int failedCopies = 0;
  int handled = CopyFolderFiles(config.TempDir, config.GetOutDir(0), &failedCopies);
  if (handled < 0 || failedCopies > 0) {
    run.AddLog("> 代表フォルダへのファイルのコピーに失敗しました : " + config.GetOutDir(0), 1, 0);
    // A cancel stays 5, because a failed copy turns only 0 into 9.
    if (result == kResultOk) result = kResultFailed;
  }
  return result;
}
