// legacy convert card|first-run|special-horses [--date yyyymmdd] [--mode 1|2|3]
// legacy convert results [--results-only] [--past] [--mode 1|2|3]
// One step of the legacy run (loader, converter, placement) on the per-record files already in
// the working folder, with the log lines the weekly run writes for it; the exit status is the
// step's result. The date is the race date (default: the schedule's first race day) or, for the
// horses of special registrations, the week's end date (default: the schedule's EndDate); the
// results take every race date of their files. --results-only leaves the vote counts and odds
// out (as the setting LegSeisekiType does); --past converts as the past-results run does.

#include "cli/cli_core.h"
#include "legacy/legacy_convert.h"
#include "sets/schedule.h"
#include "util/command_options.h"
#include "util/date_text.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <map>

namespace {

constexpr const char* kUsage =
    "convert card|first-run|special-horses [--date yyyymmdd] [--mode 1|2|3] | "
    "convert results [--results-only] [--past] [--mode 1|2|3]";

std::optional<LegacyConvertKind> KindOf(const std::string& name) {
  if (name == "card") return LegacyConvertKind::Card;
  if (name == "first-run") return LegacyConvertKind::FirstRun;
  if (name == "special-horses") return LegacyConvertKind::SpecialHorses;
  if (name == "results") return LegacyConvertKind::Results;
  return std::nullopt;
}

// Takes the flags the results know out of `args`; false when another kind is given one.
bool TakeResultsFlags(std::vector<std::string>& args, LegacyConvertOrder& order) {
  std::vector<std::string> rest;
  for (const std::string& arg : args) {
    if (arg == "--results-only") {
      order.resultsOnly = true;
    } else if (arg == "--past") {
      order.past = true;
    } else {
      rest.push_back(arg);
    }
  }
  args = std::move(rest);
  return order.kind == LegacyConvertKind::Results || (!order.resultsOnly && !order.past);
}

// The order, or nullopt after a refusal was shown.
std::optional<LegacyConvertOrder> OrderOf(CliContext& context, const std::vector<std::string>& args) {
  std::map<std::string, std::string> values;
  std::optional<LegacyConvertKind> kind =
      args.size() >= 2 && args[0] == "convert" ? KindOf(args[1]) : std::nullopt;
  LegacyConvertOrder order;
  std::vector<std::string> options;
  if (kind) {
    order.kind = *kind;
    options.assign(args.begin() + 2, args.end());
  }
  const std::vector<std::string> names =
      order.kind == LegacyConvertKind::Results ? std::vector<std::string>{"--mode"}
                                               : std::vector<std::string>{"--date", "--mode"};
  if (!kind || !TakeResultsFlags(options, order) || !ParseCommandOptions(options, names, values)) {
    context.host.warn(std::string("使い方: legacy ") + kUsage);
    return std::nullopt;
  }
  order.date = values["--date"];
  if (!order.date.empty() && !ParseDate8(order.date)) {
    context.host.warn("--date には日付を yyyymmdd で指定して下さい: " + order.date);
    return std::nullopt;
  }
  if (values.count("--mode")) {
    const std::string& mode = values["--mode"];
    const bool twoLayouts =
        order.kind == LegacyConvertKind::Card || order.kind == LegacyConvertKind::Results;
    if (!twoLayouts || (mode != "1" && mode != "2" && mode != "3")) {
      context.host.warn("--mode（1 旧仕様、2 旧々仕様、3 両方）は card と results だけに指定できます: " +
                        mode);
      return std::nullopt;
    }
    order.mode = mode[0] - '0';
  }
  return order;
}

int RunLegacyCommand(CliContext& context, const std::vector<std::string>& args) {
  std::optional<LegacyConvertOrder> order = OrderOf(context, args);
  if (!order) return kExitRefused;
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  if (order->kind == LegacyConvertKind::Results) {
    order->resultsOnly = order->resultsOnly || core->Config().LegSeisekiType != 0;
  } else if (order->date.empty()) {
    TSchedule& schedule = core->Schedule();
    order->date =
        order->kind == LegacyConvertKind::SpecialHorses ? schedule.EndDate : schedule.GetDate(0);
  }
  if (order->kind != LegacyConvertKind::Results && order->date.empty()) {
    context.host.warn("取得対象日付が指定されていません");
    CloseCliCore(*core);
    return kExitRefused;
  }
  TLegacy& legacy = core->Legacy();
  RunOutcome outcome = core->StartStep(true, [&] {
    if (EnsureLegacyConvertFolders(legacy, *order) != kResultOk) return kResultFailed;
    return RunLegacyConvert(legacy, *order);
  });
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

}  // namespace

REGISTER_CLI_COMMAND(legacy, "legacy", kUsage,
                     "作業フォルダにある JV-Data から旧仕様（--mode 1）・旧々仕様（2）の出馬表、"
                     "初出走馬、特別登録馬の競走馬、成績・票数・オッズ（--results-only で成績のみ、"
                     "--past で過去成績として）を作成して出力します",
                     RunLegacyCommand);
