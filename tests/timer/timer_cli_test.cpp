// ostravel-cli tasks, timer and ftp, run as a separate program on a fresh home against an
// emulator store and a real FTP server built by the test.

#include "ftp_server.h"
#include "support/cli_runner.h"
#include "support/store_fixture.h"
#include "support/temp_dir.h"
#include "util/cp932.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

// True when `part` occurs anywhere in `text`.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A once task of set 2 due since 2023, and a disabled repeat real-time task.
const std::string kSetTaskLine =
    "TASK,1,夜のセット,2,1,202301010000,189912300000,0,,18991230,"
    "0,0,0,0,0,0,0,0,0,0,0,,0,0,,,,,";
// Real-time task with 0B30 on 8/5, repeating every 30 minutes from 9:00 to 17:00, already run at
// 9:30.
const std::string kRealtimeTaskLine =
    "TASK,0,速報,0,0,202308050900,202308051700,30,0B30,20230805,"
    "0,0,0,0,1,0,0,0,1,0,1,202308050930,0,1,,,,,";

class TimerCliTest : public ::testing::Test {
 protected:
  // Home gets a set definition for set 2 over RACE and a task file in CP932 holding the set task
  // and then the real-time task.
  TimerCliTest() {
    store.AddStored("RACE", "RARA", "20230105", "29991231000000",
                    {Record("RA", "20230105", "ra")});
    WriteAll(home.file("SetDef.dat"), "SetNo=2\r\nSetTitle=race\r\n"
                                      "SetDef=2,RACE,1,1,RA,,,,,,,,,,,,,/\r\n");
    WriteAll(home.file("TimerTask.dat"), Sjis(kSetTaskLine + "\r\n" + kRealtimeTaskLine + "\r\n"));
  }
  // Points OutDir0 at the store's output folder and FromTime2 at 2023; `more` adds further
  // sections such as FTP.
  void WriteSettings(const std::string& more = "") {
    WriteAll(home.file("ostravel.ini"), "[FOLDER]\r\nOutDir0=" + store.outDir +
                                            "\r\n[SET]\r\nFromTime2=20230101000000\r\n" + more);
  }
  // Puts the home, the store and --yes ahead of each command.
  std::vector<std::string> Args(std::vector<std::string> command) {
    command.insert(command.begin(), {"--home", home.path(), "--store", store.storeDir, "--yes"});
    return command;
  }
  CliRun Run(const std::vector<std::string>& command) {
    // Runs the built ostravel-cli binary with the scratch folder.
    return RunCli(OSTRAVEL_CLI, Args(command), scratch.path());
  }
  std::vector<std::string> SavedTaskLines() {
    // A missing file yields an empty list; each line is converted from CP932 to UTF-8 for
    // comparison.
    std::optional<std::vector<std::string>> lines = ReadTextLines(home.file("TimerTask.dat"));
    std::vector<std::string> utf8;
    for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
      utf8.push_back(Utf8FromCp932Lossy(line));
    }
    return utf8;
  }

  StoreFixture store;
  TempDir home;
  TempDir scratch;
};

