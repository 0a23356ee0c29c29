#include "legacy/legacy_run.h"

#include "config/folder_helpers.h"
#include "legacy/legacy_convert.h"
#include "legacy/legacy_requests.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/date_text.h"
#include "util/result_codes.h"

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

// A per-day step over the order's race days, up to the first that is no date: 0 when at least
// one day converted. A day that fails ends the step unless every race day is asked for.
int PerRaceDay(TLegacy& legacy, const LegacyOrder& order, LegacyConvertKind kind, int mode) {
  bool converted = false;
  for (const std::string& day : order.raceDays) {
    if (day.size() != kDateLength) break;
    LegacyConvertOrder step;
    step.kind = kind;
    step.date = day;
    step.mode = mode;
    if (RunLegacyConvert(legacy, step) == kResultOk) {
      converted = true;
    } else if (!order.boxes.checkLegDenmaAll) {
      break;
    }
  }
  return converted ? kResultOk : kResultFailed;
}

int ConvertOne(TLegacy& legacy, LegacyConvertKind kind, const std::string& date, int mode = kModeOld) {
  LegacyConvertOrder step;
  step.kind = kind;
  step.date = date;
  step.mode = mode;
  return RunLegacyConvert(legacy, step);
}

// The conversions of the checked boxes in their fixed order; the first that fails ends them.
int ConvertWeek(TLegacy& legacy, const LegacyOrder& order) {
  const LegacyBoxes& boxes = order.boxes;
  int result = kResultOk;
  auto step = [&result](bool checked, const auto& convert) {
    if (result == kResultOk && checked) result = convert();
  };
  const int cardMode = ModeOf(boxes.checkLegDenma, boxes.checkLegDenmaKK);
  step(cardMode != 0,
       [&] { return PerRaceDay(legacy, order, LegacyConvertKind::Card, cardMode); });
  step(boxes.checkLegHatsu,
       [&] { return PerRaceDay(legacy, order, LegacyConvertKind::FirstRun, kModeOld); });
  step(boxes.checkLegTokuKyosoba,
       [&] { return ConvertOne(legacy, LegacyConvertKind::SpecialHorses, order.endDate); });
  return result;
}

}  // namespace

int RunLegacy(TLegacy& legacy, const LegacyOrder& order, const LocalClock& clock) {
  RunContext& run = legacy.run();
  TConfig& config = run.config();
  if (EnsureFolders(run, LegacyFoldersOf(order.boxes)) != kResultOk) return kResultFailed;
  const LegacyRequests requests = LegacyRequestsOf(order.boxes, config, order.kijunDate, clock());

  if (ClearFolder(run.host(), config.TempDir) != kResultOk) {
    run.AddLog("> ファイル削除エラー", 1, 0);
    return kResultFailed;
  }
  run.AddLog(kDownloading, 1, 1);
  if (int result = Download(run, requests); result != kResultOk) return result;
  return ConvertWeek(legacy, order);
}
