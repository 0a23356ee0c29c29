// Set acquisition through the run driver, the session and the emulator, on stores written by the
// test: which requests a set makes, what they write, and which from-times advance and are saved.

#include "app/app_core.h"
#include "config/profile_file.h"
#include "jvlink/download_cache.h"
#include "sets/set_def.h"
#include "support/core_fixture.h"
#include "util/file_io.h"
#include "util/result_codes.h"

#include <unistd.h>

#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

// This is the starting from-time of all 13 kinds. It is earlier than every stored file's time, so
// each stored file is new to the first request of its kind.
constexpr const char* kFrom = "20230101000000";

class SetAcquisitionTest : public CoreTest {
 protected:
  SetAcquisitionTest() {
    // The elapsed-time clock always returns 0, so the download time in the log reads "0.000 sec".
    core.Context().SetClock([] { return std::chrono::milliseconds{0}; });  // elapsed times read 0.000
    for (std::string& fromTime : core.Config().FromTime) fromTime = kFrom;
    // Each stored file is given by its kind, record-spec id, date, publication time and records. A
    // successful request moves its kind's from-time to the time of the latest file it read: for
    // RACE that is the second file's 20230107120000.
    store.AddStored("TOKU", "TKTO", "20230105", "20230106100000", {tk});
    store.AddStored("RACE", "RARA", "20230105", "20230106120000", {ra1, se1, hr});
    store.AddStored("RACE", "RARA", "20230106", "20230107120000", {ra2, se2});
    store.AddStored("DIFN", "UMDI", "20230105", "20230106130000", {um});
  }

  // Set 1 fetches these kinds (number, record ids) with option 1.
  void DefineSet(const std::vector<std::pair<int, Lines>>& targets) {
    // The bank starts empty, so every kind not named in targets stays off, with option 1.
    Bank bank = EmptyBank();
    for (const auto& [kind, ids] : targets) {
      // Kind numbers start at 1, so kind 2 (RACE) is Specs[1].
      BankSpec& bankSpec = bank.Specs[static_cast<std::size_t>(kind - 1)];
      bankSpec.Taisho = true;
      // The ids fill the first slots, and the rest keep the empty values of EmptyBank.
      std::copy(ids.begin(), ids.end(), bankSpec.RecSpec.begin());
    }
    // Index 0 holds set 1, the set that RunSet1 selects.
    core.Sets().SetBank(0, bank);
  }
  RunOutcome RunSet1() {
    core.Inputs.activePage = RunPage::Set;
    core.Inputs.set.selectedSet = 0;
    // kRunByPage runs whatever the active page selects, here set 1 on the set page.
    return core.StartRun(kRunByPage);
  }
  std::string Out(const std::string& kind, const std::string& record) {
    // Outputs land in the store's out folder under kind, record id and the same fixed stamp in
    // every test here.
    return store.Out(kind + "_" + record + "_2301010000.txt");
  }
  // FromTime1..13 as the settings file holds them now.
  Lines SavedFromTimes() {
    // The settings file is read from disk, not from Config, so only from-times that were actually
    // saved show up.
    ProfileReader file(ReadAll(core.Config().IniPath));
    Lines times;
    for (int k = 1; k <= 13; ++k) {
      // A key absent from the file reads as "missing", which never equals a from-time.
      times.push_back(file.value("SET", "FromTime" + std::to_string(k)).value_or("missing"));
    }
    return times;
  }
  Lines FromTimes(std::vector<std::pair<int, std::string>> advanced) {
    // All 13 from-times are kFrom except the advanced ones. For example, {{2, t}} puts t at index
    // 1.
    Lines times(13, kFrom);
    for (const auto& [kind, time] : advanced) times[static_cast<std::size_t>(kind - 1)] = time;
    return times;
  }
  bool Logged(const std::string& line) {
    // Only whole lines match. Logged("> 蓄積(RACE)") finds only the bare line shown while that
    // request is running, not "> 蓄積(RACE) …… OK".
    return std::find(Log().begin(), Log().end(), line) != Log().end();
  }

  // One record per record id, each dated like the stored file it is added to.
  const std::string tk = Record("TK", "20230105", "tk");
  const std::string ra1 = Record("RA", "20230105", "ra1");
  const std::string ra2 = Record("RA", "20230106", "ra2");
  const std::string se1 = Record("SE", "20230105", "se1");
  const std::string se2 = Record("SE", "20230106", "se2");
  const std::string hr = Record("HR", "20230105", "hr");
  const std::string um = Record("UM", "20230105", "um");
};

