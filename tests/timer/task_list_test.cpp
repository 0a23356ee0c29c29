// The task list's rows without the window: the hidden line column, the sort order, and the
// controller rebuilt from the rows' lines with the file following it.

#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "timer/task_controller.h"
#include "timer/task_list_row.h"
#include "util/cp932.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

namespace {

// A once set task of set 1; `enabled`, `name` and the start "yyyymmddhhnn" as given.
TTimerTask Task(bool enabled, const std::string& name, const std::string& start) {
  // The task is made by parsing a line of type 1, mode 1, with end and race fields cleared. Names
  // are used as given, so a name containing a comma would split the line.
  TTimerTask task;
  task.ParseTaskLine("TASK," + std::string(enabled ? "1" : "0") + "," + name + ",1,1," + start +
                     ",189912300000,0,,18991230,0,0,0,0,0,0,0,0,0,0,0,,0,0,,,,,");
  return task;
}

std::vector<std::string> Names(const std::vector<TaskGridRow>& rows) {
  std::vector<std::string> names;
  // Column 2 holds the task name.
  for (const TaskGridRow& row : rows) names.push_back(row[2]);
  return names;
}

TEST(TaskListRows, HiddenColumnHoldsTheTaskLine) {
  TTimerTask task = Task(true, "朝", "202308050900");
  // The second argument is shown as text in column 0, and column 3 shows type 1 as セット(1).
  TaskGridRow row = TaskGridRowOf(task, 7);
  EXPECT_EQ(row[0], "7");
  EXPECT_EQ(row[3], "セット(1)");
  EXPECT_EQ(row[kTaskLineColumn], task.FormatTaskLine());
}

TEST(TaskListRows, SortEnabledFirstThenNameStartTypeAndDataKind) {
  TTimerTask realtime = Task(true, "b", "202308050900");
  realtime.TaskType = 0;
  realtime.DataSpec = "0B30";
  TTimerTask realtime12 = realtime;
  realtime12.DataSpec = "0B12";
  std::vector<TTimerTask> tasks = {
      Task(false, "a", "202308050900"),  // disabled sorts last whatever its name
      realtime,
      Task(true, "b", "202308051000"),
      Task(true, "b", "202308050900"),  // set task: "セット(1)" before "速報"
      realtime12,
      Task(true, "いろは", "202308050900"),  // kana after ASCII letters
      Task(true, "a", "202308060000"),
  };
  std::vector<TaskGridRow> rows;
  for (const TTimerTask& task : tasks) {
    rows.push_back(TaskGridRowOf(task, static_cast<int>(rows.size()) + 1));
  }
  SortTaskRows(rows);
  std::vector<std::string> numbers;
  for (const TaskGridRow& row : rows) numbers.push_back(row[0]);
  // Row numbers are the tasks' 1-based places in the vector. Disabled rows sort last, and among
  // enabled rows the order is by name (ASCII before kana), then start, then type (the set row
  // before the realtime ones), then data kind (0B12 before 0B30).
  EXPECT_EQ(numbers, (std::vector<std::string>{"7", "4", "5", "2", "3", "6", "1"}));
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"a", "b", "b", "b", "b", "いろは", "a"}));
}

class TaskReplaceTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir.file(kTaskFileName); }

  TempDir dir;
  RecordingHost host;
  TTaskController tasks{host, dir.path()};
};

TEST_F(TaskReplaceTest, SlotsAndFileFollowTheLines) {
  tasks.AddTask(Task(true, "old", "202308050900"));
  std::vector<std::string> lines = {Task(true, "新", "202308050900").FormatTaskLine(),
                                    Task(false, "b", "202308051000").FormatTaskLine()};
  // ReplaceTasks parses every line, refills the slots in that order and saves, so the earlier task
  // is gone from both slots and file.
  EXPECT_EQ(tasks.ReplaceTasks(lines), TTaskController::Replaced::Saved);
  EXPECT_EQ(tasks.TaskCount(), 2);
  EXPECT_EQ(tasks.TaskSlots[0].TaskName, "新");
  EXPECT_EQ(ReadAll(Path()), Sjis(lines[0] + "\r\n" + lines[1] + "\r\n"));

  // An empty list empties the slots and saves an empty file.
  EXPECT_EQ(tasks.ReplaceTasks({}), TTaskController::Replaced::Saved);
  EXPECT_EQ(tasks.TaskCount(), 0);
  EXPECT_EQ(ReadAll(Path()), "") << "deleting the last task empties the file";
}

TEST_F(TaskReplaceTest, ABadLineOrTooManyChangeNothing) {
  std::string good = Task(true, "a", "202308050900").FormatTaskLine();
  ASSERT_EQ(tasks.ReplaceTasks({good}), TTaskController::Replaced::Saved);
  std::string file = ReadAll(Path());

  // A line that fails to parse, or 257 lines, returns LineFailed, and both the slots and the file
  // stay as they were.
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{good, "TASK,1,broken"}, std::vector<std::string>(257, good)}) {
    EXPECT_EQ(tasks.ReplaceTasks(lines), TTaskController::Replaced::LineFailed);
    EXPECT_EQ(tasks.TaskCount(), 1);
    EXPECT_EQ(tasks.TaskSlots[0].TaskName, "a");
    EXPECT_TRUE(tasks.TaskSlots[1].IsFree());
    EXPECT_EQ(ReadAll(Path()), file);
  }
  // Exactly 256 lines, the slot count, are accepted.
  EXPECT_EQ(tasks.ReplaceTasks(std::vector<std::string>(256, good)),
            TTaskController::Replaced::Saved);
  EXPECT_EQ(tasks.TaskCount(), 256);
}

}  // namespace
