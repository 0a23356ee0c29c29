// schedule update [--from yyyymmdd]: the menu's schedule update, from the given publication date
// (the dialog's today - 14 days by default). schedule show: the switch date, the end date and
// the race days with their courses, as the window's race-day lists offer them.

#include "cli/cli_core.h"
#include "util/command_options.h"
#include "config/app_dir.h"
#include "config/tconfig.h"
#include "util/code_tables.h"
#include "sets/race_day_lists.h"
#include "sets/schedule.h"
#include "util/cp932.h"
#include "util/date_text.h"
#include "util/host.h"
#include "util/local_time.h"
#include "util/result_codes.h"

#include <iostream>

namespace {

// Printed both when the update options are bad and when the sub-command form is unknown.
constexpr const char* kUsage =
    "使い方: ostravel-cli schedule update [--from yyyymmdd] | ostravel-cli schedule show";
// The default start is today minus this many days: a run on day 20 of a month starts from day 6.
constexpr int kDefaultDaysBack = 14;

std::string CourseName(const std::string& code) {
  // The code table lookup gives CP932 text; it is converted lossily so that the terminal gets
  // UTF-8.
  return Utf8FromCp932Lossy(CourseCountryName(code, 1));
}

// Prints the two dates, then one line per race-day list item, numbered from 1. Each line carries
// the course codes of slots 1 to kCoursesPerDay, and a slot whose code is "00" is left out.
int ShowSchedule(const TSchedule& schedule) {
  std::cout << "切替基準日: " << schedule.KijunDate << '\n'
            << "終了日: " << schedule.EndDate << '\n';
  std::vector<std::string> items = RaceDayListItems(schedule);
  for (std::size_t d = 0; d < items.size(); ++d) {
    std::cout << d + 1 << ": " << items[d];
    for (int slot = 1; slot <= kCoursesPerDay; ++slot) {
      // The day index passed here is 0-based, while the printed number is d + 1.
      std::string code = schedule.GetJoCode(static_cast<int>(d), slot);
      if (code != "00") std::cout << ' ' << code << ' ' << CourseName(code);
    }
    std::cout << '\n';
  }
  return kResultOk;
}

int UpdateCommand(CliContext& context, const std::vector<std::string>& options) {
  std::map<std::string, std::string> values;
  // Only --from is accepted; anything else is refused before the core starts, so a usage error
  // opens nothing.
  if (!ParseCommandOptions(options, {"--from"}, values)) {
    context.host.warn(kUsage);
    return kExitRefused;
  }
  // A given --from is used as typed, otherwise the default date is built in yyyymmdd form. Both go
  // through the same ParseDate8 check below.
  std::string from = values.count("--from")
                         ? values["--from"]
                         : FormatDate8(AddDays(LocalToday(), -kDefaultDaysBack));
  if (!ParseDate8(from)) {
    context.host.warn("--from は日付 yyyymmdd で指定して下さい: " + from);
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  // CloseCliCore runs whatever UpdateSchedule returned, and its own result is not used, so the
  // exit status is UpdateSchedule's.
  int result = core->UpdateSchedule(from);
  CloseCliCore(*core);
  return result;
}

// Reads the settings and the schedule directly, without starting the CLI core; it only loads the
// settings, or creates them when missing.
int ShowCommand(CliContext& context) {
  TConfig config(context.host, ResolveAppDir(context.options.home));
  if (!LoadOrCreateSettings(config)) return kResultFailed;
  TSchedule schedule(config, context.host);
  // An empty switch date is reported as a fault in the KijunHH and KijunNN settings, whose values
  // the message shows.
  if (schedule.KijunDate.empty()) {
    context.host.error("週の切替基準時刻の設定が正しくありません（KijunHH=" +
                       std::to_string(config.KijunHH) +
                       ", KijunNN=" + std::to_string(config.KijunNN) + "）");
    return kResultFailed;
  }
  // A schedule that has not been loaded is not a failure: the user is told and the no-data status
  // is returned.
  if (!schedule.Loaded) {
    context.host.info(kNoScheduleNotice);
    return kResultNoData;
  }
  return ShowSchedule(schedule);
}

int RunSchedule(CliContext& context, const std::vector<std::string>& args) {
  // "update" takes any following arguments as its options, while "show" must stand alone; "show x"
  // falls through to the usage warning.
  if (!args.empty() && args[0] == "update") {
    return UpdateCommand(context, {args.begin() + 1, args.end()});
  }
  if (args == std::vector<std::string>{"show"}) return ShowCommand(context);
  context.host.warn(kUsage);
  return kExitRefused;
}

}  // namespace

REGISTER_CLI_COMMAND(schedule, "schedule", "update [--from yyyymmdd] | show",
                     "update: 指定日（省略時は14日前）以降に公開された開催スケジュールを取得する\n"
                     "      show: 切替基準日、終了日と今週の開催日を表示する",
                     RunSchedule);
