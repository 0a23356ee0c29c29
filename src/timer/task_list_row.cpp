/*
 * Turns a task into the task list's column texts and a grid row that also carries the task's file
 * line in a hidden column. Rows are built with TaskGridRowsOf, may be sorted or reordered, and go
 * back through ReplaceTasksByRows. Only the hidden lines are read back, so the visible cells never
 * change a task.
 */
#include "timer/task_list_row.h"

#include "timer/timer_task.h"
#include "util/cp932.h"

#include <algorithm>

namespace {

const char* OnOff(bool on) { return on ? "有効" : "----"; }

// "yyyy/mm/dd hh:nn".
std::string ListTime(TaskTime time) {
  std::string text = FormatMinuteText(time);
  // The positions assume the twelve-character text of a four-digit year.
  return text.substr(0, 4) + "/" + text.substr(4, 2) + "/" + text.substr(6, 2) + " " +
         text.substr(8, 2) + ":" + text.substr(10, 2);
}

std::string CourseNames(const TTimerTask& task) {
  std::string names;
  // Course numbers count from 1 for CourseName, while the array index is c - 1. For example, with
  // Courses[0] and Courses[2] set, the cell is CourseName(1) + "," + CourseName(3).
  for (int c = 1; c <= kTaskCourses; ++c) {
    if (!task.Courses[static_cast<std::size_t>(c - 1)]) continue;
    if (!names.empty()) names += ",";
    names += CourseName(c);
  }
  return names;
}

}  // namespace

std::array<std::string, kTaskListColumns> TaskListCells(const TTimerTask& task, int number) {
  bool realtime = task.IsRealtime();
  bool repeats = task.Repeats();
  // Computed for every task but used only by real-time rows, as "mm/dd" from characters 4-5 and
  // 6-7.
  std::string date = FormatDayText(task.KaisaiDate);
  return {std::to_string(number),
          OnOff(task.Enabled),
          task.TaskName,
          realtime ? "速報" : "セット(" + std::to_string(task.TaskType) + ")",
          repeats ? "繰返し" : "1回",
          ListTime(task.StartAt),
          repeats ? ListTime(task.EndAt) : "",
          repeats ? std::to_string(task.SpanMinutes) : "",
          realtime ? task.DataSpec : "",
          realtime ? date.substr(4, 2) + "/" + date.substr(6, 2) : "",
          realtime ? CourseNames(task) : "",
          OnOff(task.DoFtp),
          task.LastRun == kZeroTaskTime ? "" : ListTime(task.LastRun),
          OnOff(task.AutoUpdate),
          task.Ended ? "■" : "--"};
}

TaskGridRow TaskGridRowOf(const TTimerTask& task, int number) {
  std::array<std::string, kTaskListColumns> cells = TaskListCells(task, number);
  TaskGridRow row;
  std::move(cells.begin(), cells.end(), row.begin());
  // This hidden line is the only cell ReplaceTasksByRows reads.
  row[kTaskLineColumn] = task.FormatTaskLine();
  return row;
}

void SortTaskRows(std::vector<TaskGridRow>& rows) {
  constexpr int kEnabled = 1;
  // These are indices into the cells, so changing the column order in TaskListCells requires
  // changing them too.
  constexpr int kAscending[] = {2, 5, 3, 8};  // name, start, type, data kind
  auto key = [](const TaskGridRow& row, int column) {
    // Each comparison converts both texts again. "yyyy/mm/dd hh:nn" starts compare as text in time
    // order.
    return Cp932FromUtf8Lossy(row[static_cast<std::size_t>(column)]);
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const TaskGridRow& a, const TaskGridRow& b) {
    // Column 1 compares in descending order; the other key columns then compare ascending until
    // one differs.
    if (int order = key(a, kEnabled).compare(key(b, kEnabled)); order != 0) return order > 0;
    for (int column : kAscending) {
      if (int order = key(a, column).compare(key(b, column)); order != 0) return order < 0;
    }
    return false;
  });
}

std::vector<TaskGridRow> TaskGridRowsOf(const TTaskController& tasks) {
  std::vector<TaskGridRow> rows;
  for (int slot = 0; slot < tasks.TaskCount(); ++slot) {
    // Rows are numbered from 1 in slot order, matching the number a manual run asks for.
    rows.push_back(TaskGridRowOf(tasks.TaskSlots[static_cast<std::size_t>(slot)], slot + 1));
  }
  return rows;
}

TTaskController::Replaced ReplaceTasksByRows(TTaskController& tasks,
                                             const std::vector<TaskGridRow>& rows) {
  std::vector<std::string> lines;
  for (const TaskGridRow& row : rows) lines.push_back(row[kTaskLineColumn]);
  return tasks.ReplaceTasks(lines);
}

std::optional<std::string> BatchSelectionRefusal(const TTaskController& tasks,
                                                 const std::vector<int>& selected) {
  // The checks run in this order, so a single set task selected gets the set-task message, not the
  // count message.
  if (tasks.TaskCount() == 0) return "有効な行がありません";
  for (int row : selected) {
    // at() throws for a row outside the 256 slots; a row past TaskCount reads a free slot.
    if (!tasks.TaskSlots.at(static_cast<std::size_t>(row)).IsRealtime()) {
      return "速報データ以外のタスクが選択されています";
    }
  }
  if (selected.size() < 2) return "有効な行が複数選択されていません";
  return std::nullopt;
}