TEST_F(SetAcquisitionTest, RaceOnlySetWritesItsRecordTypesAndAdvancesOnlyItsFromTime) {
  // HR is present in the first RACE file but is not selected, so it is not written anywhere.
  DefineSet({{2, {"RA", "SE"}}});
  EXPECT_TRUE(RunSet1().Succeeded());

  EXPECT_EQ(Log(), (Lines{"《 セット取得 》", "> 蓄積(RACE) …… OK", "", "> 処理終了",
                          "  ﾀﾞｳﾝﾛｰﾄﾞ : 0.000 sec", "", kDashes, ""}));
  // Both RACE files are read in date order, so the RA output holds ra1 and then ra2.
  EXPECT_EQ(ReadAll(Out("RACE", "RA")), ra1 + ra2);
  EXPECT_EQ(ReadAll(Out("RACE", "SE")), se1 + se2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.outDir),
                          std::filesystem::directory_iterator()),
            2) << "no HR file, nothing of TOKU";
  EXPECT_EQ(SavedFromTimes(), FromTimes({{2, "20230107120000"}}));
  EXPECT_EQ(core.Context().LastRequest().Option, 1);
  EXPECT_TRUE(core.Context().LastRequest().UseRecFilter);
}

TEST_F(SetAcquisitionTest, KindsWithoutDataAreNoFailureFirstOrLast) {
  // Kind 9 is logged as SNPN and nothing of it is stored. TOKU's folder is removed below, so both
  // the first and the last kind have no data.
  DefineSet({{1, {"TK"}}, {2, {"RA"}}, {9, {"CK"}}});
  std::filesystem::remove_all(store.storeDir + "/stored/TOKU");
  EXPECT_TRUE(RunSet1().Succeeded());

  EXPECT_EQ(Lines(Log().begin(), Log().begin() + 5),
            (Lines{"《 セット取得 》", "> 蓄積(TOKU) データなし", "> 蓄積(RACE) …… OK",
                   "> 蓄積(SNPN) データなし", ""}));
  EXPECT_EQ(Log()[5], "> 処理終了");
  EXPECT_EQ(SavedFromTimes(), FromTimes({{2, "20230107120000"}}));
  // There is one step text per target kind, and the texts are cleared at the end.
  EXPECT_EQ(host.runSteps, (Lines{"データ種別 1 / 3", "データ種別 2 / 3", "データ種別 3 / 3", ""}));
}

TEST_F(SetAcquisitionTest, AnErrorOnTheSecondTargetKeepsTheFirstFromTimeAndSkipsTheThird) {
  DefineSet({{1, {"TK"}}, {2, {"RA"}}, {3, {"UM"}}});
  // The fault makes reading the RACE file of 5 January fail with code -403. TOKU has already been
  // fetched by then, and DIFN comes after.
  store.WriteStoreIni("[Faults]\r\nReadErrorFile=RARA2023010520230106120000.jvd\r\n"
                      "ReadErrorCode=-403\r\n");
  RunOutcome outcome = RunSet1();
  EXPECT_EQ(outcome.result, kResultFailed);

  EXPECT_EQ(Log()[1], "> 蓄積(TOKU) …… OK");
  EXPECT_EQ(Log()[2], "> 蓄積(RACE) …… ERROR");
  EXPECT_FALSE(Logged("> 蓄積(DIFN)"));
  EXPECT_TRUE(Logged("*** 正常に取得できませんでした"));
  // The from-time of the kind that succeeded before the error is still advanced and saved.
  EXPECT_EQ(SavedFromTimes(), FromTimes({{1, "20230106100000"}}));
  EXPECT_EQ(ReadAll(Out("TOKU", "TK")), tk);
}

TEST_F(SetAcquisitionTest, CancelInsideOrBetweenRequestsStopsTheSet) {
  struct Case {
    const char* name;
    const char* cancelWhenLastLine;  // the log line showing when the cancel button is pressed
    Lines logStart;
    Lines fromTimes;
  };
  const Case cases[] = {
      {"inside the first request", "> 蓄積(TOKU)",
       {"《 セット取得 》", "> 蓄積(TOKU)", "", "> キャンセルされました", "",
        "*** 正常に取得できませんでした"},
       FromTimes({})},
      {"between two requests", "> 蓄積(TOKU) …… OK",
       {"《 セット取得 》", "> 蓄積(TOKU) …… OK", "", "> キャンセル - 処理中断", "",
        "*** 正常に取得できませんでした"},
       FromTimes({{1, "20230106100000"}})},
  };
  store.SetPace(1);  // the download wait lets events through
  DefineSet({{1, {"TK"}}, {2, {"RA"}}});
  for (const Case& c : cases) {
    ClearRecords();
    // The from-times are reset before each case, so each case starts from the same state.
    for (std::string& fromTime : core.Config().FromTime) fromTime = kFrom;
    // The download cache is removed, so a case does not start with what the previous case left in
    // it.
    std::filesystem::remove(store.programDir + "/" + kDownloadCacheFile);
    host.onPump = [&] {
      // The bare "> 蓄積(TOKU)" line means a request is in progress. The line ending in " …… OK"
      // means the set is between its first and second requests.
      if (host.mainPane.lastLine() == c.cancelWhenLastLine) core.Cancel();
    };
    EXPECT_EQ(RunSet1().result, kResultCancelled) << c.name;
    EXPECT_EQ(Lines(Log().begin(), Log().begin() + 6), c.logStart) << c.name;
    EXPECT_FALSE(Logged("> 蓄積(RACE)")) << c.name;
    EXPECT_EQ(SavedFromTimes(), c.fromTimes) << c.name;
  }
}

