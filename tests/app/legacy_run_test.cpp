// The legacy runs through the run driver against the emulator on small hand-made stores: the
// requests of the checked boxes, the order of downloads and conversions, cancel, no data, the
// per-day steps, the emptied working folder and the placement as copies or archives.

#include "card_week.h"
#include "legacy/legacy_order.h"
#include "record_builder.h"
#include "sets/schedule.h"
#include "support/core_fixture.h"
#include "support/lha_reader.h"
#include "support/test_week.h"
#include "util/date_text.h"
#include "util/file_io.h"
#include "util/result_codes.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Characters 6 and 7 of an eight-digit date: "20240106" gives "06", the day shown in the per-day
// headings.
std::string DayOfMonth(const std::string& date) { return date.substr(6, 2); }

// Parses, shifts and formats back: "20240106" with -3 gives "20240103". The parse result is
// dereferenced unchecked, so the date must be a valid eight-digit date.
std::string ShiftDate(const std::string& date, int days) {
  return FormatDate8(AddDays(*ParseDate8(date), days));
}

// One HR record of data division "2" for course "05", first meeting, first day, race 1. The year
// and the month-day come from the date.
std::string Payouts(const std::string& date) {
  RecordBuilder payouts("HR");
  payouts.raw("データ区分", "2").raw("開催年", date.substr(0, 4)).raw("開催月日", date.substr(4, 4))
      .raw("競馬場コード", "05").raw("開催回[第N回]", "01").raw("開催日目[N日目]", "01")
      .raw("レース番号", "01");
  return payouts.record();
}

// The lines of the log from the first that starts with `from`.
Lines LogFrom(const Lines& log, const std::string& from) {
  // rfind(from, 0) == 0 is a prefix test. When no line matches, first is end and the result is
  // empty.
  auto first = std::find_if(log.begin(), log.end(),
                            [&](const std::string& line) { return line.rfind(from, 0) == 0; });
  return Lines(first, log.end());
}

// The schedule has two race days, each at course "05". The base weekday comes from the test week,
// the base time is 00:00, and LZH output is off. The store's ThisWeekFrom is day1. The base date
// is computed, then the schedule loads, then the race-day lists the page chooses from are filled.
class LegacyRunTest : public CoreTest {
 protected:
  LegacyRunTest() : week(CurrentTestWeek()) {
    WriteTestSchedule(store.programDir, {{week.day1, {"05"}}, {week.day2, {"05"}}});
    TConfig& config = core.Config();
    config.KijunYobi = week.kijunYobi;
    config.KijunHH = 0;
    config.KijunNN = 0;
    config.LegLzhOut = false;
    config.LegDenmaType = 0;
    TSchedule& schedule = core.Schedule();
    EXPECT_EQ(schedule.CalcKijunDate(), kResultOk);
    EXPECT_EQ(schedule.Load(), kResultOk);
    core.FillRaceDayLists();
    core.Inputs.activePage = RunPage::Legacy;
    store.WriteStoreIni("[Store]\r\nThisWeekFrom=" + week.day1 + "\r\n");
  }

  // This week's races on `days` at Tokyo, horse 1 running in each, with the horse, one past run
  // and a course record.
  void AddWeek(const std::vector<std::string>& days) {
    // Every record is stored under day1 with a noon stamp, whatever days the races are on. There
    // is one race and one runner per day; the RCVN records are stored once.
    const std::string stamp = week.day1 + "120000";
    Lines races, runners;
    for (const std::string& day : days) {
      races.push_back(PlainRace(day, "05", 1));
      runners.push_back(PlainRunner(day, "05", 1, 1, kHorse1));
    }
    store.AddStored("RACE", "RARA", week.day1, stamp, races);
    store.AddStored("RACE", "SERA", week.day1, stamp, runners);
    store.AddStored("RCVN", "RCRC", week.day1, stamp, {CourseRecordA()});
    store.AddStored("RCVN", "UMRC", week.day1, stamp, {PlainHorse(kHorse1)});
    store.AddStored("RCVN", "RARC", week.day1, stamp, {PastRace(Horse1PastRuns()[0])});
    store.AddStored("RCVN", "SERC", week.day1, stamp, {PastRunner(Horse1PastRuns()[0])});
  }

  std::string Temp(const std::string& name) { return core.Config().TempDir + "/" + name; }

  // The .lzh archives of the output folder.
  Lines Archives() const {
    Lines names;
    // Only entries directly in the output folder with the .lzh extension are taken, in
    // directory-iteration order.
    for (const auto& entry : fs::directory_iterator(store.outDir)) {
      if (entry.path().extension() == ".lzh") names.push_back(entry.path().filename().string());
    }
    return names;
  }

  TestWeek week;
};

