#include "legacy/legacy_run.h"

#include "config/folder_helpers.h"
#include "jvlink/trim_by_meeting_date.h"
#include "legacy/legacy_convert.h"
#include "legacy/legacy_requests.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/date_text.h"
#include "util/result_codes.h"

#include <iterator>
#include <vector>

namespace {

constexpr const char* kDownloading = "> 必要ファイルのダウンロード";
constexpr const char* kCancelled = "> キャンセル - 処理中断";
constexpr std::size_t kDateLength = 8;

int EnsureFolders(RunContext& run, const std::vector<int>& slots) {
  for (int slot : slots) {
    if (run.EnsureOutDir(slot) != kResultOk) return kResultFailed;
  }
  return kResultOk;
}

// One request of the run: 0 done, 5 when the user cancelled after it, 6 no data, 9 failed (a
// cancel within the request included).
int Fetch(RunContext& run, const JVLINK_PARA& request) {
  int result = run.Stored(request);
  if (result != kResultOk) return result == kResultNoData ? kResultNoData : kResultFailed;
  if (run.CancelRequested()) {
    run.AddLog(kCancelled, 1, 0);
    return kResultCancelled;
  }
  return kResultOk;
}

// The requests that carry a data kind, in slot order. No new data of the masters' differences
// (DIFN) is no reason to stop; no data of anything else fails the run.
int Download(RunContext& run, const LegacyRequests& requests) {
  for (const JVLINK_PARA& request : requests) {
    if (request.DataSpec.empty()) continue;
    int result = Fetch(run, request);
    if (result == kResultOk || (result == kResultNoData && request.DataSpec == "DIFN")) continue;
    return result == kResultNoData ? kResultFailed : result;
  }
  return kResultOk;
}

LegacyConvertOrder StepOf(LegacyConvertKind kind, const std::string& date = {},
                          int mode = kModeOld) {
  LegacyConvertOrder step;
  step.kind = kind;
  step.date = date;
  step.mode = mode;
  return step;
}

// A per-day step over the order's race days, up to the first that is no date: 0 when at least
// one day converted. A day that fails ends the step unless every race day is asked for.
int PerRaceDay(TLegacy& legacy, const LegacyOrder& order, LegacyConvertKind kind, int mode) {
  bool converted = false;
  for (const std::string& day : order.raceDays) {
    if (day.size() != kDateLength) break;
    if (RunLegacyConvert(legacy, StepOf(kind, day, mode)) == kResultOk) {
      converted = true;
    } else if (!order.boxes.checkLegDenmaAll) {
      break;
    }
  }
  return converted ? kResultOk : kResultFailed;
}

// The conversions of the checked boxes in their fixed order; the first that fails ends them.
int ConvertWeek(TLegacy& legacy, const LegacyOrder& order, const LocalDateTime& now) {
  const LegacyBoxes& boxes = order.boxes;
  const TConfig& config = legacy.run().config();
  int result = kResultOk;
  auto step = [&result](bool checked, const auto& convert) {
    if (result == kResultOk && checked) result = convert();
  };
  auto one = [&legacy](const LegacyConvertOrder& convert) {
    return [&legacy, convert] { return RunLegacyConvert(legacy, convert); };
  };
  using enum LegacyConvertKind;
  const int cardMode = ModeOf(boxes.checkLegDenma, boxes.checkLegDenmaKK);
  const int jockeyMode = ModeOf(boxes.checkLegKishu, boxes.checkLegKishuKK);
  const int trainerMode = ModeOf(boxes.checkLegChokyoshi, boxes.checkLegChokyoshiKK);
  const int resultsMode = ModeOf(boxes.checkLegSeiseki, boxes.checkLegSeisekiKK);
  LegacyConvertOrder results = StepOf(Results, {}, resultsMode);
  results.resultsOnly = config.LegSeisekiType != 0;
  LegacyConvertOrder schedule = StepOf(Schedule);
  schedule.year = FormatDate8(now.date).substr(0, 4);

  step(cardMode != 0, [&] { return PerRaceDay(legacy, order, Card, cardMode); });
  step(jockeyMode != 0, one(StepOf(Jockeys, order.kijunDate, jockeyMode)));
  step(trainerMode != 0, one(StepOf(Trainers, order.kijunDate, trainerMode)));
  step(boxes.checkLegChiho, one(StepOf(LocalResults)));
  step(boxes.checkLegHatsu, [&] { return PerRaceDay(legacy, order, FirstRun, kModeOld); });
  step(resultsMode != 0, one(results));
  step(boxes.checkLegMasKyosoba, one(StepOf(DeregHorses, order.endDate)));
  step(boxes.checkLegMasKishu, one(StepOf(DeregJockeys, order.endDate)));
  step(boxes.checkLegMasChokyoshi, one(StepOf(DeregTrainers, order.endDate)));
  step(boxes.checkLegTokuUma, one(StepOf(Special)));
  step(boxes.checkLegTokuKyosoba, one(StepOf(SpecialHorses, order.endDate)));
  step(boxes.checkLegSchedule, one(schedule));
  return result;
}

// Empties the working folder, so that nothing of an earlier run is converted as new, and
// announces the downloads.
int StartDownloads(RunContext& run) {
  if (ClearFolder(run.host(), run.config().TempDir) != kResultOk) {
    run.AddLog("> ファイル削除エラー", 1, 0);
    return kResultFailed;
  }
  run.AddLog(kDownloading, 1, 1);
  return kResultOk;
}

// The one request of a menu run: 0, 5 when cancelled after it, else 9.
int FetchAll(RunContext& run, const JVLINK_PARA& request) {
  int result = Fetch(run, request);
  return result == kResultOk || result == kResultCancelled ? result : kResultFailed;
}

}  // namespace

