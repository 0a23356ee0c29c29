// ostravel-cli settings show/set, run as a separate program on a fresh home.

#include "support/cli_runner.h"
#include "support/temp_dir.h"
#include "util/cp932.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own empty home and output folder, and every run in a test uses that same
// home, so a value one run saves is what the next run loads.
class SettingsCliTest : public ::testing::Test {
 protected:
  // Puts "--home <home>" ahead of the caller's arguments, so {"settings", "show"} becomes
  // {"--home", home, "settings", "show"}; the output folder path is passed to RunCli with them.
  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path()});
    return RunCli(OSTRAVEL_CLI, args, output.path());
  }
  std::string ini() const { return home.file("ostravel.ini"); }

  TempDir home;
  TempDir output;
};

TEST_F(SettingsCliTest, ShowOnAFreshHomePrintsTheDefaultsInFileOrder) {
  // On an empty home this first show also leaves the defaults file there, which the loop below
  // reads back to build the expected output.
  CliRun shown = run({"settings", "show"});
  ASSERT_EQ(shown.status, 0) << shown.err;

  // The file written at first start, read as "Section.Key=value" lines.
  std::string expected;
  std::string section;
  // The file is CP932, so it is converted to UTF-8 before splitting; a header line sets the
  // section prefix and every other line becomes "Section.Key=value", e.g. "[FTP]" then "FtpURL="
  // gives "FTP.FtpURL=".
  for (const std::string& line : SplitLines(Utf8FromCp932(ReadAll(ini())).text)) {
    if (line.front() == '[') {
      // Drops the brackets: "[FTP]" has size 5, so substr(1, 3) is "FTP".
      section = line.substr(1, line.size() - 2);
    } else {
      expected += section + "." + line + "\n";
    }
  }
  EXPECT_EQ(shown.out, expected);
  // 73 counts keys only, headers excluded: 3 FTP, 7 FUNCTION, 21 FOLDER, 13 SET, 14 LEGACY, 1
  // SOKUHO, 3 TIMER, 3 AUTODATE and 8 CUSTOM.
  EXPECT_EQ(SplitLines(shown.out).size(), 73u);
  // Spot checks that would catch a wrong default even when file and output agree with each other;
  // non-ASCII values print as UTF-8 though stored as CP932.
  for (const std::string& line : std::vector<std::string>{
           "FTP.FtpURL=\n", "FOLDER.OutDir0=" + home.path() + "/Data\n", "LEGACY.LegSetName1=一括2\n",
        "AUTODATE.KijunYobi=5\n", "CUSTOM.CustomMaxField=255\n"}) {
    EXPECT_NE(shown.out.find(line), std::string::npos) << line;
  }
}

TEST_F(SettingsCliTest, SetChangesOneSettingAndSaves) {
  // The value holds a blank, kanji and a tilde, so the stored bytes show it was re-encoded to
  // CP932 and kept whole rather than cut at the blank.
  CliRun set = run({"settings", "set", "FTP.FtpPassword", "秘密 pass～"});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_NE(ReadAll(ini()).find("\r\nFtpPassword=" + Sjis("秘密 pass～") + "\r\n"), std::string::npos);

  // Section and key are matched regardless of case, while show prints the canonical
  // "CUSTOM.FormSheetWidth".
  ASSERT_EQ(run({"settings", "set", "custom.formsheetwidth", "1280"}).status, 0);
  CliRun shown = run({"settings", "show"});
  EXPECT_NE(shown.out.find("\nFTP.FtpPassword=秘密 pass～\n"), std::string::npos);
  EXPECT_NE(shown.out.find("\nCUSTOM.FormSheetWidth=1280\n"), std::string::npos);
}

TEST_F(SettingsCliTest, SetRefusesWhatLoadingWouldRefuse) {
  // Creates the defaults file first, so before holds real content and the final check proves no
  // refused set wrote anything.
  ASSERT_EQ(run({"settings", "show"}).status, 0);
  const std::string before = ReadAll(ini());
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"settings", "set", "LEGACY.LegDenmaType", "300"}, "範囲外"},
      {{"settings", "set", "LEGACY.LegDenmaType", "-1"}, "範囲外"},
      {{"settings", "set", "AUTODATE.KijunHH", "65536"}, "範囲外"},
      {{"settings", "set", "LEGACY.LegDenmaType", "99999999999"}, "範囲外"},
      {{"settings", "set", "LEGACY.LegLzhOut", "yes"}, "10進数"},
      {{"settings", "set", "FTP.FtpURL", "emoji 😀"}, "コードページ932"},
      {{"settings", "set", "FTP.FtpURL", "two\nlines"}, "1行"},
      {{"settings", "set", "FOLDER.OutDir3", "C:\\JRA\\Data"}, "絶対パス"},
      {{"settings", "set", "FTP.NoSuchKey", "1"}, "その設定はありません"},
      {{"settings", "set", "FTP.FtpURL"}, "使い方: ostravel-cli settings"},
      {{"settings", "list"}, "使い方: ostravel-cli settings"},
  };
  // 300 and -1 fall outside LegDenmaType's range, 65536 is one past the 16-bit KijunHH,
  // 99999999999 does not fit an int, and a set without a value or an unknown subcommand gets the
  // usage text; each must exit with status 2.
  for (const Case& c : cases) {
    CliRun refused = run(c.args);
    EXPECT_EQ(refused.status, 2) << c.args.back();
    EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
  }
  // Checked once after all cases, so a write by any of them would show here.
  EXPECT_EQ(ReadAll(ini()), before);
}