TEST_F(SetAcquisitionTest, ASinglePressAsARequestBeginsIsNotLost) {
  DefineSet({{1, {"TK"}}, {2, {"RA"}}});
  bool pressed = false;
  host.onPump = [&] {
    // The flag allows exactly one press, so the test shows that one cancel arriving as the request
    // starts is enough.
    if (!pressed && host.mainPane.lastLine() == "> 蓄積(TOKU)") {
      core.Cancel();
      pressed = true;
    }
  };
  EXPECT_EQ(RunSet1().result, kResultCancelled);
  EXPECT_EQ(Lines(Log().begin(), Log().begin() + 4),
            (Lines{"《 セット取得 》", "> 蓄積(TOKU)", "", "> キャンセルされました"}));
  EXPECT_FALSE(Logged("> 蓄積(RACE)"));
  EXPECT_EQ(SavedFromTimes(), FromTimes({}));
}

TEST_F(SetAcquisitionTest, RefusedFolderOrNoTargetMakesNoRequest) {
  // Kind 2's output folder does not exist. The run asks whether to create it, and the answer is
  // No, so no request is made.
  core.Config().OutDir[1] = store.root.file("missing");
  DefineSet({{2, {"RA"}}});
  std::string settingsBefore = ReadAll(core.Config().IniPath);
  EXPECT_EQ(RunSet1().result, kResultFailed);  // the folder question is answered No
  EXPECT_EQ(host.texts(HostMessage::Ask).size(), 1u);
  EXPECT_FALSE(Logged("> 蓄積(RACE)"));
  EXPECT_EQ(ReadAll(core.Config().IniPath), settingsBefore) << "settings not saved";

  // The second part has an empty folder setting and no target kind. That is a success that only
  // logs that there is nothing to fetch.
  core.Config().OutDir[1].clear();
  DefineSet({});
  ClearRecords();
  EXPECT_TRUE(RunSet1().Succeeded());
  EXPECT_EQ(Lines(Log().begin(), Log().begin() + 4),
            (Lines{"《 セット取得 》", "> 取得対象のデータ種別がありません", "", "> 処理終了"}));
}

TEST_F(SetAcquisitionTest, AFailedSaveOfTheAdvancedFromTimesFailsTheRun) {
  DefineSet({{2, {"RA"}}});
  // The system refusing the write: a folder where the temporary file would go.
  std::filesystem::create_directory(core.Config().IniPath + ".tmp" + std::to_string(::getpid()));
  EXPECT_EQ(RunSet1().result, kResultFailed);
  EXPECT_EQ(Log()[1], "> 蓄積(RACE) …… OK");
  EXPECT_TRUE(Logged("> 設定ファイルを保存できませんでした : " + core.Config().IniPath));
  EXPECT_TRUE(Logged("*** 正常に取得できませんでした"));
  std::vector<std::string> errors = host.texts(HostMessage::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The error shown to the user names the settings path followed by the system's reason.
  EXPECT_NE(errors[0].find(core.Config().IniPath + " (Is a directory)"), std::string::npos)
      << errors[0];
}

TEST_F(SetAcquisitionTest, SetsNotReadWholeFromTheirFileAreNotRun) {
  DefineSet({{2, {"RA"}}});
  core.Sets().Save();
  // An invalid SetNo is added at the end of a saved file, so the next Load stops partway through
  // and the sets no longer count as read whole.
  WriteAll(core.Sets().FilePath(), ReadAll(core.Sets().FilePath()) + "SetNo=one\r\n");
  core.Sets().Load();
  ClearRecords();
  EXPECT_EQ(RunSet1().result, kResultFailed);
  EXPECT_EQ(Lines(Log().begin(), Log().begin() + 3),
            (Lines{"《 セット取得 》", "> セット定義ファイルを最後まで読み込めなかったため、取得を行いません",
                   "> " + core.Sets().FilePath()}));
  EXPECT_FALSE(Logged("> 蓄積(RACE)"));
  // Saved again (by the set dialog), the sets are the user's and run.
  ASSERT_TRUE(core.Sets().Save());
  EXPECT_TRUE(RunSet1().Succeeded());
}

}  // namespace
