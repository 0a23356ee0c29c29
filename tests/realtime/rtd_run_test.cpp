// The real-time odds run (run kinds 3 and 4) through the run driver, the real session and the
// emulator, on hand-built answers of one race day: the requests and their log lines, the
// copies of the JV-Data layout, the ".rtd" files of the old layout, the choice check, the
// cancel rule and the summary.

#include "app/run_kind_table.h"
#include "legacy/rtd_writer.h"
#include "realtime/rtd_run.h"
#include "rtd_race.h"
#include "support/core_fixture.h"
#include "util/file_io.h"
#include "util/result_codes.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using enum RtdDataKind;

// Runs real-time odds orders end to end against the emulator's stored answers. It checks the log
// each run writes, the files each layout leaves in its output folder, and the request the session
// made last. The fixture points the two output slots at fresh folders and fixes the clock at zero.
// AddRaceDay fills the store with one race day's odds, time series and results, and Run picks the
// old-layout or JV-Data run kind for the same order. Logs are compared whole against lines
// assembled by Concat from OldRequest blocks and kEnd.
Lines Entries(const std::string& folder) {
  Lines names;
  // directory_iterator gives no fixed order, so the names are sorted before comparing.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The log lines of one request of the old layout and its conversion.
Lines OldRequest(const std::string& display, const std::string& key) {
  return {"", "> 必要ファイルのダウンロード", "", "> " + display, "> " + key + " …… OK", "",
          "> 変換処理"};
}

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The closing lines of every completed run; the download time reads 0.000 because the fixture's
// clock always returns zero.
const Lines kEnd = {"", "> 処理終了", "  ﾀﾞｳﾝﾛｰﾄﾞ : 0.000 sec", "", kDashes, ""};

class RtdRunTest : public CoreTest {
 protected:
  // Separate folders for the two layouts let each test check that the layout it did not run left
  // its folder empty.
  RtdRunTest() : jvDataDir(store.root.file("rtd-jv")), oldDir(store.root.file("rtd-old")) {
    fs::create_directories(jvDataDir);
    fs::create_directories(oldDir);
    TConfig& config = core.Config();
    config.OutDir[kSlotRtdJvData] = jvDataDir;
    config.OutDir[kSlotRtdOld] = oldDir;
    config.NamingPattern = 0;
    core.Context().SetClock([] { return std::chrono::milliseconds{0}; });
  }

  // The race's odds, its time series, and the day's results with the payouts of races 11, 12.
  void AddRaceDay() {
    // Five records, O1 to O5, under kRtdKey; the JV-Data layout copies each into a file of its
    // own.
    store.AddRealtime("0B30", kRtdKey, {RtdO1("4", "14"), RtdO2("4", "14"), RtdO3("4"),
                                        RtdO4("4"), RtdO5("4")});
    store.AddRealtime("0B41", kRtdKey, {RtdO1("1"), RtdO1("3", "14")});
    store.AddRealtime("0B42", kRtdKey, {RtdO2("1"), RtdO2("3", "14")});
    // The day's results under the date alone: one RA record and two HR records, the second for
    // race 12. The old layout writes two payout files from them and the JV-Data layout one.
    store.AddRealtime("0B12", kRtdDate, {Record("RA", kRtdDate, "ra"), RtdHr(), RtdHr("1", "12")});
  }

  RunOutcome Run(RtdLayout layout, const RtdOrder& order) {
    return core.StartOrder(layout == RtdLayout::Old ? kRunRtdOld : kRunRtdJvData, order);
  }

  static RtdOrder Order(std::vector<RtdDataKind> kinds, Lines courses, Lines races,
                        bool payouts) {
    // Every order is for the fixed race day kRtdDate; setting payouts adds the day's result
    // request after the others.
    return {kRtdDate, std::move(kinds), std::move(courses), std::move(races), payouts};
  }

  std::string jvDataDir;
  std::string oldDir;
};

TEST_F(RtdRunTest, OldLayoutConvertsEachRequestIntoItsFiles) {
  AddRaceDay();
  // Each chosen kind makes one request and payouts a fourth on the day key, and each request is
  // converted right after it arrives.
  ASSERT_TRUE(Run(RtdLayout::Old, Order({Odds, Jikei1, Jikei2}, {"05"}, {"11"}, true))
                  .Succeeded());
  EXPECT_EQ(Log(), Concat({{"《 旧RTD変換 》"},
                           OldRequest("速報オッズ（全賭式）(0B30)", kRtdKey),
                           OldRequest("時系列オッズ（単複枠）(0B41)", kRtdKey),
                           OldRequest("時系列オッズ（馬連）(0B42)", kRtdKey),
                           OldRequest("速報レース情報(0B12)", kRtdDate),
                           {"", "> 速報払戻金出力", "", "> 速報オッズ出力 = 1ファイル",
                            "> 時系列（単複枠）出力 = 1ファイル", "> 時系列（馬連）出力 = 1ファイル",
                            "> 速報払戻金出力 = 2ファイル"},
                           kEnd}));
  // Five files, matching the per-kind counts in the log: one each for odds and the two time
  // series, two for payouts.
  EXPECT_EQ(Entries(oldDir), (Lines{"oo23523b.rtd", "pp23523b.rtd", "pp23523c.rtd",
                                    "z123523b.rtd", "z323523b.rtd"}));
  std::string odds = ReadAll(oldDir + "/oo23523b.rtd");
  // The odds file opens with the 35-byte header ExpectedRtdHeader gives for these arguments.
  EXPECT_EQ(odds.substr(0, 35), ExpectedRtdHeader("14", "2"));
  EXPECT_EQ(odds.size(), 8343u);
  EXPECT_EQ(ReadAll(oldDir + "/z123523b.rtd").size(), 2 * 394u);
  EXPECT_EQ(ReadAll(oldDir + "/pp23523b.rtd"), ExpectedRtdPayout() + "\r\n");
  EXPECT_TRUE(fs::is_empty(jvDataDir));

  // Every request asked for its key, into the working folder, under the fixed names.
  const JVLINK_PARA& last = core.Context().LastRequest();
  EXPECT_EQ(last.DataSpec, "0B12");
  EXPECT_EQ(last.Key, kRtdDate);
  EXPECT_EQ(last.OutDir, core.Config().TempDir);
  EXPECT_EQ(last.NamingPattern, 0);
}

TEST_F(RtdRunTest, JvDataLayoutCopiesTheReceivedFilesWhateverTheNamingPattern) {
  AddRaceDay();
  struct Case {
    std::uint8_t pattern;
    Lines files;
  } cases[] = {
      {0, {"S_0B12_HR_20230611.txt", "S_0B30_O1_202306110511.txt", "S_0B30_O2_202306110511.txt",
           "S_0B30_O3_202306110511.txt", "S_0B30_O4_202306110511.txt",
           "S_0B30_O5_202306110511.txt"}},
      {1, {"SOKUHO_20230611_HR_.txt", "SOKUHO_20230611_O1_0511.txt", "SOKUHO_20230611_O2_0511.txt",
           "SOKUHO_20230611_O3_0511.txt", "SOKUHO_20230611_O4_0511.txt",
           "SOKUHO_20230611_O5_0511.txt"}},
  };
  // Each pattern starts with an emptied folder and a cleared log, so its files and lines are
  // checked on their own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    fs::remove_all(jvDataDir);
    fs::create_directories(jvDataDir);
    ClearRecords();
    core.Config().NamingPattern = c.pattern;
    // Race 12 has no odds yet.
    ASSERT_TRUE(Run(RtdLayout::JvData, Order({Odds}, {"05"}, {"11", "12"}, true)).Succeeded());
    // Race 12 logs 該当データなし and writes nothing, yet the run succeeds and counts only race 11's five
    // files.
    EXPECT_EQ(Log(), Concat({{"《 速報オッズ 》", "", "> ダウンロード", "",
                              "> 速報オッズ（全賭式）(0B30)", "> 202306110511 …… OK", "",
                              "> ダウンロード", "", "> 速報オッズ（全賭式）(0B30)",
                              "> 202306110512 …… 該当データなし", "", "> ダウンロード", "",
                              "> 速報レース情報(0B12)", "> 20230611 …… OK", "",
                              "> 速報払戻金出力", "", "> 速報オッズ出力 = 5ファイル",
                              "> 速報払戻金出力 = 1ファイル"},
                             kEnd}));
    EXPECT_EQ(Entries(jvDataDir), c.files);
    // Both HR records of the day go into one file, concatenated in arrival order.
    EXPECT_EQ(ReadAll(jvDataDir + "/" + c.files[0]), RtdHr() + RtdHr("1", "12"));
    EXPECT_EQ(ReadAll(jvDataDir + "/" + c.files[1]), RtdO1("4", "14"));
  }
  EXPECT_TRUE(fs::is_empty(oldDir));
}

