#pragma once
// What the task editor ("タイマータスクの編集") holds: its fields as the user typed them, the checks
// of its OK button in their order, and the task it makes of them.

#include "timer/timer_task.h"

#include <array>
#include <optional>
#include <string>

struct TaskForm {
  std::string TaskName;
  int TaskType = 0;  // "速報データ取得", "セット(1)" … "セット(8)"
  int ExecMode = 0;  // "繰返実行", "1回実行"
  // Digits only: "yyyymmdd" and "hhnn" without the edits' separators.
  std::string StartDate;
  std::string StartTime;
  std::string EndDate;
  std::string EndTime;
  std::string ExecSpan;
  std::string DataSpec;
  std::string KaisaiYMD;
  std::array<bool, kTaskCourses> Courses{};
  bool DoFtp = false;
  bool Enabled = false;
  bool AutoUpdate = false;
  bool Ended = false;

  bool IsRealtime() const { return TaskType == 0; }
  bool Repeats() const { return ExecMode == 0; }
};

// The field a refusal puts the focus on.
enum class TaskFormField {
  TaskName,
  StartDate,
  StartTime,
  EndDate,
  EndTime,
  ExecSpan,
  DataSpec,
  KaisaiYMD,
  Courses
};

struct TaskFormRefusal {
  TaskFormField field;
  std::string message;

  bool operator==(const TaskFormRefusal&) const = default;
};

// The editor opened on a task: end and interval of repeat tasks, data kind, race date and
// courses of real-time tasks; everything else empty.
TaskForm TaskFormOf(const TTimerTask& task);

// The first check that fails, in the order of the OK button, or nullopt. Dates and times must be
// real ones, not just of the right length; a name must be one the task file can hold.
std::optional<TaskFormRefusal> CheckTaskForm(const TaskForm& form);

// Writes a checked form into `task`: record tag "TASK" and every value the editor shows. A once
// task gets no end and no interval, a set task no data kind, race date or courses; the fields
// the editor does not show (last run, spare fields) stay as they were.
void ApplyTaskForm(const TaskForm& form, TTimerTask& task);
