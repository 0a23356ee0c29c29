/*
 * Runs one set. It first checks the set number, checks that the set file was read whole and makes
 * sure output folder slot 1 exists. It then walks data kinds 1 to kSetDataKinds, sends a stored
 * request for each target kind, and moves that kind's from-time to the time stamp JVOpen returned.
 * A cancel is checked before each kind, and a failure or cancel ends the walk. Once the walk has
 * been entered, the settings are saved in every case.
 */
#include "sets/set_acquisition.h"

#include "run/run_context.h"
#include "sets/set_def.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <algorithm>

namespace {

// The request for entry k of the set.
JVLINK_PARA SetRequest(const BankSpec& bankSpec, int dataKind, const TConfig& config) {
  JVLINK_PARA request;
  request.DataSpec = bankSpec.DataSpec;
  // From-times are indexed by data kind number, starting at 1.
  request.FromTime = config.FromTime[static_cast<std::size_t>(dataKind)];
  request.Option = bankSpec.Option;
  request.UseRecFilter = true;
  request.RecSpec = bankSpec.RecSpec;
  // The range 00000000 to 99999999 puts no limit on dates.
  request.DateFrom = "00000000";
  request.DateTo = "99999999";
  request.StopAfterDateTo = config.IgnoreShuseiData;
  request.OutDir = config.GetOutDir(kSetOutDirSlot);
  request.NameParts = {"DS", "RS", "FT", "", ""};
  request.NamingPattern = config.NamingPattern;
  return request;
}

// Counts the targets once at the start; the count only feeds the progress text.
int TargetCount(const TSetDef& sets, int setNumber) {
  const Bank bank = sets.GetBank(setNumber - 1);
  return static_cast<int>(std::count_if(bank.Specs.begin(), bank.Specs.end(),
                                        [](const BankSpec& kind) { return kind.Taisho; }));
}

}  // namespace

int RunSet(RunContext& context, TSetDef& sets, int setNumber) {
  if (setNumber < 1 || setNumber > kSetCount) {
    context.AddLog(
        "> 取得対象セットの番号が正しくありません（" + std::to_string(setNumber) + "）", 0, 0);
    return kResultFailed;
  }
  if (!sets.Complete()) {
    // What the file holds beyond the point it could be read is not in the sets.
    context.AddLog("> セット定義ファイルを最後まで読み込めなかったため、取得を行いません", 0, 0);
    context.AddLog("> " + sets.FilePath(), 0, 0);
    return kResultFailed;
  }
  if (context.EnsureOutDir(kSetOutDirSlot) != kResultOk) return kResultFailed;

  TConfig& config = context.config();
  Host& host = context.host();
  int targets = TargetCount(sets, setNumber);
  if (targets == 0) context.AddLog("> 取得対象のデータ種別がありません", 0, 0);
  int result = kResultOk;
  int step = 0;
  for (int k = 1; k <= kSetDataKinds; ++k) {
    if (context.CancelRequested()) {
      context.AddLog("> キャンセル - 処理中断", 1, 0);
      result = kResultCancelled;
      break;
    }
    // A fresh copy each time: the set may have been edited while the run let events through.
    BankSpec bankSpec = sets.GetBank(setNumber - 1).Specs[static_cast<std::size_t>(k - 1)];
    if (!bankSpec.Taisho) continue;
    ++step;
    // max(step, targets) keeps the progress readable if a kind was switched on during the run:
    // step 4 against 3 targets shows "4 / 4".
    host.setRunStep("データ種別 " + std::to_string(step) + " / " +
                    std::to_string(std::max(step, targets)));
    result = context.Stored(SetRequest(bankSpec, k, config));
    if (result == kResultOk) {
      // Only a successful request moves the from-time; a kind without data keeps its old one.
      config.FromTime[static_cast<std::size_t>(k)] = context.LastFileTimeStamp();
    }
    // A kind without data does not stop the walk; the next kind follows.
    if (result == kResultFailed || result == kResultCancelled) break;
  }
  host.setRunStep("");
  // Reached after a cancel or failure as well, so from-times moved before the stop are kept.
  if (!context.SaveSettings()) return kResultFailed;
  // result holds only the last request's outcome, so a final kind without data still ends the run
  // as success.
  return result == kResultNoData ? kResultOk : result;
}