TEST_F(TimerCliTest, TasksListPrintsTheColumnsOfTheTaskList) {
  WriteSettings();
  CliRun listed = Run({"tasks", "list"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  // Tab-separated columns; unset values stay empty, "----" marks an off flag and "--" a task not
  // ended.
  EXPECT_EQ(listed.out,
            "No\t有効\tタスク名\tタスクタイプ\t回数\t開始日時\t終了日時\t間隔\tﾃﾞｰﾀ種別\t開催日\t"
            "競馬場\tFTP\t前回実行\t自動更新\t終了\n"
            "1\t有効\t夜のセット\tセット(2)\t1回\t2023/01/01 00:00\t\t\t\t\t\t----\t\t----\t--\n"
            "2\t----\t速報\t速報\t繰返し\t2023/08/05 09:00\t2023/08/05 17:00\t30\t0B30\t08/05\t"
            "東京,阪神\t有効\t2023/08/05 09:30\t有効\t--\n");
  // "tasks" without a subcommand exits with status 2.
  EXPECT_EQ(Run({"tasks"}).status, 2);
}

TEST_F(TimerCliTest, TasksAreEditedWithTheListsChecksAndTheFileFollows) {
  WriteSettings();
  const std::vector<std::string> before = SavedTaskLines();
  struct Refused {
    std::vector<std::string> command;
    std::string warning;
  };
  // Each command must exit with 2 and name its warning on standard error.
  const Refused refusals[] = {
      {{"tasks", "add", "--name", "朝", "--start-date", "20231310", "--start-time", "0900"},
       "開始日付の値が不正です"},
      {{"tasks", "add", "--name", " ", "--start-date", "20231210"}, "タスク名が未入力です"},
      {{"tasks", "add", "--name", "朝", "--start-date", "20231210", "--start-time", "0900",
        "--end-date", "20231210", "--end-time", "1700", "--span", "61"},
       "1～60の整数を入力して下さい"},
      {{"tasks", "edit", "1", "--ftp", "on"}, "FTP=ON"},
      {{"tasks", "edit", "3"}, "タスク番号が不正です"},
      {{"tasks", "batch", "1,2", "--ended", "on"}, "速報データ以外のタスクが選択されています"},
      {{"tasks", "batch", "2", "--ended", "on"}, "有効な行が複数選択されていません"},
  };
  for (const Refused& refused : refusals) {
    CliRun run = Run(refused.command);
    EXPECT_EQ(run.status, 2) << refused.warning;
    EXPECT_TRUE(Has(run.err, refused.warning)) << run.err;
  }
  EXPECT_EQ(SavedTaskLines(), before) << "a refusal leaves the file alone";

  // An enabled real-time task sorts before the disabled one and by name before the set task.
  CliRun added = Run({"tasks", "add", "--name", "朝の速報", "--enabled", "on", "--start-date",
                      "20231210", "--start-time", "0900", "--end-date", "20231210",
                      "--end-time", "1700", "--span", "10", "--data-kind", "0B30", "--kaisai",
                      "20231210", "--courses", "5,9"});
  ASSERT_EQ(added.status, 0) << added.err;
  // The new task as written: enabled, repeat, span 10, courses 5 and 9 as the fifth and ninth
  // flags, no LastRun.
  const std::string morning =
      "TASK,1,朝の速報,0,0,202312100900,202312101700,10,0B30,20231210,"
      "0,0,0,0,1,0,0,0,1,0,0,,0,0,,,,,";
  // The new enabled real-time task is written first, ahead of the set task and the disabled one.
  EXPECT_EQ(SavedTaskLines(), (std::vector<std::string>{morning, kSetTaskLine, kRealtimeTaskLine}));
  EXPECT_TRUE(Has(added.out, "1\t有効\t朝の速報\t速報\t繰返し"));

  // A copy renamed and made a once task; then both real-time tasks ended in one batch.
  ASSERT_EQ(Run({"tasks", "copy", "1", "--name", "昼の速報", "--once"}).status, 0);
  ASSERT_EQ(Run({"tasks", "batch", "1,2", "--ended", "on"}).status, 0);
  // The copy sorts first by name, becomes a once task with the placeholder end time and span 0,
  // and both copies carry ended=1.
  EXPECT_EQ(SavedTaskLines(),
            (std::vector<std::string>{
                "TASK,1,昼の速報,0,1,202312100900,189912300000,0,0B30,20231210,"
                "0,0,0,0,1,0,0,0,1,0,0,,1,0,,,,,",
                "TASK,1,朝の速報,0,0,202312100900,202312101700,10,0B30,20231210,"
                "0,0,0,0,1,0,0,0,1,0,0,,1,0,,,,,",
                kSetTaskLine,
                "TASK,0,速報,0,0,202308050900,202308051700,30,0B30,20230805,"
                "0,0,0,0,1,0,0,0,1,0,1,202308050930,0,1,,,,,"}));

  // The set task's type changed to real time needs its kind; then it is deleted.
  CliRun noKind = Run({"tasks", "edit", "3", "--type", "0"});
  // Changing a set task to real time without a data kind is refused with status 2.
  EXPECT_EQ(noKind.status, 2);
  EXPECT_TRUE(Has(noKind.err, "データ種別の値が不正です"));
  ASSERT_EQ(Run({"tasks", "delete", "3"}).status, 0);
  // The set task is removed, leaving three lines.
  EXPECT_EQ(SavedTaskLines().size(), 3u);
  EXPECT_FALSE(Has(ReadAll(home.file("TimerTask.dat")), Sjis("夜のセット")));
}

TEST_F(TimerCliTest, TasksRunIsTheManualRun) {
  WriteSettings();
  for (const char* bad : {"abc", "257"}) {
    // Both bad numbers are refused with status 2 and the same error as the timer screen.
    CliRun refused = Run({"tasks", "run", bad});
    EXPECT_EQ(refused.status, 2) << bad;
    EXPECT_TRUE(Has(refused.err, "番号指定が不正")) << refused.err;
  }

  CliRun ran = Run({"tasks", "run", "1"});
  ASSERT_EQ(ran.status, 0) << ran.err;
  EXPECT_TRUE(Has(ran.out, "> 蓄積(RACE) …… OK\n"));
  // No "実行" line means no task log output.
  EXPECT_FALSE(Has(ran.out, "実行")) << "no task log";
  EXPECT_FALSE(fs::exists(home.file("TimerRecord.ini"))) << "no run marker";
  // Ended, saved on closing; LastRun untouched.
  EXPECT_EQ(SavedTaskLines()[0], "TASK,1,夜のセット,2,1,202301010000,189912300000,0,,18991230,"
                                 "0,0,0,0,0,0,0,0,0,0,0,,1,0,,,,,");
}

TEST_F(TimerCliTest, TimerOnceRunsTheDueTasksWithTheTaskLogInOrder) {
  WriteSettings();
  // A single tick runs the overdue set task only; the real-time task is disabled.
  CliRun ticked = Run({"timer", "--once"});
  ASSERT_EQ(ticked.status, 0) << ticked.err;
  // The task log and the main log share standard output in this order: task start, the stored run,
  // task time, timer time.
  std::regex order(
      "\\d\\d:\\d\\d:\\d\\d タスク\\[0\\] 夜のセット実行\n"
      "> 蓄積\\(RACE\\) …… OK\n"
      "\\d\\d:\\d\\d:\\d\\d 所要時間 = \\d+分\\d+秒\n"
      "\\d\\d:\\d\\d:\\d\\d タイマー所要時間 = \\d+分\\d+秒\n");
  EXPECT_TRUE(std::regex_match(ticked.out, order)) << ticked.out;
  std::vector<std::string> saved = SavedTaskLines();
  ASSERT_EQ(saved.size(), 2u);
  // After the run the set task line carries a 12-digit LastRun and ended=1.
  EXPECT_TRUE(std::regex_match(saved[0], std::regex(".*,0,\\d{12},1,0,,,,,"))) << saved[0];
  EXPECT_EQ(saved[1], kRealtimeTaskLine);
  EXPECT_TRUE(Has(ReadAll(home.file("TimerRecord.ini")), "Status=0\r\n"));
}

TEST_F(TimerCliTest, TimerTicksUntilSignalled) {
  WriteSettings();
  // SIGTERM and the text タイマー所要時間 go to the interrupted runner; exit status 0 is expected
  // afterwards.
  CliRun stopped = RunCliInterrupted(OSTRAVEL_CLI, Args({"timer"}), scratch.path(),
                                     "タイマー所要時間", {SIGTERM});
  EXPECT_EQ(stopped.status, 0) << stopped.out << stopped.err;
  EXPECT_TRUE(Has(stopped.out, " タスク[0] 夜のセット実行\n"));
  EXPECT_TRUE(Has(SavedTaskLines()[0], ",1,0,,,,,")) << "ended and saved on the way out";
}

TEST_F(TimerCliTest, FtpUploadSendsTheRepresentativeFolder) {
  std::string remote = scratch.file("remote");
  fs::create_directories(remote);
  FtpServer server(remote);
  WriteAll(store.Out("a.rtd"), "odds");

  // Wrong password first: exit status 9, the connection error printed, and the local file kept.
  WriteSettings("[FTP]\r\nFtpURL=" + server.address() + "\r\nFtpUserName=" + kFtpUser +
                "\r\nFtpPassword=wrong\r\n");
  CliRun refused = Run({"ftp", "upload"});
  EXPECT_EQ(refused.status, 9);
  EXPECT_TRUE(Has(refused.out, "!! FTPサーバの接続に失敗しました．\n")) << refused.out;
  EXPECT_TRUE(fs::exists(store.Out("a.rtd")));

  WriteSettings("[FTP]\r\nFtpURL=" + server.address() + "\r\nFtpUserName=" + kFtpUser +
                "\r\nFtpPassword=" + kFtpPassword + "\r\n");
  CliRun uploaded = Run({"ftp", "upload"});
  EXPECT_EQ(uploaded.status, 0) << uploaded.out << uploaded.err;
  EXPECT_TRUE(Has(uploaded.out, " FTP転送開始\n"));
  EXPECT_TRUE(Has(uploaded.out, " FTP転送終了\n"));
  EXPECT_EQ(ReadAll(remote + "/a.rtd"), "odds");
  // After a successful upload the file is gone from the output folder.
  EXPECT_FALSE(fs::exists(store.Out("a.rtd")));
}

}  // namespace
