// legacy convert KIND [--date yyyymmdd] [--mode 1|2|3] [--all-active] [--year yyyy]
//                      [--results-only] [--past]
// One step of the legacy run (loader, converter, placement) on the per-record files already in
// the working folder, with the log lines the weekly run writes for it; the exit status is the
// step's result. The date is the race date (default: the schedule's first race day), the week's
// end date for the horses of special registrations and the deregistered masters (default:
// EndDate), or the switch date of this week's jockeys and trainers (default: KijunDate); the
// results take every race date of their files. --results-only leaves the vote counts and odds
// out (as the setting LegSeisekiType does); --past converts as the past-results run does.

#include "cli/cli_core.h"
#include "cli/legacy_run_commands.h"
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
    "convert card|first-run|special-horses|results|jockeys|trainers|local|schedule|special|"
    "dereg-horses|dereg-jockeys|dereg-trainers [--date yyyymmdd] [--mode 1|2|3] [--all-active] "
    "[--year yyyy] [--results-only] [--past]";

// Where a kind's date comes from when none is given.
enum class DateOf { None, RaceDay, EndDate, KijunDate };

// The flags a kind takes.
enum Flag : unsigned { kAllActive = 1, kResultsOnly = 2, kPast = 4 };

struct KindOptions {
  const char* name;
  LegacyConvertKind kind;
  DateOf date;
  bool mode;
  unsigned flags;
  bool year;
};

constexpr KindOptions kKinds[] = {
    {"card", LegacyConvertKind::Card, DateOf::RaceDay, true, 0, false},
    {"first-run", LegacyConvertKind::FirstRun, DateOf::RaceDay, false, 0, false},
    {"special-horses", LegacyConvertKind::SpecialHorses, DateOf::EndDate, false, 0, false},
    {"results", LegacyConvertKind::Results, DateOf::None, true, kResultsOnly | kPast, false},
    {"jockeys", LegacyConvertKind::Jockeys, DateOf::KijunDate, true, kAllActive, false},
    {"trainers", LegacyConvertKind::Trainers, DateOf::KijunDate, true, kAllActive, false},
    {"local", LegacyConvertKind::LocalResults, DateOf::None, false, 0, false},
    {"schedule", LegacyConvertKind::Schedule, DateOf::None, false, 0, true},
    {"special", LegacyConvertKind::Special, DateOf::None, false, 0, false},
    {"dereg-horses", LegacyConvertKind::DeregHorses, DateOf::EndDate, false, 0, false},
    {"dereg-jockeys", LegacyConvertKind::DeregJockeys, DateOf::EndDate, false, 0, false},
    {"dereg-trainers", LegacyConvertKind::DeregTrainers, DateOf::EndDate, false, 0, false},
};

constexpr std::pair<const char*, Flag> kFlagNames[] = {
    {"--all-active", kAllActive}, {"--results-only", kResultsOnly}, {"--past", kPast}};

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
  unsigned flags = 0;
  for (std::size_t i = 2; i < args.size(); ++i) {
    bool flag = false;
    for (const auto& [name, bit] : kFlagNames) {
      if (args[i] != name) continue;
      flags |= bit;
      flag = true;
    }
    if (!flag) valued.push_back(args[i]);
  }
  std::map<std::string, std::string> values;
  if (!kind || !ParseCommandOptions(valued, {"--date", "--mode", "--year"}, values)) {
    context.host.warn(std::string("使い方: ostravel-cli legacy ") + kArguments);
    return std::nullopt;
  }
  auto refuse = [&](const std::string& message) {
    context.host.warn(message);
    return std::nullopt;
  };
  for (const auto& [name, bit] : kFlagNames) {
    if ((flags & bit) && !(kind->flags & bit)) {
      return refuse(std::string(name) + " は " + args[1] + " には指定できません");
    }
  }
  Request request;
  LegacyConvertOrder& order = request.order;
  order.kind = kind->kind;
  order.allActive = flags & kAllActive;
  order.resultsOnly = flags & kResultsOnly;
  order.past = flags & kPast;
  request.date = order.allActive ? DateOf::None : kind->date;
  if (values.count("--date")) {
    order.date = values["--date"];
    if (request.date == DateOf::None) {
      return refuse(std::string("--date は ") + args[1] + (order.allActive ? " --all-active" : "") +
                    " には指定できません");
    }
    if (!ParseDate8(order.date)) {
      return refuse("--date には日付を yyyymmdd で指定して下さい: " + order.date);
    }
  }
  if (values.count("--mode")) {
    const std::string& mode = values["--mode"];
    if (!kind->mode || (mode != "1" && mode != "2" && mode != "3")) {
      return refuse("--mode（1 旧仕様、2 旧々仕様、3 両方）は card、results、jockeys、trainers "
                    "だけに指定できます: " + mode);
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
  if (!args.empty() && IsLegacyRunCommand(args[0])) return RunLegacyRunCommand(context, args);
  std::optional<Request> request = RequestOf(context, args);
  if (!request) return kExitRefused;
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  LegacyConvertOrder& order = request->order;
  if (order.kind == LegacyConvertKind::Results) {
    order.resultsOnly = order.resultsOnly || core->Config().LegSeisekiType != 0;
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

REGISTER_CLI_COMMAND(legacy, "legacy", std::string(kLegacyRunArguments) + " | " + kArguments,
                     "run: 今週分を取得して変換し出力先に置く（--preset で一括ボタン、--day で\n"
                     "      開催日、--boxes で対象）\n"
                     "      past: 過去の成績、active-persons: 騎手・調教師（現役全員）\n"
                     "      preset: 一括ボタンの表示と記憶\n"
                     "      convert: 作業フォルダの受信済みデータを旧仕様（--mode 1）・旧々仕様（2）の\n"
                     "      ファイルに変換して出力先に置く：出馬表、競走馬（中央初出走・特別登録馬）、\n"
                     "      成績・票数・オッズ（--results-only で成績のみ、--past で過去成績として）、\n"
                     "      騎手・調教師（今週分、--all-active で現役全員）、地方成績、年間スケジュール\n"
                     "      （--year）、特別登録馬、抹消競走馬・騎手・調教師",
                     RunLegacyCommand);
