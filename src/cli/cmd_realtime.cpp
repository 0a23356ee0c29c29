// realtime: the page "速報オッズ" (run kind 3, or 4 with --old) for race day N of the week's
// list, with the page's boxes taken from the options and the page's checks; and
// realtime convert KIND: the old layout's conversion of the files already in the working folder.

#include "app/rtd_page_rules.h"
#include "cli/cli_core.h"
#include "realtime/rtd_run.h"
#include "sets/race_day_lists.h"
#include "sets/schedule.h"
#include "util/command_options.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// --courses and --all-courses exclude each other; convert takes exactly one kind.
constexpr const char* kUsage =
    "--day N [--old] [--odds] [--series1] [--series2] [--courses 1,2,3 | --all-courses] "
    "[--races 1-12] [--payouts] | convert odds|series1|series2|payouts";
// The page offers three course boxes per race day and races 1 to 12.
constexpr int kCourseBoxes = 3;
constexpr int kRaces = 12;

struct Arguments {
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
};

// The options, flags apart; nullopt for anything the command does not know.
std::optional<Arguments> ArgumentsOf(const std::vector<std::string>& args) {
  // A flag is recognised wherever it stands among the arguments.
  static const std::set<std::string> kFlags = {"--old",         "--odds",   "--series1",
                                               "--series2",     "--payouts", "--all-courses"};
  Arguments parsed;
  std::vector<std::string> valued;
  for (const std::string& arg : args) {
    if (kFlags.count(arg)) {
      parsed.flags.insert(arg);
    } else {
      valued.push_back(arg);
    }
  }
  // Anything other than the listed flags and these three valued options yields nullopt.
  if (!ParseCommandOptions(valued, {"--day", "--courses", "--races"}, parsed.values)) {
    return std::nullopt;
  }
  return parsed;
}

// The order of the options on race day `day` (0-based) of `schedule`, or nullopt after a
// refusal was shown.
std::optional<RtdOrder> OrderOf(Host& host, const Arguments& arguments, const TSchedule& schedule,
                                int day) {
  RtdOrder order;
  // day is 0-based here.
  order.date = schedule.GetDate(day);
  // Kinds are pushed in a fixed order (odds, series1, series2) whatever the command-line order;
  // with none given, the list is empty.
  if (arguments.flags.count("--odds")) order.kinds.push_back(RtdDataKind::Odds);
  if (arguments.flags.count("--series1")) order.kinds.push_back(RtdDataKind::Jikei1);
  if (arguments.flags.count("--series2")) order.kinds.push_back(RtdDataKind::Jikei2);
  order.payouts = arguments.flags.count("--payouts") > 0;

  // --all-courses takes all three slots but keeps only the boxes shown that day (the loop below
  // filters). A slot named in --courses that is not shown is refused instead. With neither option,
  // no course is ordered.
  const RtdCourseBoxes boxes = RtdCoursesOf(schedule, day);
  std::set<int> slots;
  if (arguments.flags.count("--all-courses")) {
    for (int slot = 1; slot <= kCourseBoxes; ++slot) slots.insert(slot);
  } else if (arguments.values.count("--courses")) {
    // Slot numbers may be 1 to 3.
    std::optional<std::set<int>> named = ParseNumberList(arguments.values.at("--courses"), kCourseBoxes);
    if (!named) {
      host.warn("--courses には競馬場の番号（1～3）をコンマで区切って指定して下さい");
      return std::nullopt;
    }
    for (int slot : *named) {
      if (!boxes[static_cast<std::size_t>(slot - 1)].shown()) {
        host.warn("--courses: この開催日に競馬場" + std::to_string(slot) + "はありません");
        return std::nullopt;
      }
    }
    slots = *named;
  }
  for (int slot : slots) {
    const RtdCourseBox& box = boxes[static_cast<std::size_t>(slot - 1)];
    if (box.shown()) order.courses.push_back(box.code);
  }

  if (arguments.values.count("--races")) {
    std::optional<std::set<int>> races = ParseNumberList(arguments.values.at("--races"), kRaces);
    if (!races) {
      host.warn("--races にはレース番号（1～12）を 1-12 や 1,3,11 のように指定して下さい");
      return std::nullopt;
    }
    // Races come from an ordered set, so they are pushed ascending and without duplicates, each
    // written with at least two digits.
    for (int race : *races) order.races.push_back(DecimalMinDigits(race, 2));
  }
  return order;
}

int RunConvert(CliContext& context, const std::vector<std::string>& args) {
  // Each kind name maps to the code passed to ConvertRtdStep.
  static const std::map<std::string, std::string> kKinds = {
      {"odds", "0B30"}, {"series1", "0B41"}, {"series2", "0B42"}, {"payouts", "0B12"}};
  // Exactly one kind must follow "convert".
  auto kind = args.size() == 2 ? kKinds.find(args[1]) : kKinds.end();
  if (kind == kKinds.end()) {
    context.host.warn(std::string("使い方: ostravel-cli realtime ") + kUsage);
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  RunOutcome outcome =
      core->StartStep(false, [&] { return ConvertRtdStep(core->Context(), kind->second); });
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

int RunRealtimeCommand(CliContext& context, const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "convert") return RunConvert(context, args);
  std::optional<Arguments> arguments = ArgumentsOf(args);
  // Unknown options, and --all-courses given together with --courses, give the usage text.
  if (!arguments || (arguments->flags.count("--all-courses") &&
                     arguments->values.count("--courses"))) {
    context.host.warn(std::string("使い方: ostravel-cli realtime ") + kUsage);
    return kExitRefused;
  }
  if (!arguments->values.count("--day")) {
    context.host.warn(
        "取得開催日が選択されていません（--day に schedule show の開催日の番号を指定して下さい）");
    return kExitRefused;
  }
  // Parsed here but range-checked after start, since the bound is the number of race days in the
  // core's schedule.
  std::optional<int> day = ParseInteger(arguments->values.at("--day"));

  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  const TSchedule& schedule = core->Schedule();
  // The valid day numbers are 1 to the count of race day list items.
  const int days = static_cast<int>(RaceDayListItems(schedule).size());
  if (!day || *day < 1 || *day > days) {
    // With no race days at all, a different message is shown than for a number out of range.
    context.host.warn(days == 0 ? std::string("取得開催日が選択されていません（今週の開催日がありません）")
                                : "--day には開催日の番号（1～" + std::to_string(days) +
                                      "）を指定して下さい");
    CloseCliCore(*core);
    return kExitRefused;
  }
  // Converts the 1-based --day to the 0-based index.
  std::optional<RtdOrder> order = OrderOf(context.host, *arguments, schedule, *day - 1);
  if (!order) {
    CloseCliCore(*core);
    return kExitRefused;
  }
  bool old = arguments->flags.count("--old") > 0;
  // --old selects kRunRtdOld; otherwise kRunRtdJvData.
  return RunCliOrder(*core, old ? kRunRtdOld : kRunRtdJvData, std::move(*order));
}

}  // namespace

REGISTER_CLI_COMMAND(realtime, "realtime", kUsage,
                     "今週の開催日 N（schedule show の番号）の指定した競馬場（1～3、その日の\n"
                     "      何場目か）・レースの速報オッズ (--odds)、時系列オッズ 単複枠 (--series1)・\n"
                     "      馬連 (--series2) と、その日の速報払戻金 (--payouts) を取得し、JV-Data仕様\n"
                     "      （出力先16）または --old で旧仕様の .rtd ファイル（出力先17）に出力する\n"
                     "      convert: 作業フォルダにある受信ファイルを旧仕様に変換する",
                     RunRealtimeCommand);
