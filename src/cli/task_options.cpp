/*
 * Turns the options of `tasks add|edit|copy` and `tasks batch` into the forms the task editors
 * fill. EditedTaskForm starts from the form it is given and changes it in a fixed order: first the
 * value-less --once/--repeat flags are taken out, then ValuesOf parses the rest and FtpAllowed
 * checks --ftp, then the type, run mode, texts, courses and on/off flags are applied. BatchFormOf
 * builds a fresh TaskBatchForm in which only the options given become set optionals. Every refusal
 * is warned through the host and ends in nullopt.
 */
#include "cli/task_options.h"

#include "util/command_options.h"
#include "util/host.h"
#include "util/integer_text.h"

#include <algorithm>
#include <map>

namespace {

using Values = std::map<std::string, std::string>;

// Only the exact lowercase words are accepted, so "ON" or "1" is refused with a warning that names
// the option.
std::optional<bool> OnOff(Host& host, const std::string& option, const std::string& value) {
  if (value == "on") return true;
  if (value == "off") return false;
  host.warn(option + " には on か off を指定して下さい");
  return std::nullopt;
}

// An empty value gives an all-false array, which clears every course rather than being refused.
// Otherwise each number n from ParseNumberList (at most kTaskCourses) sets index n-1; a list
// giving 1, 5 and 6 sets indices 0, 4 and 5.
std::optional<std::array<bool, kTaskCourses>> CoursesOf(Host& host, const std::string& value) {
  std::array<bool, kTaskCourses> courses{};
  if (value.empty()) return courses;
  std::optional<std::set<int>> codes = ParseNumberList(value, kTaskCourses);
  if (!codes) {
    host.warn("--courses には競馬場コード（1～10）を 1,5-6 のように指定して下さい");
    return std::nullopt;
  }
  for (int code : *codes) courses[static_cast<std::size_t>(code - 1)] = true;
  return courses;
}

// Sets `target` from the on/off option when it was given; false after a refusal.
bool TakeOnOff(Host& host, const Values& values, const std::string& option, bool& target) {
  // An absent option leaves `target` untouched and still counts as success, so callers can chain
  // these calls with ||.
  auto value = values.find(option);
  if (value == values.end()) return true;
  std::optional<bool> on = OnOff(host, option, value->second);
  if (on) target = *on;
  return on.has_value();
}

// --ftp is refused whatever its value when `ftpShown` is false; when it is true, any --ftp passes.
bool FtpAllowed(Host& host, const Values& values, bool ftpShown) {
  if (ftpShown || !values.count("--ftp")) return true;
  host.warn("--ftp は設定が FTP=ON のときだけ指定できます");
  return false;
}

// Any parse failure gets the same single warning, so the message does not say which argument was
// wrong.
std::optional<Values> ValuesOf(Host& host, const std::vector<std::string>& args,
                               const std::vector<std::string>& names) {
  Values values;
  if (!ParseCommandOptions(args, names, values)) {
    host.warn("知らないオプションか、値のないオプションがあります");
    return std::nullopt;
  }
  return values;
}

}  // namespace

std::optional<TaskForm> EditedTaskForm(Host& host, TaskForm form,
                                       const std::vector<std::string>& args, bool ftpShown) {
  // --once and --repeat carry no value, so they are split off before ParseCommandOptions, which
  // would otherwise reject them. If both are given, the last one wins: --once gives ExecMode 1,
  // --repeat gives 0.
  std::vector<std::string> valued;
  std::optional<int> execMode;
  for (const std::string& arg : args) {
    if (arg == "--once" || arg == "--repeat") {
      execMode = arg == "--once" ? 1 : 0;
    } else {
      valued.push_back(arg);
    }
  }
  std::optional<Values> values =
      ValuesOf(host, valued,
               {"--name", "--type", "--start-date", "--start-time", "--end-date", "--end-time",
                "--span", "--data-kind", "--kaisai", "--courses", "--enabled", "--ftp",
                "--auto-update", "--ended"});
  if (!values || !FtpAllowed(host, *values, ftpShown)) return std::nullopt;

  // The type is applied before the text options. The clearing done by a non-real-time type
  // therefore does not undo a --data-kind or --kaisai given in the same call.
  if (values->count("--type")) {
    std::optional<int> type = ParseInteger(values->at("--type"));
    if (!type || *type < 0 || *type > 8) {
      host.warn("--type には 0（速報データ取得）か 1～8（セット）を指定して下さい");
      return std::nullopt;
    }
    form.TaskType = *type;
    if (!form.IsRealtime()) {
      form.DataSpec.clear();
      form.KaisaiYMD.clear();
      form.Courses = {};
    }
  }
  // The run mode is also applied before the texts, so an --end-date given together with --once
  // survives the clearing.
  if (execMode) {
    form.ExecMode = *execMode;
    if (!form.Repeats()) {
      form.EndDate.clear();
      form.EndTime.clear();
      form.ExecSpan.clear();
    }
  }
  // The texts are copied unchecked; EditTask runs CheckTaskForm on the finished form.
  const std::map<std::string, std::string*> texts = {
      {"--name", &form.TaskName},       {"--start-date", &form.StartDate},
      {"--start-time", &form.StartTime}, {"--end-date", &form.EndDate},
      {"--end-time", &form.EndTime},     {"--span", &form.ExecSpan},
      {"--data-kind", &form.DataSpec},   {"--kaisai", &form.KaisaiYMD}};
  for (const auto& [option, field] : texts) {
    if (values->count(option)) *field = values->at(option);
  }
  if (values->count("--courses")) {
    auto courses = CoursesOf(host, values->at("--courses"));
    if (!courses) return std::nullopt;
    form.Courses = *courses;
  }
  // This stops at the first bad on/off value; the partly changed local form is then dropped.
  if (!TakeOnOff(host, *values, "--enabled", form.Enabled) ||
      !TakeOnOff(host, *values, "--ftp", form.DoFtp) ||
      !TakeOnOff(host, *values, "--auto-update", form.AutoUpdate) ||
      !TakeOnOff(host, *values, "--ended", form.Ended)) {
    return std::nullopt;
  }
  return form;
}

// There is no type, name or run mode here; a field left nullopt means the batch leaves it alone.
std::optional<TaskBatchForm> BatchFormOf(Host& host, const std::vector<std::string>& args,
                                         bool ftpShown) {
  std::optional<Values> values =
      ValuesOf(host, args,
               {"--enabled", "--start-date", "--end-date", "--kaisai", "--courses", "--ftp",
                "--auto-update", "--ended"});
  if (!values || !FtpAllowed(host, *values, ftpShown)) return std::nullopt;

  TaskBatchForm form;
  const std::map<std::string, std::optional<std::string>*> dates = {
      {"--start-date", &form.StartDate}, {"--end-date", &form.EndDate},
      {"--kaisai", &form.KaisaiYMD}};
  for (const auto& [option, field] : dates) {
    if (values->count(option)) *field = values->at(option);
  }
  if (values->count("--courses")) {
    // An empty --courses is accepted and gives an all-false array, which clears the courses of
    // every selected task.
    form.Courses = CoursesOf(host, values->at("--courses"));
    if (!form.Courses) return std::nullopt;
  }
  const std::map<std::string, std::optional<bool>*> flags = {
      {"--enabled", &form.Enabled}, {"--ftp", &form.DoFtp},
      {"--auto-update", &form.AutoUpdate}, {"--ended", &form.Ended}};
  for (const auto& [option, field] : flags) {
    if (!values->count(option)) continue;
    *field = OnOff(host, option, values->at(option));
    if (!*field) return std::nullopt;
  }
  return form;
}
