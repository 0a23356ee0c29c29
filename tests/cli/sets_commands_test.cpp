// ostravel-cli set and schedule, run as a separate program on a fresh home against an emulator
// store built by the test.

#include "support/cli_runner.h"
#include "support/store_fixture.h"
#include "support/temp_dir.h"
#include "util/cp932.h"
#include "util/date_text.h"
#include "util/local_time.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

// Substring test used by every expectation on the program's output.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Same setup as the run commands fixture; output files are read from home.file("Data/...")
// directly.
class SetsCommandsTest : public ::testing::Test {
 protected:
  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path(), "--store", store.storeDir});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }

  StoreFixture store;
  TempDir home;
  TempDir scratch;
};

TEST_F(SetsCommandsTest, SetRunsTheSetsKindsAndSavesTheirFromTimes) {
  const std::string ra = Record("RA", "20230105", "ra");
  // The stored entry's timestamp 29991231000000 is the value that a successful run saves as
  // FromTime2.
  store.AddStored("RACE", "RARA", "20230105", "29991231000000",
                  {ra, Record("SE", "20230105", "se")});
  // Set definitions are written in code page 932; set 2 fetches RACE with option 1, record type
  // RA.
  WriteAll(home.file("SetDef.dat"), Sjis("SetNo=2\r\nSetTitle=レース\r\n"
                                         "SetDef=2,RACE,1,1,RA,,,,,,,,,,,,,/\r\n"));

  // Set 0 and a set number that is not a number are refused with exit code 2.
  EXPECT_EQ(run({"set", "0"}).status, 2);
  EXPECT_EQ(run({"set", "two"}).status, 2);
  CliRun fetched = run({"--yes", "set", "2"});
  ASSERT_EQ(fetched.status, 0) << fetched.err;
  EXPECT_TRUE(Has(fetched.out, "《 セット取得 》\n> 蓄積(RACE) …… OK\n\n> 処理終了\n"));
  EXPECT_TRUE(Has(ReadAll(home.file("ostravel.ini")), "FromTime2=29991231000000\r\n"));
  EXPECT_TRUE(Has(ReadAll(home.file("SetDef.dat")), Sjis("SetNo=2\r\nSetTitle=レース\r\n")))
      << "the sets are saved on closing, as the window does";
}

TEST_F(SetsCommandsTest, SetDefinitionsNotReadWholeFailTheSetAndAreKept) {
  store.AddStored("RACE", "RARA", "20230105", "29991231000000", {Record("RA", "20230105", "ra")});
  // Set 2 lies beyond a line that cannot be read.
  const std::string broken = Sjis("SetNo=1\r\nSetTitle=一\r\nSetNo=x\r\nSetNo=2\r\n"
                                  "SetDef=2,RACE,1,1,RA,,,,,,,,,,,,,/\r\n");
  WriteAll(home.file("SetDef.dat"), broken);
  CliRun run2 = run({"--yes", "set", "2"});
  // Exit code 9 and no RACE request, even though the lines before set 2 define it.
  EXPECT_EQ(run2.status, 9) << run2.out << run2.err;
  EXPECT_TRUE(Has(run2.err, "取得データ定義ファイル読込エラー"));
  EXPECT_TRUE(Has(run2.out, "> セット定義ファイルを最後まで読み込めなかったため、取得を行いません\n"));
  EXPECT_FALSE(Has(run2.out, "蓄積(RACE)"));
  // The unread file is kept unchanged as SetDef.dat.bak.
  EXPECT_EQ(ReadAll(home.file("SetDef.dat.bak")), broken);

  // A file that cannot be read at all: every command fails and nothing is written over it.
  std::filesystem::remove(home.file("SetDef.dat"));
  // Reading /proc/self/mem from its start fails, so the file cannot be read at all.
  std::filesystem::create_symlink("/proc/self/mem", home.file("SetDef.dat"));
  // Both set and status fail with 9 and give the system's error text for the file.
  for (std::vector<std::string> args : {std::vector<std::string>{"--yes", "set", "2"},
                                        std::vector<std::string>{"status"}}) {
    CliRun refused = run(args);
    EXPECT_EQ(refused.status, 9) << args.back();
    EXPECT_TRUE(Has(refused.err, "SetDef.dat (Input/output error)")) << refused.err;
  }
  // The link is still in place, so nothing was saved over it.
  EXPECT_TRUE(std::filesystem::is_symlink(home.file("SetDef.dat")));
}

