// ostravel-cli realtime, run as a separate program on a home whose schedule holds two race days
// of this week (two courses on the first, three on the second) and an emulator store with the
// hand-built race's answers; and realtime convert on files already in the working folder.

#include "rtd_race.h"
#include "support/cli_runner.h"
#include "support/store_fixture.h"
#include "support/temp_dir.h"
#include "support/test_week.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Each test gets its own week, store, home and scratch folder, and the constructor writes the ini
// and the schedule before any command runs.
class RealtimeCommandTest : public ::testing::Test {
 protected:
  RealtimeCommandTest() : week(CurrentTestWeek()) {
    // The ini uses CRLF line endings and sets the test week's KijunYobi with hour and minute at 0.
    WriteAll(home.file("ostravel.ini"),
             "[AUTODATE]\r\nKijunYobi=" + std::to_string(week.kijunYobi) +
                 "\r\nKijunHH=0\r\nKijunNN=0\r\n");
    // --courses numbers index these lists, so course 3 exists only on day 2, where it is course
    // code 10.
    WriteTestSchedule(home.path(), {{week.day1, {"05", "09"}}, {week.day2, {"05", "09", "10"}}});
  }

  // No --yes is added by default; the tests pass it where a question may be asked.
  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path(), "--store", store.storeDir});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }
  std::string output(const std::string& name) const { return home.file("Data/" + name); }

  TestWeek week;
  StoreFixture store;
  TempDir home;
  TempDir scratch;
};

TEST_F(RealtimeCommandTest, RunsThePagesWorkForTheChosenDayCoursesAndRaces) {
  // Course 3 of the second day is Kokura (10).
  const std::string key = week.day2 + "1003";
  // The odds answers are keyed by day 2, course 10 and race 03, matching --courses 3 --races 3
  // below.
  store.AddRealtime("0B30", key, {RtdO1("4", "14"), RtdO2("4", "14")});
  store.AddRealtime("0B12", week.day2, {RtdHr()});

  CliRun old = run({"--yes", "realtime", "--day", "2", "--old", "--odds", "--courses", "3",
                    "--races", "3", "--payouts"});
  ASSERT_EQ(old.status, 0) << old.err;
  const std::string logged =
      "《 旧RTD変換 》\n\n> 必要ファイルのダウンロード\n\n> 速報オッズ（全賭式）(0B30)\n> " + key +
      " …… OK\n\n> 変換処理\n\n> 必要ファイルのダウンロード\n\n> 速報レース情報(0B12)\n> " +
      week.day2 + " …… OK\n\n> 変換処理\n\n> 速報払戻金出力\n\n> 速報オッズ出力 = 1ファイル\n"
      "> 速報払戻金出力 = 1ファイル\n\n> 処理終了\n  ﾀﾞｳﾝﾛｰﾄﾞ : ";
  EXPECT_EQ(old.out.substr(0, logged.size()), logged);
  // The odds file holds 8343 bytes, and the payout file holds the expected payout followed by
  // CRLF.
  EXPECT_EQ(ReadAll(output("oo23523b.rtd")).size(), 8343u);
  EXPECT_EQ(ReadAll(output("pp23523b.rtd")), ExpectedRtdPayout() + "\r\n");

  // All courses of the first day, races 1 to 3: six requests, none answered.
  CliRun jvData = run({"realtime", "--day", "1", "--series2", "--all-courses", "--races", "1-3"});
  // Two courses times races 1 to 3 make six requests, with keys running from day1 0501 to day1
  // 0903.
  ASSERT_EQ(jvData.status, 0) << jvData.err;
  EXPECT_NE(jvData.out.find("《 速報オッズ 》\n\n> ダウンロード\n\n> 時系列オッズ（馬連）(0B42)\n> " +
                            week.day1 + "0501 …… 該当データなし\n"),
            std::string::npos);
  EXPECT_NE(jvData.out.find("> " + week.day1 + "0903 …… 該当データなし\n\n> 時系列（馬連）出力 = "
                            "0ファイル\n\n> 処理終了\n"),
            std::string::npos);
}

TEST_F(RealtimeCommandTest, TheChoiceIsCheckedAsThePageChecksIt) {
  CliRun incomplete = run({"--yes", "realtime", "--day", "1", "--courses", "1", "--races", "11"});
  // A missing data kind is reported as a failed run (status 9, with output), unlike the refusals
  // below (status 2, no output).
  EXPECT_EQ(incomplete.status, 9);
  // The page's words, with the options that tick its boxes.
  EXPECT_NE(incomplete.err.find("データ種別が選択されていません（--odds、--series1、--series2"),
            std::string::npos)
      << incomplete.err;
  EXPECT_NE(incomplete.out.find("*** 正常に取得できませんでした"), std::string::npos);

  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"realtime", "--odds"}, "取得開催日が選択されていません（--day に"},
      {{"realtime", "--day", "3", "--odds"}, "--day には開催日の番号（1～2）を指定して下さい"},
      {{"realtime", "--day", "1", "--odds", "--courses", "3"}, "この開催日に競馬場3はありません"},
      {{"realtime", "--day", "1", "--odds", "--courses", "4"}, "--courses には"},
      {{"realtime", "--day", "1", "--odds", "--races", "0-3"}, "--races には"},
      {{"realtime", "--day", "1", "--races", "12-13"}, "--races には"},
      {{"realtime", "--day", "1", "--courses", "1", "--all-courses"}, "使い方: ostravel-cli realtime"},
      {{"realtime", "--day", "1", "--trio"}, "使い方: ostravel-cli realtime"},
      {{"realtime", "convert", "trio"}, "使い方: ostravel-cli realtime"},
  };
  // Each case must give status 2, nothing on stdout, and its message on stderr.
  for (const Case& c : cases) {
    CliRun refused = run(c.args);
    EXPECT_EQ(refused.status, 2) << c.message;
    EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
    EXPECT_TRUE(refused.out.empty()) << c.message;
  }
}

TEST_F(RealtimeCommandTest, ConvertsTheFilesAlreadyInTheWorkingFolder) {
  fs::create_directories(home.file("Temp"));
  // Two O1 records are joined into one input file.
  WriteAll(home.file("Temp/S_0B41_O1.txt"), RtdO1("1") + RtdO1("3", "14"));
  CliRun converted = run({"--yes", "realtime", "convert", "series1"});
  ASSERT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(converted.out, "\n> 変換処理\n\n> 時系列（単複枠）出力 = 1ファイル\n");
  // The two records become one file of 2 × 394 bytes.
  EXPECT_EQ(ReadAll(output("z123523b.rtd")).size(), 2 * 394u);

  CliRun missing = run({"--yes", "realtime", "convert", "payouts"});
  // No payout file is in Temp: the run fails with status 9 and reports zero files.
  EXPECT_EQ(missing.status, 9);
  EXPECT_EQ(missing.out, "\n> 変換処理\n\n> 速報払戻金出力 = 0ファイル\n");
}

}  // namespace