TEST_F(RtdRunTest, AFileThatCannotBeCopiedFailsItsRequestAndIsNotCounted) {
  AddRaceDay();
  // A folder where the copy of O3 should go.
  fs::create_directories(jvDataDir + "/S_0B30_O3_202306110511.txt");
  // Payouts are off, so the odds request is the only one.
  ASSERT_TRUE(Run(RtdLayout::JvData, Order({Odds}, {"05"}, {"11"}, false)).Succeeded());
  // The failed copy is logged with the output folder, the run still succeeds, and the count drops
  // from five files to four.
  EXPECT_EQ(Log(), Concat({{"《 速報オッズ 》", "", "> ダウンロード", "",
                            "> 速報オッズ（全賭式）(0B30)", "> 202306110511 …… OK", "",
                            "> ファイルコピーエラー （" + jvDataDir + "）", "",
                            "> 速報オッズ出力 = 4ファイル"},
                           kEnd}));
}

TEST_F(RtdRunTest, PayoutsWithoutHrRecordsAreNotCopiedAndSaySo) {
  store.AddRealtime("0B12", kRtdDate, {Record("RA", kRtdDate, "ra")});
  ASSERT_TRUE(Run(RtdLayout::JvData, Order({}, {}, {}, true)).Succeeded());
  // The missing HR data is logged and counted as zero files, and nothing is copied.
  EXPECT_EQ(Log(), Concat({{"《 速報オッズ 》", "", "> ダウンロード", "", "> 速報レース情報(0B12)",
                            "> 20230611 …… OK", "> 払戻金（HR）のデータがありません", "",
                            "> 速報払戻金出力 = 0ファイル"},
                           kEnd}));
  EXPECT_TRUE(fs::is_empty(jvDataDir));
}

