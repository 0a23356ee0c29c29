#pragma once
// A task as the task list shows it: one text per column, "No" to "終了" (the hidden column with
// the task's file line is FormatTaskLine).

#include <array>
#include <string>

class TTimerTask;

constexpr int kTaskListColumns = 15;

inline constexpr std::array<const char*, kTaskListColumns> kTaskListHeaders = {
    "No", "有効", "タスク名", "タスクタイプ", "回数", "開始日時", "終了日時", "間隔",
    "ﾃﾞｰﾀ種別", "開催日", "競馬場", "FTP", "前回実行", "自動更新", "終了"};

// `number` is the row number, counted from 1.
std::array<std::string, kTaskListColumns> TaskListCells(const TTimerTask& task, int number);