// Checks the race cards for every race day, all race cards, and the registered jockeys. The
// downloads run in the order RACE, DIFN, RCVN. A DIFN with no data does not stop them. Each race
// day then converts under its own heading. The jockey step's NG makes the whole run fail.
TEST_F(LegacyRunTest, DownloadsInSlotOrderGoOnPastNoDataOfTheDifferencesAndConvertEveryRaceDay) {
  AddWeek({week.day1, week.day2});
  LegacyPageInput& page = core.Inputs.legacy;
  page.checkLegDenma = page.checkLegDenmaAll = page.checkLegMasKishu = true;
  // The working folder is emptied when the run starts, so this leftover file must be gone
  // afterwards.
  WriteAll(Temp("stale.txt"), "an earlier run's file");

  RunOutcome outcome = core.StartRun();

  // The differences (DIFN) have nothing new; the race cards still convert, the deregistered
  // jockeys have no records.
  EXPECT_EQ(outcome.result, kResultFailed);
  // The log closes with a blank, the dash line and a blank, after the failure line; no times are
  // logged because the run failed.
  const Lines expected = {
      "《 旧仕様変換 》", "", "> 必要ファイルのダウンロード", "",
      "> 蓄積(RACE) …… OK", "> 蓄積(DIFN) データなし", "> 蓄積(RCVN) …… OK",
      "", "> 出馬表 変換処理 （" + DayOfMonth(week.day1) + "日分）", "", "> データ = OK",
      "", "> 出馬表出力 = 1件", "> 競走馬出力 = 1件",
      "", "> 出馬表 変換処理 （" + DayOfMonth(week.day2) + "日分）", "", "> データ = OK",
      "", "> 出馬表出力 = 1件", "> 競走馬出力 = 1件",
      "", "> 抹消騎手 変換処理", "", "> データ = NG",
      "", "*** 正常に取得できませんでした", "", kDashes, ""};
  EXPECT_EQ(Log(), expected);
  EXPECT_FALSE(fs::exists(Temp("stale.txt")));
  // Without LZH the files are copied and stay in the working folder.
  EXPECT_TRUE(fs::exists(store.Out("JracDen1_" + week.day1 + ".dat")));
  EXPECT_TRUE(fs::exists(store.Out("JracUmaj_" + week.day2 + ".dat")));
  EXPECT_TRUE(fs::exists(Temp("JracDen1.dat")));
  // The requests went out with the week's from-time and the combined record types.
  const JVLINK_PARA& last = core.Context().LastRequest();
  EXPECT_EQ(last.DataSpec, "RCVN");
  EXPECT_EQ(last.FromTime, week.day1 + "000000");
  EXPECT_EQ(last.RecSpec[0], "UM");
  EXPECT_EQ(last.RecSpec[5], "RC");
}

// With LZH on, one race day's files go into one archive under their plain names. No dated copy is
// placed in the output folder.
TEST_F(LegacyRunTest, ASuccessfulRunLogsItsConversionTimeAndPacksArchivesTheArchiverReads) {
  AddWeek({week.day1});
  core.Config().LegLzhOut = true;
  core.Inputs.legacy.checkLegDenma = true;
  core.Inputs.legacy.selectedRaceDay = 0;

  RunOutcome outcome = core.StartRun();

  ASSERT_EQ(outcome.result, kResultOk) << ::testing::PrintToString(Log());
  // The tail is the end line, the download time, the conversion time, a blank, the dash line and a
  // blank. Only the time prefixes are compared because the values vary from run to run.
  const Lines tail = LogFrom(Log(), "> 処理終了");
  ASSERT_EQ(tail.size(), 6u);
  EXPECT_EQ(tail[1].rfind("  ﾀﾞｳﾝﾛｰﾄﾞ : ", 0), 0u);
  EXPECT_EQ(tail[2].rfind("  変換処理 : ", 0), 0u);
  const Lines archives = Archives();
  ASSERT_EQ(archives.size(), 1u);
  // ListedNames reads the archive's own listing, so this checks what the archiver sees, not only
  // that a file exists.
  EXPECT_EQ(ListedNames(store.Out(archives[0])), (Lines{"JracDen1.dat", "JracUmaj.dat"}));
  EXPECT_FALSE(fs::exists(store.Out("JracDen1_" + week.day1 + ".dat")));
}

TEST_F(LegacyRunTest, ACancelAfterADownloadStopsTheRun) {
  AddWeek({week.day1});
  core.Inputs.legacy.checkLegDenma = true;
  core.Inputs.legacy.selectedRaceDay = 0;
  // The pump hook runs while the run waits. It cancels as soon as the RACE download has logged OK,
  // so the DIFN download never starts.
  host.onPump = [this] {
    if (!Log().empty() && Log().back() == "> 蓄積(RACE) …… OK") core.Cancel();
  };

  RunOutcome outcome = core.StartRun();

  EXPECT_EQ(outcome.result, kResultCancelled);
  EXPECT_EQ(LogFrom(Log(), "> 蓄積(RACE)"),
            (Lines{"> 蓄積(RACE) …… OK", "", "> キャンセル - 処理中断", "",
                   "*** 正常に取得できませんでした", "", kDashes, ""}));
}

