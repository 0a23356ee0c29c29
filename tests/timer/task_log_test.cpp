// The task log over a fake clock: its time-stamped lines, and the day roll that saves both log
// panes under the previous day's date and clears them, keeping a pane whose file failed.

#include "config/tconfig.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "timer/task_log.h"
#include "util/cp932.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace std::chrono;
using Lines = std::vector<std::string>;

// Starts on log day 2023-08-05 with text in both panes and the clock two seconds before midnight,
// so a line stamped on any later date makes the log roll the day first.
class TaskLogTest : public ::testing::Test {
 protected:
  TaskLogTest() {
    config.LogDay = year{2023} / 8 / 5;
    host.mainPane.appendLine("> 蓄積(RACE) …… OK");
    host.mainPane.appendLine("");
    host.taskPane.appendLine("23:59:50 タスク[0] 夜のセット実行");
  }
  // Reads a file of the log save folder by name, joined with "/".
  std::string SavedFile(const std::string& name) { return ReadAll(config.LogSaveDir + "/" + name); }

  TempDir dir;
  RecordingHost host;
  TConfig config{host, dir.path()};
  TaskTime now = MakeTaskTime(year{2023} / 8 / 5, 23, 59, 58);
  // The lambda returns the member `now`, so assigning `now` before AddTaskLog moves the clock the
  // log stamps with and compares against LogDay.
  TTaskLog log{host, config, [this] { return now; }};
};

TEST_F(TaskLogTest, LinesCarryTheTimeOfDayBetweenTheirEmptyLines) {
  // With 1 and 2 the pane gains one empty line before the stamped line and two after it, as the
  // expected lines show.
  log.AddTaskLog("所要時間 = 3分5秒", 1, 2);
  EXPECT_EQ(host.taskPane.lines(),
            (Lines{"23:59:50 タスク[0] 夜のセット実行", "", "23:59:58 所要時間 = 3分5秒", "", ""}));
  EXPECT_EQ(host.mainPane.lineCount(), 2);
  // Same day as LogDay, so nothing is saved.
  EXPECT_TRUE(std::filesystem::is_empty(config.LogSaveDir));
}

TEST_F(TaskLogTest, FirstLineOfANewDaySavesBothPanesUnderThePreviousDay) {
  // Past midnight while LogDay still holds 8/5, so the roll runs before the line is added.
  now = MakeTaskTime(year{2023} / 8 / 6, 0, 0, 9);
  log.AddTaskLog("タスク[1] 朝のオッズ実行", 0, 0);

  // Saved in CP932 with CRLF after every line, the empty line included.
  EXPECT_EQ(SavedFile("Log_20230805.txt"), Sjis("> 蓄積(RACE) …… OK\r\n\r\n"));
  EXPECT_EQ(SavedFile("AutoTaskLog_20230805.txt"), Sjis("23:59:50 タスク[0] 夜のセット実行\r\n"));
  EXPECT_EQ(host.mainPane.lineCount(), 0);
  EXPECT_EQ(host.taskPane.lines(), (Lines{"00:00:09 タスク[1] 朝のオッズ実行"}));
  EXPECT_EQ(config.LogDay, year{2023} / 8 / 6);
}

TEST_F(TaskLogTest, PaneWhoseFileCannotBeWrittenKeepsItsText) {
  std::filesystem::create_directories(config.LogSaveDir + "/Log_20230805.txt");  // in the way
  // Two days on, yet both files are still named after LogDay, not after the day before `now`.
  now = MakeTaskTime(year{2023} / 8 / 7, 6, 0, 0);
  log.AddTaskLog("タスク[1] 朝のオッズ実行", 0, 0);

  EXPECT_EQ(host.mainPane.lines(), (Lines{"> 蓄積(RACE) …… OK", ""}));
  EXPECT_EQ(SavedFile("AutoTaskLog_20230805.txt"), Sjis("23:59:50 タスク[0] 夜のセット実行\r\n"));
  // The failure line is stamped with the new time and comes before the line that set off the roll.
  EXPECT_EQ(host.taskPane.lines(),
            (Lines{"06:00:00 !! ログを保存できませんでした． " + config.LogSaveDir +
                       "/Log_20230805.txt",
                   "06:00:00 タスク[1] 朝のオッズ実行"}));
  EXPECT_EQ(config.LogDay, year{2023} / 8 / 7);
}

}  // namespace
