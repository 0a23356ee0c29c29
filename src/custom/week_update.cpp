#include "custom/week_update.h"

#include "config/folder_helpers.h"
#include "custom/week_database.h"
#include "custom/week_import.h"
#include "run/run_context.h"
#include "sets/schedule.h"
#include "util/result_codes.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The acquisitions of run kind 11, in order.
struct StoredAcquisition {
  const char* dataSpec;
  std::vector<const char*> recordTypes;
};
const StoredAcquisition kStoredAcquisitions[] = {
    {"RACE", {"RA", "SE", "HR"}},
    {"RCVN", {"UM", "KS", "CH", "RA", "SE"}},
};

// The per-record files run kind 11 imports, in order: data kind, record type.
const std::pair<const char*, const char*> kStoredImports[] = {
    {"RACE", "RA"}, {"RACE", "SE"}, {"RACE", "HR"}, {"RCVN", "UM"},
    {"RCVN", "KS"}, {"RCVN", "CH"}, {"RCVN", "RA"}, {"RCVN", "SE"},
};

const char* const kRealtimeSpecs[] = {"0B12", "0B11", "0B14", "0B13"};
const char* const kRealtimeImports[] = {"RA", "SE", "HR"};

// Request results that let the run go on.
bool Acquired(int result) { return result == kResultOk || result == kResultNoData; }

// 5 after logging the cancel, else 0.
int CheckCancel(RunContext& context) {
  if (!context.CancelRequested()) return kResultOk;
  context.AddLog("> キャンセル - 処理中断", 0, 0);
  return kResultCancelled;
}

// Empties the working folder; 9 after logging when that failed.
int ClearTemp(RunContext& context) {
  if (ClearFolder(context.host(), context.config().TempDir) == kResultOk) return kResultOk;
  context.AddLog("> テンポラリフォルダのファイル削除エラー", 0, 0);
  return kResultFailed;
}

// Where this run's acquisition starts: the week's switch moment when the stored data is of an
// earlier week (the week tables are then emptied first) or the user asked for all of it again,
// else where the last acquisition ended.
std::string ChooseFromTime(RunContext& context, TdtmdlMain& db, const TSchedule& schedule,
                           bool refetch) {
  const std::string weekKey = schedule.KijunDate + "143000";
  const std::string& latest = context.config().CustomLatestFromTime;
  if (latest < weekKey) {
    context.AddLog("> 週の切換基準日時を超えたため、", 0, 0);
    context.AddLog("> データベース初期化を実行", 0, 0);
    db.ClearWeekDatabase();  // a failure has been shown; the acquisition still refills the week
    return weekKey;
  }
  return refetch ? weekKey : latest;
}

std::string Chars(const std::string& text, std::size_t from, std::size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string();
}

JVLINK_PARA StoredRequest(const StoredAcquisition& acquisition, const std::string& fromTime,
                          const TConfig& config) {
  JVLINK_PARA request;
  request.DataSpec = acquisition.dataSpec;
  request.FromTime = fromTime;
  request.Option = 2;
  request.UseRecFilter = true;
  for (std::size_t i = 0; i < acquisition.recordTypes.size(); ++i) {
    request.RecSpec[i] = acquisition.recordTypes[i];
  }
  request.StopAfterDateTo = config.IgnoreShuseiData;
  request.OutDir = config.TempDir;
  request.NameParts = {"DS", "RS", "", "", ""};
  return request;
}

struct ImportStep {
  std::string dataSpec;
  std::string recordType;
  std::string fileName;
};

// Imports the files in order; 9 at the first that fails.
int ImportFiles(RunContext& context, TdtmdlMain& db, const std::vector<ImportStep>& steps) {
  context.AddLog("> データベースの更新", 0, 0);
  for (const ImportStep& step : steps) {
    if (ImportRecordFile(context, db, step.dataSpec, step.recordType, step.fileName) != kResultOk) {
      return kResultFailed;
    }
  }
  return kResultOk;
}

}  // namespace

int UpdateWeekDatabase(RunContext& context, TdtmdlMain& db, const TSchedule& schedule,
                       const CustomUpdateOrder& order, const LocalClock& clock) {
  TConfig& config = context.config();
  const std::string fromTime = ChooseFromTime(context, db, schedule, order.refetch);
  if (ClearTemp(context) != kResultOk) return kResultFailed;
  context.AddLog("> ダウンロード", 0, 0);
  context.AddLog("> 対象: " + Chars(fromTime, 4, 2) + "月" + Chars(fromTime, 6, 2) + "日 " +
                     Chars(fromTime, 8, 2) + ":" + Chars(fromTime, 10, 2) + " ～",
                 0, 0);

  for (const StoredAcquisition& acquisition : kStoredAcquisitions) {
    if (CheckCancel(context) != kResultOk) return kResultCancelled;
    int result = context.Stored(StoredRequest(acquisition, fromTime, config));
    if (result == kResultCancelled) return kResultCancelled;
    if (!Acquired(result)) return kResultFailed;
    // Saved at once, so that an interrupted run goes on from the last data kind it completed.
    config.CustomLatestFromTime = FormatTimeStamp(clock());
    if (!context.SaveSettings()) return kResultFailed;
  }

  if (context.Figures().OkCount > 0) {
    std::vector<ImportStep> steps;
    for (const auto& [dataSpec, recordType] : kStoredImports) {
      steps.push_back({dataSpec, recordType, std::string(dataSpec) + "_" + recordType + ".txt"});
    }
    if (ImportFiles(context, db, steps) != kResultOk) return kResultFailed;
  }
  return kResultOk;
}

int UpdateWeekDatabaseRealtime(RunContext& context, TdtmdlMain& db, const TSchedule& schedule,
                               const LocalClock& clock) {
  if (schedule.GetDayCount() == 0) return kResultNoData;
  if (ClearTemp(context) != kResultOk) return kResultFailed;
  context.AddLog("> 速報データのダウンロード", 0, 0);

  // A race day's real-time data exists from 9 o'clock on that day.
  const std::string now = FormatTimeStamp(clock()).substr(0, 12);
  for (int d = 0; d < schedule.GetDayCount(); ++d) {
    const std::string date = schedule.GetDate(d);
    if (date + "0900" > now) continue;
    for (const char* dataSpec : kRealtimeSpecs) {
      if (CheckCancel(context) != kResultOk) return kResultCancelled;
      JVLINK_PARA request;
      request.DataSpec = dataSpec;
      request.Key = date;
      request.OutDir = context.config().TempDir;
      request.NameParts = {"DS", "RS", "", "", ""};
      int result = context.Realtime(request);
      if (result == kResultCancelled) return kResultCancelled;
      if (!Acquired(result)) return kResultFailed;
    }
  }

  if (context.Figures().OkCount > 0) {
    std::vector<ImportStep> steps;
    for (const char* recordType : kRealtimeImports) {
      steps.push_back({"RACE", recordType, std::string("S_0B12_") + recordType + ".txt"});
    }
    if (ImportFiles(context, db, steps) != kResultOk) return kResultFailed;
  }
  return kResultOk;
}
