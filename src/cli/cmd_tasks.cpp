// tasks list: the timer tasks as the task list shows them, a header line and one tab-separated
// line per task. tasks run N: the timer page's manual run of task N ("タスク手動実行").
// tasks add|edit N|copy N|delete N|batch N,M…: the task list's buttons, with the options in
// place of the editors' controls, the same checks and warnings; the list is printed after.

#include "cli/cli_core.h"
#include "cli/task_options.h"
#include "timer/task_controller.h"
#include "timer/task_list_row.h"
#include "util/command_options.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <iostream>

namespace {

const std::string kUsage =
    std::string("使い方: ostravel-cli tasks list | run N | add ") + kTaskEditOptions +
    " | edit N … | copy N … | delete N | batch N,M… " + kTaskBatchOptions;

template <typename Cells>
void PrintRow(const Cells& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) std::cout << (i > 0 ? "\t" : "") << cells[i];
  std::cout << '\n';
}

void PrintTasks(const TTaskController& tasks) {
  PrintRow(kTaskListHeaders);
  for (int slot = 0; slot < tasks.TaskCount(); ++slot) {
    PrintRow(TaskListCells(tasks.TaskSlots[static_cast<std::size_t>(slot)], slot + 1));
  }
}

int ListTasks(CliContext& context) {
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  PrintTasks(core->Tasks());
  return kResultOk;
}

