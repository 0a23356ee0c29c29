// ostravel-cli status, individual-stored, individual-realtime and clear-output, run as a
// separate program on a fresh home against an emulator store built by the test.

#include "support/cli_runner.h"
#include "support/store_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// gtest builds the fixture anew for every test, so each test has its own emulator store, home and
// scratch folder, and settings never pass between tests.
class RunCommandsTest : public ::testing::Test {
 protected:
  // Puts --home and --store before the test's own arguments. Tests that must run without them,
  // such as the environment and help tests, call RunCli directly.
  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path(), "--store", store.storeDir});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }
  // The default representative folder of a fresh home, where every slot falls back.
  std::string output(const std::string& name = "") const {
    // With no name this is the Data folder itself; tests check that it does not exist to prove
    // that a refused command wrote nothing.
    return home.file("Data") + (name.empty() ? "" : "/" + name);
  }

  StoreFixture store;
  TempDir home;
  TempDir scratch;
};

// Substring test used by every expectation on the program's output.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(RunCommandsTest, StatusShowsFoldersJvLinkTheStoreAndTheSettingsFile) {
  CliRun status = run({"status"});
  ASSERT_EQ(status.status, 0) << status.err;
  // The label after the folder names the source that chose it, here the --home option.
  EXPECT_TRUE(Has(status.out, "プログラムのフォルダ : " + home.path() + "（--home）\n"));
  EXPECT_TRUE(Has(status.out, "設定ファイル         : " + home.file("ostravel.ini") + "\n"));
  EXPECT_TRUE(Has(status.out, "\nJV-Link : 1.0.0\n"));
  EXPECT_TRUE(Has(status.out, "\nJV-Link エミュレーターのストアフォルダ : " + store.storeDir + "\n"));
  // Even status creates the settings file in a fresh home.
  EXPECT_TRUE(fs::exists(home.file("ostravel.ini")));
  // The window's directions become the command line's.
  EXPECT_TRUE(Has(status.err, "「ostravel-cli schedule update」を実行し、")) << status.err;
  EXPECT_FALSE(Has(status.err, "メニュー")) << status.err;

  // Without a store: where it was looked for, and how to give one; requests say so in the log.
  fs::remove_all(store.storeDir);
  // After the store folder is removed, status still succeeds but names the folder it looked for.
  status = run({"status"});
  EXPECT_TRUE(Has(status.out, store.storeDir + "（ありません。--store フォルダ で指定して下さい）\n"));
  CliRun fetch = run({"--yes", "individual-stored", "--dataspec", "RACE", "--from",
                      "20230101000000", "--option", "1"});
  // The fetch fails with exit code 9; the log on stdout shows the -211 init result followed by the
  // missing folder.
  EXPECT_EQ(fetch.status, 9);
  EXPECT_TRUE(Has(fetch.out, "> -211 （レジストリ内容が不正）\n> JV-Link エミュレーターのストアフォルダがありません : " +
                                 store.storeDir)) << fetch.out;
}

TEST_F(RunCommandsTest, WithoutHomeTheFolderComesFromTheEnvironmentNotTheProgramFolder) {
  // The folder that holds the CLI binary.
  const std::string programFolder = fs::path(OSTRAVEL_CLI).parent_path().string();
  // A settings file there would make a portable installation, which comes before the environment,
  // so these cases would not test anything.
  ASSERT_FALSE(fs::exists(programFolder + "/ostravel.ini")) << "not a portable installation";
  TempDir xdg;
  // ostravelHome null means the variable is unset for that case.
  struct Case {
    const char* ostravelHome;
    const char* xdgDataHome;
    std::string folder;
    std::string source;
  } cases[] = {
      {home.path().c_str(), xdg.path().c_str(), home.path(), "$OSTRAVEL_HOME"},
      {nullptr, xdg.path().c_str(), xdg.file("ostravel"), "$XDG_DATA_HOME/ostravel"},
  };
  for (const Case& c : cases) {
    if (c.ostravelHome) {
      setenv("OSTRAVEL_HOME", c.ostravelHome, 1);
    } else {
      unsetenv("OSTRAVEL_HOME");
    }
    setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
    // No --home here, so the environment alone decides the folder.
    CliRun status = RunCli(OSTRAVEL_CLI, {"--store", store.storeDir, "status"}, scratch.path());
    // Both variables are cleared right after the run, so neither the next case nor later tests in
    // this process see them.
    unsetenv("OSTRAVEL_HOME");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(status.status, 0) << status.err;
    EXPECT_TRUE(Has(status.out, "プログラムのフォルダ : " + c.folder + "（" + c.source + "）\n"))
        << status.out;
    // The settings file is created in the folder that was chosen.
    EXPECT_TRUE(fs::exists(c.folder + "/ostravel.ini")) << c.source;
  }
  // Nothing is written beside the program: no settings file and no Temp folder.
  EXPECT_FALSE(fs::exists(programFolder + "/ostravel.ini"));
  EXPECT_FALSE(fs::exists(programFolder + "/Temp"));
}

