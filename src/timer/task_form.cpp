/*
 * Carries a task between its stored form and the editor's text fields, and checks those fields.
 * TaskFormOf splits the stored moments into date and time text for editing. CheckTaskForm returns
 * the first failed check in a fixed order. ApplyTaskForm dereferences the parsed values without
 * testing them, so it relies on a form that CheckTaskForm has accepted.
 */
#include "timer/task_form.h"

#include "util/cp932.h"
#include "util/integer_text.h"

#include <algorithm>

namespace {

constexpr int kMinSpan = 1;
constexpr int kMaxSpan = 60;

// Every byte up to a space counts as blank, control characters included. UTF-8 lead and
// continuation bytes are at least 0x80, so a name of only full-width spaces is not blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
// Tab counts as a control character, so a name containing one is refused.
bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }

// Blank once blanks and control characters are trimmed, as the name check has always trimmed.
bool IsBlankText(const std::string& text) { return std::all_of(text.begin(), text.end(), IsBlank); }

// A line break would split the task's line, and a character outside code page 932 would fail
// every later save of the task file.
bool IsStorableName(const std::string& name) {
  // The cheap control-character scan runs before the whole name is converted.
  return std::none_of(name.begin(), name.end(), IsControl) && Cp932FromUtf8(name).ok;
}

// Real-time data kinds are four half-width capitals and digits ("0B30").
bool IsDataSpec(const std::string& text) {
  // Lower case is refused: "0b30" fails and "0B30" passes.
  return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
         });
}

// Odds and vote data kinds are asked for course by course.
bool NeedsCourses(const std::string& dataSpec) {
  // Only kinds with these two prefixes require a course; other four-character kinds pass with no
  // course chosen.
  return dataSpec.starts_with("0B3") || dataSpec.starts_with("0B2");
}

bool IsSpan(const std::string& text) {
  std::optional<int> span = ParseInteger(text);
  // Both ends are inclusive: "1" and "60" pass, "0" and "61" fail.
  return span && *span >= kMinSpan && *span <= kMaxSpan;
}

TaskTime FormTime(const std::string& date, const std::string& clock) {
  // Both parses are dereferenced unchecked, so the fields must already have passed ParseDateField
  // and ParseClockField. A time of "0930" adds 9 hours 30 minutes to the day's midnight.
  return std::chrono::local_days{*ParseDateField(date)} + *ParseClockField(clock);
}

}  // namespace

TaskForm TaskFormOf(const TTimerTask& task) {
  TaskForm form;
  form.TaskName = task.TaskName;
  form.TaskType = task.TaskType;
  // A repeating task opens as mode 0 and any other task as mode 1, matching TaskForm::Repeats.
  form.ExecMode = task.Repeats() ? 0 : 1;
  std::string start = FormatMinuteText(task.StartAt);
  // FormatMinuteText gives twelve characters for a four-digit year: the first eight are the date
  // and the next four are the time.
  form.StartDate = start.substr(0, 8);
  form.StartTime = start.substr(8, 4);
  if (task.Repeats()) {
    std::string end = FormatMinuteText(task.EndAt);
    form.EndDate = end.substr(0, 8);
    form.EndTime = end.substr(8, 4);
    form.ExecSpan = std::to_string(task.SpanMinutes);
  }
  if (task.IsRealtime()) {
    form.DataSpec = task.DataSpec;
    form.KaisaiYMD = FormatDayText(task.KaisaiDate);
    form.Courses = task.Courses;
  }
  form.DoFtp = task.DoFtp;
  form.Enabled = task.Enabled;
  form.AutoUpdate = task.AutoUpdate;
  form.Ended = task.Ended;
  return form;
}

std::optional<TaskFormRefusal> CheckTaskForm(const TaskForm& form) {
  using F = TaskFormField;
  // The blank check comes first, so a name of only spaces gets the "not entered" refusal, while a
  // tab inside a real name fails the next check.
  if (IsBlankText(form.TaskName)) return TaskFormRefusal{F::TaskName, "タスク名が未入力です"};
  if (!IsStorableName(form.TaskName)) {
    return TaskFormRefusal{F::TaskName, "タスク名に使用できない文字が含まれています"};
  }
  if (!ParseDateField(form.StartDate)) {
    return TaskFormRefusal{F::StartDate, "開始日付の値が不正です"};
  }
  if (!ParseClockField(form.StartTime)) {
    return TaskFormRefusal{F::StartTime, "開始時刻の値が不正です"};
  }
  // End and interval are checked only for repeat tasks; a once task passes whatever those fields
  // hold, and ApplyTaskForm ignores them.
  if (form.Repeats()) {
    if (!ParseDateField(form.EndDate)) return TaskFormRefusal{F::EndDate, "終了日付の値が不正です"};
    if (!ParseClockField(form.EndTime)) {
      return TaskFormRefusal{F::EndTime, "終了時刻の値が不正です"};
    }
    if (!IsSpan(form.ExecSpan)) return TaskFormRefusal{F::ExecSpan, "1～60の整数を入力して下さい"};
  }
  if (form.IsRealtime()) {
    if (!IsDataSpec(form.DataSpec)) {
      return TaskFormRefusal{F::DataSpec, "データ種別の値が不正です"};
    }
    if (!ParseDateField(form.KaisaiYMD)) {
      return TaskFormRefusal{F::KaisaiYMD, "対象開催日の値が不正です"};
    }
    // Courses are counted for every real-time form but required only for the kinds NeedsCourses
    // accepts.
    bool anyCourse = std::find(form.Courses.begin(), form.Courses.end(), true) !=
                     form.Courses.end();
    if (NeedsCourses(form.DataSpec) && !anyCourse) {
      return TaskFormRefusal{F::Courses, "競馬場の指定が必要です"};
    }
  }
  return std::nullopt;
}

void ApplyTaskForm(const TaskForm& form, TTimerTask& task) {
  task.RecordTag = kTaskRecordTag;
  task.Enabled = form.Enabled;
  task.TaskName = form.TaskName;
  task.TaskType = form.TaskType;
  task.ExecMode = form.ExecMode;
  task.StartAt = FormTime(form.StartDate, form.StartTime);
  task.EndAt = form.Repeats() ? FormTime(form.EndDate, form.EndTime) : kZeroTaskTime;
  // After CheckTaskForm the interval is 1 to 60, so it fits the 16-bit field.
  task.SpanMinutes = form.Repeats() ? static_cast<std::uint16_t>(*ParseInteger(form.ExecSpan)) : 0;
  task.DataSpec = form.IsRealtime() ? form.DataSpec : std::string();
  task.KaisaiDate = form.IsRealtime() ? *ParseDateField(form.KaisaiYMD) : kZeroTaskDate;
  // A set task gets all courses cleared rather than keeping the form's ticks.
  task.Courses = form.IsRealtime() ? form.Courses : std::array<bool, kTaskCourses>{};
  task.DoFtp = form.DoFtp;
  task.AutoUpdate = form.AutoUpdate;
  task.Ended = form.Ended;
}