TEST_F(SetsCommandsTest, ASignalIsTheCancelButton) {
  const std::string tk = Record("TK", "20230105", "tk");
  store.AddStored("TOKU", "TKTO", "20230105", "20230106100000", {tk});
  // Ten RACE entries, 20230110 to 20230119, each written half a second apart by the pace setting.
  for (int day = 10; day < 20; ++day) {
    std::string date = "202301" + std::to_string(day);
    store.AddStored("RACE", "RARA", date, date + "120000", {Record("RA", date, "ra")});
  }
  // Half a second a file: the RACE download is under way for five seconds.
  store.WriteStoreIni("[Store]\r\nPace=1\r\n");
  WriteAll(home.file("SetDef.dat"), "SetNo=1\r\nSetTitle=set\r\n"
                                    "SetDef=1,TOKU,1,1,TK,,,,,,,,,,,,,/\r\n"
                                    "SetDef=2,RACE,1,1,RA,,,,,,,,,,,,,/\r\n");
  // Both kinds start from 20230101000000, so any change shows which kind finished.
  WriteAll(home.file("ostravel.ini"), "[SET]\r\nFromTime1=20230101000000\r\n"
                                      "FromTime2=20230101000000\r\n");
  const std::vector<std::string> args{"--home", home.path(), "--store", store.storeDir, "--yes",
                                      "set", "1"};
  // Printed once the next line begins: the RACE request has started.
  const std::string tokuDone = "> 蓄積(TOKU) …… OK\n";

  // SIGINT is sent once tokuDone appears in the output, during the RACE download.
  CliRun once = RunCliInterrupted(OSTRAVEL_CLI, args, scratch.path(), tokuDone, {SIGINT});
  // A cancel ends with exit code 5 and the log line for the cancel.
  EXPECT_EQ(once.status, 5) << once.out << once.err;
  EXPECT_TRUE(Has(once.out, "> 蓄積(RACE)\n\n> キャンセルされました\n"));
  std::string settings = ReadAll(home.file("ostravel.ini"));
  EXPECT_TRUE(Has(settings, "FromTime1=20230106100000\r\n")) << "the finished kind advanced";
  EXPECT_TRUE(Has(settings, "FromTime2=20230101000000\r\n")) << "the cancelled one did not";
  // The finished TOKU file is kept; its name carries the from time 2301010000.
  EXPECT_EQ(ReadAll(home.file("Data/TOKU_TK_2301010000.txt")), tk);
}

TEST_F(SetsCommandsTest, ScheduleUpdateThenShowTodaysRaceDay) {
  std::string today = FormatDate8(LocalToday());
  std::string tomorrow = FormatDate8(AddDays(LocalToday(), 1));
  auto ys = [&](const std::string& course) {
    // One YS record per course, all dated today.
    return "YS1" + today + today + course + "0101" + std::string(19, ' ') + "\r\n";
  };
  // The courses are stored as 06 then 05, and the show output lists 05 before 06.
  store.AddStored("YSCH", "YSYS", today, today + "120000", {ys("06"), ys("05")});

  // The week switches today at midnight, so that today is always inside the week shown.
  unsigned weekday = std::chrono::weekday{std::chrono::sys_days{LocalToday()}}.c_encoding();
  // c_encoding gives 0 for Sunday through 6 for Saturday, and KijunYobi takes that plus one, so a
  // Wednesday (3) is set as 4.
  ASSERT_EQ(run({"settings", "set", "AUTODATE.KijunYobi", std::to_string(weekday + 1)}).status, 0);
  ASSERT_EQ(run({"settings", "set", "AUTODATE.KijunHH", "0"}).status, 0);
  ASSERT_EQ(run({"settings", "set", "AUTODATE.KijunNN", "0"}).status, 0);

  // Before any update, show fails with exit code 6 and explains on stderr.
  CliRun none = run({"schedule", "show"});
  EXPECT_EQ(none.status, 6);
  EXPECT_TRUE(Has(none.err, "開催スケジュール・データが取得されていません"));
  // update refuses --from with exit code 2.
  EXPECT_EQ(run({"schedule", "update", "--from", "2026-01-01"}).status, 2);

  CliRun update = run({"schedule", "update"});
  ASSERT_EQ(update.status, 0) << update.err;
  EXPECT_TRUE(Has(update.out, "《 スケジュールの更新 》\n\n> 蓄積(YSCH) …… OK\n\n*** 正常終了\n"));

  CliRun show = run({"schedule", "show"});
  ASSERT_EQ(show.status, 0) << show.err;
  // The switch date is today and the end date is tomorrow; race day 1 starts with the two-digit
  // year of today.
  EXPECT_TRUE(Has(show.out, "切替基準日: " + today + "\n終了日: " + tomorrow + "\n1: " +
                                today.substr(2, 2) + "年 "));
  EXPECT_TRUE(Has(show.out, "） 05 東京 06 中山\n"));
}

}  // namespace
