// legacy convert card|first-run|special-horses [--date yyyymmdd] [--mode 1|2|3]: one step of the
// legacy run (loader, converter, placement) on the per-record files already in the working
// folder, with the log lines the weekly run writes for it; the exit status is the step's result.
// The date is the race date (default: the schedule's first race day) or, for the horses of
// special registrations, the week's end date (default: the schedule's EndDate).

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
    "usage: legacy convert card|first-run|special-horses [--date yyyymmdd] [--mode 1|2|3]";

std::optional<LegacyConvertKind> KindOf(const std::string& name) {
  if (name == "card") return LegacyConvertKind::Card;
  if (name == "first-run") return LegacyConvertKind::FirstRun;
  if (name == "special-horses") return LegacyConvertKind::SpecialHorses;
  return std::nullopt;
}

// The order, or nullopt after a refusal was shown.
std::optional<LegacyConvertOrder> OrderOf(CliContext& context, const std::vector<std::string>& args) {
  std::map<std::string, std::string> values;
  std::optional<LegacyConvertKind> kind =
      args.size() >= 2 && args[0] == "convert" ? KindOf(args[1]) : std::nullopt;
  if (!kind || !ParseCommandOptions({args.begin() + 2, args.end()}, {"--date", "--mode"}, values)) {
    context.host.warn(kUsage);
    return std::nullopt;
  }
  LegacyConvertOrder order;
  order.kind = *kind;
  order.date = values["--date"];
  if (!order.date.empty() && !ParseDate8(order.date)) {
    context.host.warn("--date takes a date, yyyymmdd: " + order.date);
    return std::nullopt;
  }
  if (values.count("--mode")) {
    const std::string& mode = values["--mode"];
    if (*kind != LegacyConvertKind::Card || (mode != "1" && mode != "2" && mode != "3")) {
      context.host.warn("--mode (1 old, 2 old-old, 3 both) is for card only: " + mode);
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
  if (order->date.empty()) {
    TSchedule& schedule = core->Schedule();
    order->date =
        order->kind == LegacyConvertKind::SpecialHorses ? schedule.EndDate : schedule.GetDate(0);
  }
  if (order->date.empty()) {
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

REGISTER_CLI_COMMAND(legacy, "legacy",
                     "convert card|first-run|special-horses [--date yyyymmdd] [--mode 1|2|3]",
                     "convert the per-record files already in the working folder into the old "
                     "(mode 1) or old-old (2) race card, first-run horses or horses of special "
                     "registrations, and place them",
                     RunLegacyCommand);