// AddWeek stored races only for day1, so choosing day index 1 (day2) leaves nothing to convert;
// the data check logs NG and the run fails.
TEST_F(LegacyRunTest, ARaceDayWithoutRacesAndAFailedDownloadFailTheRun) {
  AddWeek({week.day1});
  core.Inputs.legacy.checkLegDenma = true;
  core.Inputs.legacy.selectedRaceDay = 1;

  EXPECT_EQ(core.StartRun().result, kResultFailed);
  EXPECT_EQ(LogFrom(Log(), "> 出馬表"),
            (Lines{"> 出馬表 変換処理 （" + DayOfMonth(week.day2) + "日分）", "", "> データ = NG", "",
                   "*** 正常に取得できませんでした", "", kDashes, ""}));

  ClearRecords();
  // The store's fault entry makes opening a download fail. The run then ends before any conversion
  // heading, which leaves LogFrom empty.
  store.WriteStoreIni("[Store]\r\nThisWeekFrom=" + week.day1 + "\r\n[Faults]\r\nOpenResult=-504\r\n");
  EXPECT_EQ(core.StartRun().result, kResultFailed);
  EXPECT_TRUE(LogFrom(Log(), "> 出馬表").empty());
}

TEST_F(LegacyRunTest, AFileThatCannotBeWrittenInTheWorkingFolderFailsTheRunWithItsName) {
  AddWeek({week.day1});
  core.Inputs.legacy.checkLegDenma = true;
  core.Inputs.legacy.selectedRaceDay = 0;
  // A folder in the way of the race card survives the emptying of the working folder.
  fs::create_directories(Temp("JracDen1.dat"));

  EXPECT_EQ(core.StartRun().result, kResultFailed);
  // The error names the full path of the file that could not be written, here a folder standing in
  // its place.
  EXPECT_EQ(host.texts(HostMessage::Error), Lines{"ファイル書込エラー（" + Temp("JracDen1.dat") + "）"});
  // The failure line is fourth from the end: blank, dash line and blank follow it.
  EXPECT_EQ(Log()[Log().size() - 4], "*** 正常に取得できませんでした");
  EXPECT_EQ(events.runningChanges, (std::vector<bool>{true, false})) << "the window restored";
}