int RunLegacy(TLegacy& legacy, const LegacyOrder& order, const LocalClock& clock) {
  RunContext& run = legacy.run();
  if (EnsureFolders(run, LegacyFoldersOf(order.boxes)) != kResultOk) return kResultFailed;
  const LocalDateTime now = clock();
  const LegacyRequests requests = LegacyRequestsOf(order.boxes, run.config(), order.kijunDate, now);
  if (StartDownloads(run) != kResultOk) return kResultFailed;
  if (int result = Download(run, requests); result != kResultOk) return result;
  return ConvertWeek(legacy, order, now);
}

int RunPastResults(TLegacy& legacy, const LegacyPastOrder& order) {
  RunContext& run = legacy.run();
  const TConfig& config = run.config();
  const auto from = ParseDate8(order.from);
  if (!from || !ParseDate8(order.to)) {
    run.AddLog("> 日付範囲が正しくありません（" + order.from + "～" + order.to + "）", 1, 0);
    return kResultFailed;
  }
  LegacyConvertOrder results = StepOf(LegacyConvertKind::Results, {}, order.mode);
  results.resultsOnly = config.LegSeisekiType != 0;
  results.past = true;
  // The folder the chosen layout is written into (the old-old results have their own).
  if (EnsureLegacyConvertFolders(legacy, results) != kResultOk) return kResultFailed;
  if (StartDownloads(run) != kResultOk) return kResultFailed;

  const bool old = order.mode == kModeOld;
  const bool payoutsToo = config.LegSeisekiType == 0 || !old;  // H1
  const bool oddsToo = config.LegSeisekiType == 0 && old;      // O1 to O5
  JVLINK_PARA request = LegacyRequestBase(config);
  request.DataSpec = "RACE";
  request.FromTime = FormatDate8(AddDays(*from, -3)) + "000000";
  request.Option = 4;
  request.UseRecFilter = true;
  request.RecSpec[0] = "RA";
  request.RecSpec[1] = "SE";
  request.RecSpec[2] = "HR";
  if (payoutsToo) {
    const char* more[] = {"H1", "O1", "O2", "O3", "O4", "O5"};
    for (std::size_t i = 0; i < std::size(more); ++i) request.RecSpec[3 + i] = more[i];
  }
  request.DateFrom = order.from;
  request.DateTo = order.to;
  if (int result = FetchAll(run, request); result != kResultOk) return result;

  std::vector<std::string> files = {"RACE_RA", "RACE_SE", "RACE_HR"};
  if (payoutsToo) files.push_back("RACE_H1");
  if (oddsToo) files.insert(files.end(), {"RACE_O1", "RACE_O2", "RACE_O3", "RACE_O4", "RACE_O5"});
  for (const std::string& file : files) {
    if (TrimByMeetingDate(legacy.TempPath(file + ".txt"), order.from, order.to) != kResultOk) {
      run.AddLog("> データ = NG", 1, 0);
      return kResultFailed;
    }
  }
  return RunLegacyConvert(legacy, results);
}

int RunActivePersons(TLegacy& legacy) {
  RunContext& run = legacy.run();
  LegacyConvertOrder jockeys = StepOf(LegacyConvertKind::Jockeys);
  LegacyConvertOrder trainers = StepOf(LegacyConvertKind::Trainers);
  jockeys.allActive = trainers.allActive = true;
  if (EnsureLegacyConvertFolders(legacy, jockeys) != kResultOk ||
      EnsureLegacyConvertFolders(legacy, trainers) != kResultOk) {
    return kResultFailed;
  }
  if (StartDownloads(run) != kResultOk) return kResultFailed;

  JVLINK_PARA request = LegacyRequestBase(run.config());
  request.DataSpec = "DIFN";
  request.FromTime = "20040101000000";
  request.Option = 4;
  request.UseRecFilter = true;
  request.RecSpec[0] = "KS";
  request.RecSpec[1] = "CH";
  if (int result = FetchAll(run, request); result != kResultOk) return result;

  if (RunLegacyConvert(legacy, jockeys) != kResultOk) return kResultFailed;
  return RunLegacyConvert(legacy, trainers);
}
