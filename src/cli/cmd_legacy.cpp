// legacy convert KIND [--date yyyymmdd] [--mode 1|2|3] [--all-active] [--year yyyy]
// [--results-only] [--past]: one step of the legacy run (loader, converter, placement) on the
// per-record files already in the working folder, with the log lines the weekly run writes for
// it; the exit status is the step's result. The date is the race date (default: the schedule's
// first race day), the week's end date for the horses of special registrations and the
// deregistered masters (default: EndDate), or the switch date of this week's jockeys and
// trainers (default: KijunDate); the results take every race date of their files.
// --results-only leaves the vote counts and odds out (as the setting LegSeisekiType does);
// --past converts as the past-results run does.

#include "cli/cli_core.h"
#include "legacy/legacy_convert.h"
#include "sets/schedule.h"
#include "util/command_options.h"
#include "util/date_text.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/local_time.h"
#include "util/result_codes.h"

#include <map>

namespace {

constexpr const char* kArguments =
    "convert card|first-run|special-horses|jockeys|trainers|schedule|special|dereg-horses|"
    "dereg-jockeys|dereg-trainers|results [--date yyyymmdd] [--mode 1|2|3] [--all-active] "
    "[--year yyyy] [--results-only] [--past]";

// What a kind takes besides its name, and where its date comes from.
enum class DateOf { None, RaceDay, EndDate, KijunDate };

struct KindOptions {
  const char* name;
  LegacyConvertKind kind;
  DateOf date;
  bool mode;
  bool allActive;
  bool year;
  bool results = false;  // --results-only, --past
};

constexpr KindOptions kKinds[] = {
    {"card", LegacyConvertKind::Card, DateOf::RaceDay, true, false, false},
    {"first-run", LegacyConvertKind::FirstRun, DateOf::RaceDay, false, false, false},
    {"special-horses", LegacyConvertKind::SpecialHorses, DateOf::EndDate, false, false, false},
    {"jockeys", LegacyConvertKind::Jockeys, DateOf::KijunDate, true, true, false},
    {"trainers", LegacyConvertKind::Trainers, DateOf::KijunDate, true, true, false},
    {"schedule", LegacyConvertKind::Schedule, DateOf::None, false, false, true},
    {"special", LegacyConvertKind::Special, DateOf::None, false, false, false},
    {"dereg-horses", LegacyConvertKind::DeregHorses, DateOf::EndDate, false, false, false},
    {"dereg-jockeys", LegacyConvertKind::DeregJockeys, DateOf::EndDate, false, false, false},
    {"dereg-trainers", LegacyConvertKind::DeregTrainers, DateOf::EndDate, false, false, false},
    {"results", LegacyConvertKind::Results, DateOf::None, true, false, false, true},
};

const KindOptions* KindOf(const std::vector<std::string>& args) {
  if (args.size() < 2 || args[0] != "convert") return nullptr;
  for (const KindOptions& kind : kKinds) {
    if (args[1] == kind.name) return &kind;
  }
  return nullptr;
}

struct Request {
  LegacyConvertOrder order;
  DateOf date = DateOf::None;  // where a date not given is taken from
};

// The order, or nullopt after a refusal was shown.
std::optional<Request> RequestOf(CliContext& context, const std::vector<std::string>& args) {
  const KindOptions* kind = KindOf(args);
  std::vector<std::string> valued;
  bool allActive = false;
  bool resultsOnly = false;
  bool past = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--all-active") {
      allActive = true;
    } else if (args[i] == "--results-only") {
      resultsOnly = true;
    } else if (args[i] == "--past") {
      past = true;
    } else {
      valued.push_back(args[i]);
    }
  }
  std::map<std::string, std::string> values;
  if (!kind || !ParseCommandOptions(valued, {"--date", "--mode", "--year"}, values)) {
    context.host.warn(std::string("使い方: legacy ") + kArguments);
    return std::nullopt;
  }
  Request request;
  LegacyConvertOrder& order = request.order;
  order.kind = kind->kind;
  order.allActive = allActive;
  request.date = allActive ? DateOf::None : kind->date;
  auto refuse = [&](const std::string& message) {
    context.host.warn(message);
    return std::nullopt;
  };
  if (allActive && !kind->allActive) {
    return refuse("--all-active は jockeys と trainers だけに指定できます");
  }
  if ((resultsOnly || past) && !kind->results) {
    return refuse("--results-only と --past は results だけに指定できます");
  }
  order.resultsOnly = resultsOnly;
  order.past = past;
  if (values.count("--date")) {
    order.date = values["--date"];
    if (request.date == DateOf::None) {
      return refuse(std::string("--date は ") + args[1] + (allActive ? " --all-active" : "") +
                    " には指定できません");
    }
    if (!ParseDate8(order.date)) {
      return refuse("--date には日付 yyyymmdd を指定して下さい: " + order.date);
    }
  }
  if (values.count("--mode")) {
    const std::string& mode = values["--mode"];
    if (!kind->mode || (mode != "1" && mode != "2" && mode != "3")) {
      return refuse("--mode（1 旧仕様、2 旧々仕様、3 両方）は card、jockeys、trainers、results だけに"
                    "指定できます: " + mode);
    }
    order.mode = mode[0] - '0';
  }
  if (values.count("--year")) {
    order.year = values["--year"];
    if (!kind->year || !IsDigits(order.year, 4)) {
      return refuse("--year（西暦4桁）は schedule だけに指定できます: " + order.year);
    }
  } else if (kind->year) {
    order.year = FormatDate8(LocalToday()).substr(0, 4);
  }
  return request;
}

std::string DefaultDate(const TSchedule& schedule, DateOf date) {
  switch (date) {
    case DateOf::RaceDay: return schedule.GetDate(0);
    case DateOf::EndDate: return schedule.EndDate;
    case DateOf::KijunDate: return schedule.KijunDate;
    case DateOf::None: break;
  }
  return {};
}

int RunLegacyCommand(CliContext& context, const std::vector<std::string>& args) {
  std::optional<Request> request = RequestOf(context, args);
  if (!request) return kExitRefused;
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  LegacyConvertOrder& order = request->order;
  if (order.kind == LegacyConvertKind::Results && core->Config().LegSeisekiType != 0) {
    order.resultsOnly = true;
  }
  if (request->date != DateOf::None && order.date.empty()) {
    order.date = DefaultDate(core->Schedule(), request->date);
    if (order.date.empty()) {
      context.host.warn("取得対象日付が指定されていません");
      CloseCliCore(*core);
      return kExitRefused;
    }
  }
  TLegacy& legacy = core->Legacy();
  RunOutcome outcome = core->StartStep(true, [&] {
    if (EnsureLegacyConvertFolders(legacy, order) != kResultOk) return kResultFailed;
    return RunLegacyConvert(legacy, order);
  });
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

}  // namespace

REGISTER_CLI_COMMAND(legacy, "legacy", kArguments,
                     "作業フォルダの受信済みデータを旧仕様（--mode 1）・旧々仕様（2）のファイルに"
                     "変換して出力先に置く：出馬表、競走馬（中央初出走・特別登録馬）、騎手・調教師"
                     "（今週分、--all-active で現役全員）、年間スケジュール（--year）、特別登録馬、"
                     "抹消競走馬・騎手・調教師、成績・票数・オッズ（--results-only で成績のみ、--past で過去成績"
                     "として）",
                     RunLegacyCommand);