// These values parse and are in range but break a rule between settings; each message starts with
// the key and carries the dialog's own text.
TEST_F(SettingsCliTest, SetKeepsTheRulesOfTheOptionsDialogWithItsMessages) {
  for (const char* page : {"FuncLegacy", "FuncRtd", "FuncCustom", "FuncKobetsuChikuseki",
                           "FuncKobetsuSokuho"}) {
    // Hides the five other pages, leaving FuncSet as the only page shown, so FuncSet=0 below would
    // hide every page.
    ASSERT_EQ(run({"settings", "set", std::string("FUNCTION.") + page, "0"}).status, 0) << page;
  }
  const std::string before = ReadAll(ini());
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"AUTODATE.KijunHH", "99"}, "AUTODATE.KijunHH: 週の切替時刻が正しくありません。"},
      {{"AUTODATE.KijunNN", "60"}, "AUTODATE.KijunNN: 週の切替時刻が正しくありません。"},
      {{"AUTODATE.KijunYobi", "8"}, "AUTODATE.KijunYobi: 週の切替基準曜日が正しくありません。"},
      {{"FUNCTION.FuncSet", "0"}, "FUNCTION.FuncSet: 全てのページを非表示とすることはできません"},
      {{"FOLDER.OutDir3", home.path()}, "FOLDER.OutDir3: プログラム本体のあるフォルダは指定できません"},
      {{"FOLDER.OutDir0", home.file("Temp")}, "FOLDER.OutDir0: ふさわしくないディレクトリ"},
      {{"TIMER.NamingPattern", "2"}, "TIMER.NamingPattern: 選択肢にない値です"},
  };
  // KijunHH 99 and KijunNN 60 are not a time of day, the home itself is the program's folder, and
  // its Temp folder is refused as an output folder.
  for (const Case& c : cases) {
    CliRun refused = run({"settings", "set", c.args[0], c.args[1]});
    EXPECT_EQ(refused.status, 2) << c.args[0];
    EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
  }
  EXPECT_EQ(ReadAll(ini()), before);
  // A valid hour is still accepted after the refusals.
  EXPECT_EQ(run({"settings", "set", "AUTODATE.KijunHH", "23"}).status, 0);
}

// A file that loads but breaks a rule is not fatal: stderr names the key and its loaded value, and
// show prints the default instead, an empty OutDir5 and KijunHH 18.
TEST_F(SettingsCliTest, ALoadedValueThatBreaksARuleIsNamedAndTakesItsDefault) {
  WriteAll(ini(), "[FOLDER]\r\nOutDir5=" + home.path() + "\r\n[AUTODATE]\r\nKijunHH=99\r\n");
  CliRun shown = run({"settings", "show"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.err.find("FOLDER.OutDir5=" + home.path()), std::string::npos) << shown.err;
  EXPECT_NE(shown.err.find("AUTODATE.KijunHH=99"), std::string::npos) << shown.err;
  EXPECT_NE(shown.out.find("\nFOLDER.OutDir5=\n"), std::string::npos);
  EXPECT_NE(shown.out.find("\nAUTODATE.KijunHH=18\n"), std::string::npos);
}

TEST_F(SettingsCliTest, ABrokenFileIsReportedAndNeverOverwritten) {
  // LegDenmaType=300 is out of range, which stops the load, unlike the rule breaks above.
  const std::string broken = "[LEGACY]\r\nLegDenmaType=300\r\n[CUSTOM]\r\nFormSheetWidth=900\r\n";
  WriteAll(ini(), broken);
  // Both show and set must exit 9 with nothing on stdout, and set must not save its change over
  // the unread file.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"settings", "show"},
        std::vector<std::string>{"settings", "set", "FTP.FtpURL", "x"}}) {
    CliRun result = run(args);
    EXPECT_EQ(result.status, 9);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("INIファイル読込エラー"), std::string::npos) << result.err;
  }
  EXPECT_EQ(ReadAll(ini()), broken);
}

}  // namespace
