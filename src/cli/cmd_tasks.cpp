// tasks list: the timer tasks as the task list shows them, a header line and one tab-separated
// line per task. tasks run N: the timer page's manual run of task N ("タスク手動実行").

#include "cli/cli_core.h"
#include "timer/task_controller.h"
#include "timer/task_list_row.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <iostream>

namespace {

constexpr const char* kUsage = "usage: tasks list | tasks run N";

template <typename Cells>
void PrintRow(const Cells& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) std::cout << (i > 0 ? "\t" : "") << cells[i];
  std::cout << '\n';
}

int ListTasks(CliContext& context) {
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  const TTaskController& tasks = core->Tasks();
  PrintRow(kTaskListHeaders);
  for (int slot = 0; slot < tasks.TaskCount(); ++slot) {
    PrintRow(TaskListCells(tasks.TaskSlots[static_cast<std::size_t>(slot)], slot + 1));
  }
  return kResultOk;
}

int RunTask(CliContext& context, const std::string& number) {
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  RunOutcome outcome = core->RunTaskManually(number);
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

int RunTasks(CliContext& context, const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "list") return ListTasks(context);
  if (args.size() == 2 && args[0] == "run") return RunTask(context, args[1]);
  context.host.warn(kUsage);
  return kExitRefused;
}

}  // namespace

REGISTER_CLI_COMMAND(tasks, "tasks", "list | run N",
                     "list the timer tasks, or run task N once as the timer page's manual run "
                     "does",
                     RunTasks);