TEST_F(RunCommandsTest, HelpAndRefusalsAreJapaneseWithTheCommandLineWay) {
  CliRun help = RunCli(OSTRAVEL_CLI, {"--help"}, scratch.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(Has(help.out, "使い方: ostravel-cli [--home フォルダ]"));
  EXPECT_TRUE(Has(help.out, "\n  set N\n      セット N のデータ種別を"));
  EXPECT_TRUE(Has(help.out, "終了コード: 0 正常"));
  // An unknown option is refused with exit code 2 and a message on stderr.
  CliRun unknown = RunCli(OSTRAVEL_CLI, {"--colour"}, scratch.path());
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(Has(unknown.err, "不明なオプションか、値が指定されていません: --colour"));

  // No representative folder: the refusal names the command that sets one.
  ASSERT_EQ(run({"settings", "set", "FOLDER.OutDir0", ""}).status, 0);
  CliRun refused = run({"--yes", "set", "1"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(Has(refused.err, "警告: 出力用【代表フォルダ】が指定されていません。\n\n"
                               "「ostravel-cli settings set FOLDER.OutDir0 フォルダ」で指定して下さい。"))
      << refused.err;
}

// The emulator store's settings tell it to fail init with -301.
TEST_F(RunCommandsTest, StatusShowsAJvLinkThatCannotStart) {
  store.WriteStoreIni("[Faults]\r\nInitResult=-301\r\n");
  CliRun status = run({"status"});
  // A JV-Link that cannot start does not fail status itself; it shows NG, and the init error goes
  // to stderr.
  EXPECT_EQ(status.status, 0);
  EXPECT_TRUE(Has(status.out, "\nJV-Link : NG\n"));
  EXPECT_TRUE(Has(status.err, "JVInit（初期化）エラー: -301"));
}

TEST_F(RunCommandsTest, IndividualStoredLogsToStdoutAndWritesTheFiles) {
  const std::string ra = Record("RA", "20230105", "ra");
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {ra});

  // Without --yes and without a terminal the folder question is answered No.
  CliRun declined = run({"individual-stored", "--dataspec", "RACE", "--from", "20230101000000",
                         "--option", "1"});
  // A declined folder question fails the run with 9, and the Data folder is not created.
  EXPECT_EQ(declined.status, 9);
  EXPECT_TRUE(Has(declined.err, "新しく作成しますか？"));
  EXPECT_TRUE(Has(declined.out, "*** 正常に取得できませんでした\n"));
  EXPECT_FALSE(fs::exists(output()));

  CliRun fetched = run({"--yes", "individual-stored", "--dataspec", "RACE", "--from",
                        "20230101000000", "--option=1"});
  ASSERT_EQ(fetched.status, 0) << fetched.err;
  EXPECT_TRUE(Has(fetched.out, "《 個別取得（蓄積系） 》\n\n> ダウンロード\n\n> 蓄積(RACE) …… OK\n\n"
                               "> 処理終了\n  ﾀﾞｳﾝﾛｰﾄﾞ : "));
  EXPECT_TRUE(Has(fetched.out, " sec\n\n------------------------------\n\n"));
  // The file name is the data kind, the record type, the option and the from time cut to ten
  // digits: 20230101000000 becomes 2301010000.
  EXPECT_EQ(ReadAll(output("RACE_RA_1_2301010000.txt")), ra);
}

TEST_F(RunCommandsTest, IndividualRealtimeForARaceAndForADay) {
  const std::string o1 = Record("O1", "20230105", "o1");
  // The key is date, course and race number: 20230105, 05, 11.
  store.AddRealtime("0B30", "202301050511", {o1});

  CliRun race = run({"--yes", "individual-realtime", "--dataspec", "0B30", "--date", "20230105",
                     "--course", "05", "--race", "11"});
  ASSERT_EQ(race.status, 0) << race.err;
  EXPECT_TRUE(Has(race.out, "> 速報オッズ（全賭式）(0B30)\n> 202301050511 …… OK\n"));
  // A realtime file is named S_, the data kind, the record type and the key.
  EXPECT_EQ(ReadAll(output("S_0B30_O1_202301050511.txt")), o1);

  // A whole-day request without --course or --race; the store holds no 0B12 data, so the result is
  // exit code 6, "no matching data".
  CliRun day = run({"--yes", "individual-realtime", "--dataspec", "0B12", "--date", "20230105"});
  EXPECT_EQ(day.status, 6);
  EXPECT_TRUE(Has(day.out, "> 20230105 …… 該当データなし\n"));
}

TEST_F(RunCommandsTest, BadArgumentsAreRefusedBeforeAnyRun) {
  // Each row is malformed in one way: a missing or extra argument, an unknown data kind, a from
  // time short of fourteen digits, a bad option, a course and race given or missing against the
  // kind, a date that is not eight digits, or an argument to clear-output.
  const std::vector<std::vector<std::string>> cases = {
      {"individual-stored", "--dataspec", "RACE", "--from", "20230101000000"},
      {"individual-stored", "--dataspec", "XXXX", "--from", "20230101000000", "--option", "1"},
      {"individual-stored", "--dataspec", "RACE", "--from", "202301010000", "--option", "1"},
      {"individual-stored", "--dataspec", "RACE", "--from", "20230101000000", "--option", "5"},
      {"individual-stored", "--dataspec", "RACE", "--from", "20230101000000", "--option", "1", "x"},
      {"individual-realtime", "--dataspec", "0B30", "--date", "20230105"},
      {"individual-realtime", "--dataspec", "0B30", "--date", "20230105", "--course", "11",
       "--race", "1"},
      {"individual-realtime", "--dataspec", "0B12", "--date", "20230105", "--race", "1"},
      {"individual-realtime", "--dataspec", "0B12", "--date", "2023ab05"},
      {"individual-realtime", "--dataspec", "0B12", "--date", "2023015"},
      {"clear-output", "now"},
  };
  for (const auto& args : cases) {
    CliRun refused = run(args);
    EXPECT_EQ(refused.status, 2) << args[2];
    // Refusals come before the log starts, so nothing reaches stdout.
    EXPECT_TRUE(refused.out.empty()) << refused.out;
    EXPECT_TRUE(Has(refused.err, "警告: ")) << refused.err;
  }
  // No refused command created the Data folder.
  EXPECT_FALSE(fs::exists(output()));
}

TEST_F(RunCommandsTest, ARefusedCombinationFailsTheRun) {
  // The arguments are well formed; the combination is refused later, when the run starts, so the
  // exit code is 9 rather than 2.
  CliRun refused = run({"--yes", "individual-stored", "--dataspec", "DIFN", "--from",
                        "20991231000000", "--option", "2"});
  EXPECT_EQ(refused.status, 9);
  EXPECT_TRUE(Has(refused.err, "データ種別「DIFN」にオプション「2」は指定できません"));
}

TEST_F(RunCommandsTest, ClearOutputAsksAndRefusesTheProgramFolder) {
  fs::create_directories(output());
  WriteAll(output("a.txt"), "a");

  // Without --yes the question is answered No: exit code 5, and the file stays.
  EXPECT_EQ(run({"clear-output"}).status, 5);
  EXPECT_TRUE(fs::exists(output("a.txt")));
  EXPECT_EQ(run({"--yes", "clear-output"}).status, 0);
  EXPECT_FALSE(fs::exists(output("a.txt")));

  // The program's folder never becomes the representative folder, so it is never cleared.
  CliRun set = RunCli(OSTRAVEL_CLI, {"--home", home.path(), "settings", "set", "FOLDER.OutDir0",
                                     home.path()}, scratch.path());
  EXPECT_EQ(set.status, 2);
  EXPECT_TRUE(Has(set.err, "プログラム本体のあるフォルダは指定できません"));
  EXPECT_TRUE(fs::exists(home.file("ostravel.ini")));
}

}  // namespace
