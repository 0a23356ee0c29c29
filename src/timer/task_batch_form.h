#pragma once
// What the batch editor ("タスク項目一括設定") holds: for each item whose "対象" box is ticked, the
// value to give every selected task; the checks of its OK button; and the change of one task.

#include "timer/timer_task.h"

#include <array>
#include <optional>
#include <string>

// An item is nullopt when its "対象" box is not ticked.
struct TaskBatchForm {
  std::optional<bool> Enabled{};
  std::optional<std::string> StartDate{};  // "yyyymmdd" without the edit's separators
  std::optional<std::string> EndDate{};
  std::optional<std::string> KaisaiYMD{};
  std::optional<std::array<bool, kTaskCourses>> Courses{};
  std::optional<bool> DoFtp{};
  std::optional<bool> AutoUpdate{};
  std::optional<bool> Ended{};
};

enum class TaskBatchField { StartDate, EndDate, KaisaiYMD, Courses };

struct TaskBatchRefusal {
  TaskBatchField field;
  std::string message;

  bool operator==(const TaskBatchRefusal&) const = default;
};

// The first ticked item that fails, or nullopt: a date not of 8 digits, a date of 8 digits that
// is no real date, or the courses ticked as an item without any course.
std::optional<TaskBatchRefusal> CheckTaskBatch(const TaskBatchForm& form);

// Changes only the ticked items of `task`; new start and end dates keep the task's own time of
// day. The form must have passed CheckTaskBatch.
void ApplyTaskBatch(const TaskBatchForm& form, TTimerTask& task);