TEST_F(RtdRunTest, OnlyPayoutsNeedsNoOtherChoice) {
  AddRaceDay();
  // With payouts alone the run makes the single day request and writes two payout files.
  ASSERT_TRUE(Run(RtdLayout::Old, Order({}, {}, {}, true)).Succeeded());
  EXPECT_EQ(Log(), Concat({{"《 旧RTD変換 》"}, OldRequest("速報レース情報(0B12)", kRtdDate),
                           {"", "> 速報払戻金出力", "", "> 速報払戻金出力 = 2ファイル"}, kEnd}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(RtdRunTest, AnIncompleteChoiceIsRefusedBeforeAnyRequest) {
  // The checks run in the order kinds, courses, races: an order that has courses and races but no
  // kind is refused for the kind.
  struct Case {
    RtdOrder order;
    const char* message;
  } cases[] = {
      {Order({}, {}, {}, false), "データ種別が選択されていません"},
      {Order({}, {"05"}, {"11"}, false), "データ種別が選択されていません"},
      {Order({Jikei1}, {}, {"11"}, false), "競馬場が選択されていません"},
      {Order({Jikei2}, {"05"}, {}, false), "レース番号が選択されていません"},
  };
  // With ControlPopup set, the refusal goes to the log instead of being raised as a warning.
  for (bool quiet : {false, true}) {
    core.Config().ControlPopup = quiet;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message);
      ClearRecords();
      RunOutcome outcome = Run(RtdLayout::Old, c.order);
      // The run counts as started but fails before any request, so the log holds only the title,
      // the failure line and the closing dashes.
      EXPECT_TRUE(outcome.started);
      EXPECT_EQ(outcome.result, kResultFailed);
      Lines logged = {"《 旧RTD変換 》"};
      if (quiet) logged.push_back(c.message);
      logged.insert(logged.end(), {"", "*** 正常に取得できませんでした", "", kDashes, ""});
      EXPECT_EQ(Log(), logged);
      EXPECT_EQ(host.texts(HostMessage::Warn), quiet ? Lines{} : Lines{c.message});
    }
  }
}

TEST_F(RtdRunTest, ACancelEndsTheRacesButThePayoutsStillCome) {
  AddRaceDay();
  for (const char* race : {"10", "12"}) {
    // Races 10 and 12 each get an O1 record under the date, course 05 and race number, so without
    // a cancel all three races would return odds.
    store.AddRealtime("0B30", std::string(kRtdDate) + "05" + race, {RtdO1("4", "14")});
  }
  // The cancel button, pressed while race 11 is being fetched.
  bool pressed = false;
  // Presses cancel once, at the pump where the last log line is race 11's key with no outcome yet.
  host.onPump = [&] {
    if (!pressed && !Log().empty() && Log().back() == "> 202306110511") {
      pressed = true;
      core.Cancel();
    }
  };
  ASSERT_TRUE(Run(RtdLayout::JvData, Order({Odds}, {"05"}, {"10", "11", "12"}, true))
                  .Succeeded());
  // Race 11 ends in the cancel lines and race 12 is never requested, but the day request for
  // payouts still runs, and only race 10's odds are counted.
  EXPECT_EQ(Log(), Concat({{"《 速報オッズ 》", "", "> ダウンロード", "",
                            "> 速報オッズ（全賭式）(0B30)", "> 202306110510 …… OK", "",
                            "> ダウンロード", "", "> 速報オッズ（全賭式）(0B30)", "> 202306110511",
                            "", "> キャンセルされました", "", "> キャンセル - 処理中断", "",
                            "> ダウンロード", "", "> 速報レース情報(0B12)", "> 20230611 …… OK",
                            "", "> 速報払戻金出力", "", "> 速報オッズ出力 = 1ファイル",
                            "> 速報払戻金出力 = 1ファイル"},
                           kEnd}));
  EXPECT_EQ(Entries(jvDataDir),
            (Lines{"S_0B12_HR_20230611.txt", "S_0B30_O1_202306110510.txt"}));
}

TEST_F(RtdRunTest, ADeclinedOutputFolderEndsTheRunBeforeAnyRequest) {
  AddRaceDay();
  // The folder does not exist and no answer is queued for the host's question, so creating it is
  // declined.
  core.Config().OutDir[kSlotRtdOld] = store.root.file("missing");
  RunOutcome outcome = Run(RtdLayout::Old, Order({Odds}, {"05"}, {"11"}, true));
  EXPECT_EQ(outcome.result, kResultFailed);
  // The run fails right after the title: no request is logged and the folder is never created.
  EXPECT_EQ(Log(), (Lines{"《 旧RTD変換 》", "", "*** 正常に取得できませんでした", "", kDashes, ""}));
  EXPECT_EQ(host.texts(HostMessage::Ask).size(), 1u);
  EXPECT_FALSE(fs::exists(store.root.file("missing")));
}

}  // namespace