TEST_F(LegacyRunTest, EveryLegacyRunRefusesAWorkingFolderItCannotEmpty) {
  // The working folder is a link to itself: it cannot be listed.
  fs::remove_all(core.Config().TempDir);
  // A link that points at itself cannot be listed, so emptying the working folder fails before any
  // download.
  fs::create_symlink(core.Config().TempDir, core.Config().TempDir);
  core.Inputs.legacy.checkLegSchedule = true;
  // The three ways of starting a legacy run: by page, the past-results menu order and the
  // jockeys-and-trainers run. Each must stop with the same delete error under its own headline.
  struct Case {
    const char* headline;
    std::function<RunOutcome()> start;
  };
  const Case cases[] = {
      {"《 旧仕様変換 》", [this] { return core.StartRun(); }},
      {"《 旧仕様変換（過去） 》",
       [this] { return core.StartOrder(kRunLegacyPast, LegacyPastOrder{1, week.day1, week.day1}); }},
      {"《 旧仕様変換（騎手・調教師） 》", [this] { return core.StartRun(kRunLegacyActive); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headline);
    // Each case starts from empty records, so its log and messages are compared alone.
    ClearRecords();
    EXPECT_EQ(c.start().result, kResultFailed);
    EXPECT_EQ(Log(), (Lines{c.headline, "", "> ファイル削除エラー", "",
                            "*** 正常に取得できませんでした", "", kDashes, ""}));
    EXPECT_EQ(host.texts(HostMessage::Error),
              Lines{"ファイル削除エラー\r\n\r\nディレクトリ = " + core.Config().TempDir});
  }
}

TEST_F(LegacyRunTest, PastResultsAskForTheRangeAndConvertOnlyItsRaces) {
  const std::string from = week.day1;
  const std::string before = ShiftDate(from, -2);  // fetched, since the request starts 3 days early
  const std::string stamp = from + "120000";
  // Both the two-days-early race and the range's race are stored, so the conversion must drop the
  // earlier one to log one result.
  store.AddStored("RACE", "RARA", before, stamp,
                  {PlainRace(before, "05", 1, "7"), PlainRace(from, "05", 1, "7")});
  store.AddStored("RACE", "SERA", before, stamp,
                  {PlainRunner(before, "05", 1, 1, kHorse1, "7"),
                   PlainRunner(from, "05", 1, 1, kHorse1, "7")});
  store.AddStored("RACE", "HRRA", before, stamp, {Payouts(before), Payouts(from)});
  core.Config().LegSeisekiType = 1;  // results alone: no odds asked for
  // The past run first asks for confirmation; a queued Yes lets it go on.
  host.answers = {Answer::Yes};

  RunOutcome outcome = core.StartLegacyPast(1, from, from);

  ASSERT_EQ(outcome.result, kResultOk) << ::testing::PrintToString(Log());
  EXPECT_EQ(host.texts(HostMessage::Ask), Lines{"処理を開始します。よろしいですか？"});
  EXPECT_EQ(Log().front(), "《 旧仕様変換（過去） 》");
  Lines converted = LogFrom(Log(), "> 変換処理");
  // At most seven lines are kept, so the varying time lines after the end line are not compared.
  converted.resize(std::min<std::size_t>(converted.size(), 7));
  EXPECT_EQ(converted,
            (Lines{"> 変換処理", "", "> データ = OK", "", "> 成績出力 = 1件", "", "> 処理終了"}));
  const JVLINK_PARA& request = core.Context().LastRequest();
  // The request starts three days before the range: for a from date of D the from-time is D minus
  // 3 days at 000000. With results alone, record type slot 3 stays empty.
  EXPECT_EQ(request.FromTime, ShiftDate(from, -3) + "000000");
  EXPECT_EQ(request.Option, 4);
  EXPECT_EQ(request.DateFrom, from);
  EXPECT_EQ(request.DateTo, from);
  EXPECT_EQ(request.RecSpec[2], "HR");
  EXPECT_EQ(request.RecSpec[3], "");
  // The received races were cut to the range.
  EXPECT_EQ(ReadTextLines(Temp("RACE_RA.txt"))->size(), 1u);

  ClearRecords();
  // Answering No means the run never starts and nothing is logged, not even the headline.
  host.answers = {Answer::No};
  EXPECT_FALSE(core.StartLegacyPast(2, from, from).started);
  EXPECT_TRUE(Log().empty());
}

}  // namespace

namespace {

// A local-results from-time is saved in the config. The first run finds no differences, converts
// nothing and leaves the from-time alone. The second run finds course "44" differences, converts
// them and moves the from-time forward.
TEST_F(LegacyRunTest, LocalResultsSinceTheLastRunMoveTheFromTimeOnlyWhenTheyConverted) {
  TConfig& config = core.Config();
  config.LegChihoType = 1;
  config.LegChihoFromTime = week.day1 + "000000";
  core.Inputs.legacy.checkLegChiho = true;

  // No differences since the last run: nothing new, and the from-time stays.
  ASSERT_EQ(core.StartRun().result, kResultOk) << ::testing::PrintToString(Log());
  EXPECT_EQ(LogFrom(Log(), "> 蓄積(DIFN)")[0], "> 蓄積(DIFN) データなし");
  EXPECT_EQ(LogFrom(Log(), "> 地方成績")[2], "> 差分データなし");
  EXPECT_EQ(config.LegChihoFromTime, week.day1 + "000000");

  const std::string stamp = week.day1 + "120000";
  store.AddStored("DIFN", "RADI", week.day1, stamp, {PlainRace(week.day1, "44", 1, "A")});
  store.AddStored("DIFN", "SEDI", week.day1, stamp,
                  {PlainRunner(week.day1, "44", 1, 1, kHorse1, "A")});
  ClearRecords();
  ASSERT_EQ(core.StartRun().result, kResultOk) << ::testing::PrintToString(Log());
  // The request still used the saved from-time; the move only happens after the conversion
  // succeeded.
  EXPECT_EQ(core.Context().LastRequest().FromTime, week.day1 + "000000");
  // The two time lines are taken from the log itself because their values vary.
  EXPECT_EQ(LogFrom(Log(), "> 地方成績 変換処理"),
            (Lines{"> 地方成績 変換処理", "", "> データ = OK", "", "> 地方成績出力 = 1件", "",
                   "> 処理終了", LogFrom(Log(), "  ﾀﾞｳﾝﾛｰﾄﾞ")[0],
                   LogFrom(Log(), "  変換処理")[0], "", kDashes, ""}));
  // Both are 14-digit time strings, so comparing them as strings orders them by time.
  EXPECT_GT(config.LegChihoFromTime, week.day1 + "000000");
  EXPECT_EQ(config.LegChihoFromTime.size(), 14u);
}

}  // namespace