int RunTask(CliContext& context, const std::string& number) {
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  RunOutcome outcome = core->RunTaskManually(number);
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

// The task list's change on the command line: `change` edits the rows of the tasks (and says
// false after a refusal it has shown); they are then sorted, stored and printed.
template <typename Change>
int ChangeTasks(CliContext& context, Change change) {
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  if (!core->MayEditTasks()) return kExitRefused;
  TTaskController& tasks = core->Tasks();
  std::vector<TaskGridRow> rows = TaskGridRowsOf(tasks);
  if (!change(tasks, rows, core->Config().FtpEnabled)) return kExitRefused;
  SortTaskRows(rows);
  switch (ReplaceTasksByRows(tasks, rows)) {
    case TTaskController::Replaced::LineFailed:
      context.host.error("タスクの同期・保存時にエラーが発生しました");
      return kResultFailed;
    case TTaskController::Replaced::SaveFailed:
      return kResultFailed;  // reported by the controller
    case TTaskController::Replaced::Saved:
      break;
  }
  PrintTasks(tasks);
  return CloseCliCore(*core) ? kResultOk : kResultFailed;
}

// Task number `text` (1 to the number of tasks) as a 0-based row, or nullopt after a warning.
std::optional<int> RowOf(Host& host, const TTaskController& tasks, const std::string& text) {
  std::optional<int> number = ParseInteger(text);
  if (!number || *number < 1 || *number > tasks.TaskCount()) {
    host.warn("タスク番号が不正です（1～" + std::to_string(tasks.TaskCount()) + "）");
    return std::nullopt;
  }
  return *number - 1;
}

bool RoomForOneMore(Host& host, const std::vector<TaskGridRow>& rows) {
  if (rows.size() < static_cast<std::size_t>(kTaskSlots)) return true;
  host.warn("登録可能な件数を超えました");
  return false;
}

// The editor's OK on `task`, from `form` changed by the options; false after a refusal.
bool EditTask(Host& host, TTimerTask& task, const TaskForm& form,
              const std::vector<std::string>& options, bool ftpShown) {
  std::optional<TaskForm> edited = EditedTaskForm(host, form, options, ftpShown);
  if (!edited) return false;
  if (std::optional<TaskFormRefusal> refusal = CheckTaskForm(*edited)) {
    host.warn(refusal->message);
    return false;
  }
  ApplyTaskForm(*edited, task);
  return true;
}

int AddTask(CliContext& context, const std::vector<std::string>& options) {
  return ChangeTasks(context, [&](TTaskController&, std::vector<TaskGridRow>& rows, bool ftp) {
    if (!RoomForOneMore(context.host, rows)) return false;
    TTimerTask task;
    if (!EditTask(context.host, task, TaskForm{}, options, ftp)) return false;
    rows.push_back(TaskGridRowOf(task, static_cast<int>(rows.size()) + 1));
    return true;
  });
}

// edit N and copy N: the editor opened on task N; edit rewrites its row, copy adds one.
int EditOrCopyTask(CliContext& context, const std::string& number,
                   const std::vector<std::string>& options, bool copy) {
  return ChangeTasks(context, [&](TTaskController& tasks, std::vector<TaskGridRow>& rows,
                                  bool ftp) {
    std::optional<int> row = RowOf(context.host, tasks, number);
    if (!row || (copy && !RoomForOneMore(context.host, rows))) return false;
    TTimerTask task = tasks.TaskSlots[static_cast<std::size_t>(*row)];
    if (!EditTask(context.host, task, TaskFormOf(task), options, ftp)) return false;
    if (copy) {
      rows.push_back(TaskGridRowOf(task, static_cast<int>(rows.size()) + 1));
    } else {
      rows[static_cast<std::size_t>(*row)] = TaskGridRowOf(task, *row + 1);
    }
    return true;
  });
}

int DeleteTask(CliContext& context, const std::string& number) {
  return ChangeTasks(context, [&](TTaskController& tasks, std::vector<TaskGridRow>& rows, bool) {
    std::optional<int> row = RowOf(context.host, tasks, number);
    if (!row) return false;
    rows.erase(rows.begin() + *row);
    return true;
  });
}

int BatchTasks(CliContext& context, const std::string& numbers,
               const std::vector<std::string>& options) {
  return ChangeTasks(context, [&](TTaskController& tasks, std::vector<TaskGridRow>& rows,
                                  bool ftp) {
    std::optional<std::set<int>> named = ParseNumberList(numbers, tasks.TaskCount());
    if (!named && tasks.TaskCount() > 0) {
      context.host.warn("タスク番号を 1,3 や 2-5 のように指定して下さい（1～" +
                        std::to_string(tasks.TaskCount()) + "）");
      return false;
    }
    std::vector<int> selected;
    if (named) {
      for (int number : *named) selected.push_back(number - 1);
    }
    if (std::optional<std::string> refusal = BatchSelectionRefusal(tasks, selected)) {
      context.host.warn(*refusal);
      return false;
    }
    std::optional<TaskBatchForm> form = BatchFormOf(context.host, options, ftp);
    if (!form) return false;
    if (std::optional<TaskBatchRefusal> refusal = CheckTaskBatch(*form)) {
      context.host.warn(refusal->message);
      return false;
    }
    for (int row : selected) {
      TTimerTask task = tasks.TaskSlots[static_cast<std::size_t>(row)];
      ApplyTaskBatch(*form, task);
      rows[static_cast<std::size_t>(row)] = TaskGridRowOf(task, row + 1);
    }
    return true;
  });
}

int RunTasks(CliContext& context, const std::vector<std::string>& args) {
  const std::string command = args.empty() ? "" : args[0];
  const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
  const std::vector<std::string> afterNumber(rest.begin() + (rest.empty() ? 0 : 1), rest.end());
  if (command == "list" && rest.empty()) return ListTasks(context);
  if (command == "run" && rest.size() == 1) return RunTask(context, rest[0]);
  if (command == "add") return AddTask(context, rest);
  if (command == "edit" && !rest.empty()) return EditOrCopyTask(context, rest[0], afterNumber, false);
  if (command == "copy" && !rest.empty()) return EditOrCopyTask(context, rest[0], afterNumber, true);
  if (command == "delete" && rest.size() == 1) return DeleteTask(context, rest[0]);
  if (command == "batch" && !rest.empty()) return BatchTasks(context, rest[0], afterNumber);
  context.host.warn(kUsage);
  return kExitRefused;
}

}  // namespace

REGISTER_CLI_COMMAND(tasks, "tasks", "list | run N | add|edit N|copy N|delete N|batch N,M …",
                     "list: タイマーのタスクを一覧表示する\n"
                     "      run N: タスク N を1回実行する（タスク手動実行と同じ）\n"
                     "      add、edit N、copy N、delete N、batch N,M…: タスクの登録・編集・複写・\n"
                     "      削除・一括設定（タスク登録・編集と同じ確認を行います）",
                     RunTasks);
