#pragma once
// A task as the task list shows it: one text per column, "No" to "終了", and the list's row,
// which adds a hidden column with the task's file line (the list's working copy of the task).

#include "timer/task_controller.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class TTimerTask;

constexpr int kTaskListColumns = 15;

inline constexpr std::array<const char*, kTaskListColumns> kTaskListHeaders = {
    "No", "有効", "タスク名", "タスクタイプ", "回数", "開始日時", "終了日時", "間隔",
    "ﾃﾞｰﾀ種別", "開催日", "競馬場", "FTP", "前回実行", "自動更新", "終了"};

// `number` is the row number, counted from 1.
std::array<std::string, kTaskListColumns> TaskListCells(const TTimerTask& task, int number);

constexpr int kTaskLineColumn = kTaskListColumns;  // hidden
constexpr int kTaskGridColumns = kTaskListColumns + 1;
using TaskGridRow = std::array<std::string, kTaskGridColumns>;

TaskGridRow TaskGridRowOf(const TTimerTask& task, int number);

// Enabled tasks first, then by name, start, task type and data kind; texts compared as the
// task file holds them (code page 932), rows that compare equal keep their order.
void SortTaskRows(std::vector<TaskGridRow>& rows);

// The rows of every slot in use, numbered from 1, so that no task is dropped by the next rebuild.
std::vector<TaskGridRow> TaskGridRowsOf(const TTaskController& tasks);

// The controller rebuilt from the rows' hidden lines, in their order, and saved.
TTaskController::Replaced ReplaceTasksByRows(TTaskController& tasks,
                                             const std::vector<TaskGridRow>& rows);

// Why the batch editor may not work on the selected rows (0-based slots), or nullopt: no task
// at all, a set task among them, fewer than two.
std::optional<std::string> BatchSelectionRefusal(const TTaskController& tasks,
                                                 const std::vector<int>& selected);
