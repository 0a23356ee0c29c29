// individual-realtime: the "[個] 速報" page's run (one real-time request through the work folder
// into output folder slot 19), with the page's inputs taken from the options.

#include "run/individual_acquisition.h"
#include "cli/cli_core.h"
#include "util/command_options.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

namespace {

// Usage text shown for any option error or missing required option. --course and --race are
// bracketed because kinds fetched by date alone take neither.
constexpr const char* kUsage =
    "使い方: ostravel-cli individual-realtime --dataspec 種別 --date yyyymmdd "
    "[--course NN --race NN]";

// 1 to `last` as written, or nullopt.
std::optional<int> NumberUpTo(const std::string& text, int last) {
  // Bounds are inclusive. With last 12, "12" gives 12, while "0" and "13" give nullopt.
  std::optional<int> number = ParseInteger(text);
  if (!number || *number < 1 || *number > last) return std::nullopt;
  return number;
}

int RunIndividualRealtimeCommand(CliContext& context, const std::vector<std::string>& args) {
  std::map<std::string, std::string> values;
  // Only --dataspec and --date are required here. Whether --course and --race must or must not be
  // given depends on the kind and is checked below.
  if (!ParseCommandOptions(args, {"--dataspec", "--date", "--course", "--race"}, values) ||
      !values.count("--dataspec") || !values.count("--date")) {
    context.host.warn(kUsage);
    return kExitRefused;
  }
  // A negative index means the name is not in kIndividualRealtimeKinds.
  int kindIndex = DataSpecIndex(kIndividualRealtimeKinds, values["--dataspec"]);
  if (kindIndex < 0) {
    context.host.warn("個別取得（速報系）のデータ種別ではありません: " + values["--dataspec"]);
    return kExitRefused;
  }
  const std::string& date = values["--date"];
  // Only the form is checked (eight digits), not whether the date exists.
  if (!IsDigits(date, 8)) {
    context.host.warn("--date は yyyymmdd で指定して下さい: " + date);
    return kExitRefused;
  }
  // Either option alone counts, so giving just --race still refuses a day-level kind.
  bool raceGiven = values.count("--course") || values.count("--race");
  std::optional<int> course;
  std::optional<int> race;
  if (IsDayLevelRealtimeKind(kindIndex)) {
    if (raceGiven) {
      context.host.warn(values["--dataspec"] + " は日付だけで取得します（--course と --race は指定できません）");
      return kExitRefused;
    }
  } else {
    // The course bound is the entry count of kIndividualCourses; the warning below spells out
    // 01～10 and 01～12.
    course = NumberUpTo(values["--course"], static_cast<int>(kIndividualCourses.size()));
    race = NumberUpTo(values["--race"], kIndividualRaces);
    if (!course || !race) {
      context.host.warn(values["--dataspec"] + " には --course 01～10 と --race 01～12 を指定して下さい");
      return kExitRefused;
    }
  }

  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  // Day-level kinds send 0 for course and race through value_or(0). The result of running the
  // order is the exit status.
  return RunCliOrder(*core, kRunIndividualRealtime,
                     RealtimeOrder{values["--dataspec"], date, course.value_or(0), race.value_or(0)});
}

}  // namespace

REGISTER_CLI_COMMAND(individual_realtime, "individual-realtime",
                     "--dataspec 種別 --date yyyymmdd [--course NN --race NN]",
                     "速報系のデータ種別を1つ、開催日またはレースを指定して取得する\n"
                     "      （出力先: 個別取得 速報系のフォルダ）",
                     RunIndividualRealtimeCommand);
