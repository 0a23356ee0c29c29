#include "sets/schedule_update.h"

#include "config/folder_helpers.h"
#include "run/run_context.h"
#include "sets/schedule.h"
#include "sets/schedule_lines.h"
#include "util/file_io.h"
#include "util/host.h"
#include "util/result_codes.h"

namespace {

constexpr const char* kFailed = "スケジュールファイルの取得に失敗しました";

JVLINK_PARA ScheduleRequest(const std::string& fromDate, const TConfig& config) {
  JVLINK_PARA request;
  request.DataSpec = "YSCH";
  request.FromTime = fromDate + "000000";
  request.Option = 1;
  request.UseRecFilter = false;
  // Only race days on or after the date are written.
  request.DateFrom = fromDate;
  request.DateTo = "99999999";
  request.StopAfterDateTo = config.IgnoreShuseiData;
  request.OutDir = config.TempDir;
  request.NameParts = {"schedule", "", "", "", ""};
  // Pattern 1 whatever the setting says: every record lands in "schedule.txt".
  request.NamingPattern = 0;
  return request;
}

// The failure of a request (a warning) or of the files (an error); a log line when the user
// asked for no pop-ups.
void ReportFailure(RunContext& context, bool filesFailed) {
  if (context.config().ControlPopup) {
    context.AddLog(kFailed, 0, 0);
  } else if (filesFailed) {
    context.host().error(kFailed);
  } else {
    context.host().warn(kFailed);
  }
  context.AddLog("*** 正常に取得できませんでした", 1, 0);
}

}  // namespace

bool StoreReceivedSchedule(const std::string& receivedPath, const std::string& schedulePath,
                           std::string_view year) {
  std::optional<std::vector<std::string>> lines = ReadTextLines(receivedPath);
  if (!lines || lines->empty()) return false;
  return WriteFileAtomic(schedulePath,
                         JoinCrLf(ScheduleLinesOfYear(SortScheduleLines(*lines), year)));
}

int UpdateSchedule(RunContext& context, TSchedule& schedule, const std::string& fromDate) {
  context.AddLog("《 スケジュールの更新 》", 1, 1);
  const TConfig& config = context.config();
  ClearFolder(context.host(), config.TempDir);

  int result = kResultFailed;
  if (context.Stored(ScheduleRequest(fromDate, config)) != kResultOk) {
    ReportFailure(context, false);
  } else if (!StoreReceivedSchedule(config.TempDir + "/" + kReceivedScheduleFileName,
                                    schedule.FilePath(), schedule.CurrentYear())) {
    ReportFailure(context, true);
  } else {
    schedule.Load();
    context.AddLog("*** 正常終了", 1, 0);
    result = kResultOk;
  }
  context.AddLog("------------------------------", 1, 1);
  return result;
}
