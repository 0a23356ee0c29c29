// The update runs of the week database (run kinds 11 and 12) through the JV-Link emulator on a
// store the test fills: the week switch, the from-time, the requests, what is imported and what
// the run leaves in the settings.

#include "custom/week_update.h"
#include "sets/schedule.h"
#include "support/temp_dir.h"
#include "util/file_io.h"
#include "util/result_codes.h"
#include "week_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

namespace {

using Texts = std::vector<std::string>;

// Builds a local time on a day of June 2026. The tests use it for the schedule's clock and for the
// clock whose reading the run saves as the next from-time.
LocalDateTime At(unsigned dayOfJune, int hour, int minute, int second = 0) {
  using namespace std::chrono;
  return {year{2026} / June / day{dayOfJune}, hour, minute, second};
}

// A week switched on Thursday 11 June 2026 at 18:30, racing on Saturday 13 and Sunday 14.
struct WeekRun : WeekDb {
  // These three settings give the switch moment named above. The schedule file's two lines are
  // what the realtime test counts as two race days, and the store's settings make this week start
  // on the 11th.
  WeekRun() {
    config.KijunYobi = 5;
    config.KijunHH = 18;
    config.KijunNN = 30;
    WriteAll(store.programDir + "/" + kScheduleFileName,
             JoinCrLf({"YS120260601202606130501", "YS120260601202606140501"}));
    store.WriteStoreIni("[Store]\r\nThisWeekFrom=20260611\r\n");
  }

  // Replaces any earlier schedule with one whose clock returns the fixed `now`. It is kept in the
  // member so that a later run in the same test can reuse it through *schedule.
  TSchedule& Schedule(LocalDateTime now) {
    schedule = std::make_unique<TSchedule>(config, host, [now] { return now; });
    return *schedule;
  }

  // This week's races with two runners (no payouts yet), and the masters and one past run.
  void FillStore() {
    // The fourth argument is the file's time. The refetch test's from-time of 10:30 on the 12th
    // passes over this RACE file at 10:00 but not the RCVN file at 11:00. The RCVN file also
    // carries a past race of kind 7, held on 10 May, which lands in the KAKO tables.
    store.AddStored(
        "RACE", "RARA", "20260613", "20260612100000",
        {Line(RaceRecord("RA", "1", "20260612", "20260613", "05", "01")),
         Line(SeRecord({.made = "20260612", .race = "01", .horse = "2020100001"})),
         Line(
             SeRecord({.made = "20260612", .race = "01", .number = "02", .horse = "2020100002"}))});
    store.AddStored(
        "RCVN", "UMRC", "20260613", "20260612110000",
        {Line(MasterRecord("UM", "1", "20260612", "2020100001")),
         Line(MasterRecord("UM", "1", "20260612", "2020100002")),
         Line(MasterRecord("KS", "1", "20260612", "00501")),
         Line(MasterRecord("CH", "1", "20260612", "01001")),
         Line(RaceRecord("RA", "7", "20260612", "20260510", "05", "11")),
         Line(SeRecord(
             {.kind = "7", .made = "20260612", .date = "20260510", .horse = "2020100001"}))});
  }

  // Stored records are lines ending in CRLF.
  static std::string Line(const std::string& record) { return record + "\r\n"; }

  // The log lines from the first that equals `from` on.
  Texts LogFrom(const std::string& from) const {
    // If no line equals `from`, `at` is the end and the result is empty, so a missing header fails
    // the comparison instead of matching a tail.
    auto at = std::find(Log().begin(), Log().end(), from);
    return Texts(at, Log().end());
  }
  bool Logged(const std::string& line) const {
    return std::find(Log().begin(), Log().end(), line) != Log().end();
  }

  std::unique_ptr<TSchedule> schedule;
};

// The tests inherit WeekRun, so their bodies use the fixture's store, database and log directly.
// The table-driven tests build their own WeekRun for each case, which gives each case a fresh
// store.
class WeekUpdateTest : public ::testing::Test, public WeekRun {};

TEST_F(WeekUpdateTest, ANewWeekClearsTheWeekTablesAndFetchesFromTheSwitchMoment) {
  // These rows from the week before, held on the 6th with horse 2019100001, show what the new week
  // clears: the RACE row goes and the KYOSOBA horse stays.
  ASSERT_EQ(Import("RACE", "RA", {RaceRecord("RA", "1", "20260601", "20260606", "05", "01")}), 0);
  ASSERT_EQ(Import("RCVN", "UM", {MasterRecord("UM", "1", "20260601", "2019100001")}), 0);
  FillStore();
  // The last acquisition lies before the switch on the 11th, so this run begins a new week.
  config.CustomLatestFromTime = "20260605120000";  // last week's

  // The schedule reads 12:00 on the 13th. The second clock reads 12:34:56, and that reading
  // becomes the saved from-time.
  EXPECT_EQ(UpdateWeekDatabase(context, db, Schedule(At(13, 12, 0)), {},
                               [] { return At(13, 12, 34, 56); }),
            kResultOk);

  EXPECT_TRUE(Logged("> 週の切換基準日時を超えたため、"));
  EXPECT_TRUE(Logged("> データベース初期化を実行"));
  EXPECT_TRUE(Logged("> 対象: 06月11日 14:30 ～"));
  // No payouts: RACE_HR.txt is missing and passed over without a line.
  EXPECT_EQ(LogFrom("> データベースの更新"),
            (Texts{"> データベースの更新", "> RA …… 1件", "> SE …… 2件", "> UM …… 2件",
                   "> KS …… 1件", "> CH …… 1件", "> RA …… 1件", "> SE …… 1件"}));
  // Only this week's race is left in RACE, because the initialization removed the row imported for
  // the 6th.
  EXPECT_EQ(Rows("select KAISAIYMD from RACE"), Texts{"20260613"});
  EXPECT_EQ(Rows("select UMACODE from SEISEKI"), (Texts{"2020100001", "2020100002"}));
  // Masters are added to, not cleared: last week's horse sits beside the two new ones.
  EXPECT_EQ(Rows("select UMACODE from KYOSOBA order by UMACODE"),
            (Texts{"2019100001", "2020100001", "2020100002"}));
  EXPECT_EQ(Rows("select KAISAIYMD from KAKO_RACE"), Texts{"20260510"});
  EXPECT_EQ(Rows("select KAISAIYMD from KAKO_SEISEKI"), Texts{"20260510"});

  // The new from-time is set in memory and is also written to the settings file.
  EXPECT_EQ(config.CustomLatestFromTime, "20260613123456");
  EXPECT_NE(ReadAll(config.IniPath).find("20260613123456"), std::string::npos);
}

TEST_F(WeekUpdateTest, TheFromTimeIsTheLastAcquisitionUnlessRefetchIsAsked) {
  struct Case {
    bool refetch;
    const char* target;
    bool raceFetched;
  };
  // Without refetch, the from-time is the last acquisition, 10:30 on the 12th. That skips the RACE
  // file at 10:00, while the RCVN file at 11:00 still brings in its two horses. With refetch, the
  // run goes back to 14:30 on the 11th and takes both files.
  const Case cases[] = {
      {false, "> 対象: 06月12日 10:30 ～", false},  // the RACE file is older than that
      {true, "> 対象: 06月11日 14:30 ～", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refetch);
    WeekRun t;
    t.FillStore();
    t.config.CustomLatestFromTime = "20260612103000";
    CustomUpdateOrder order;
    order.refetch = c.refetch;
    EXPECT_EQ(UpdateWeekDatabase(t.context, t.db, t.Schedule(At(13, 12, 0)), order,
                                 [] { return At(13, 13, 0); }),
              kResultOk);
    // The from-time of 10:30 on the 12th already lies past the 18:30 switch on the 11th, so
    // neither case reinitializes the database.
    EXPECT_FALSE(t.Logged("> データベース初期化を実行"));
    EXPECT_TRUE(t.Logged(c.target));
    EXPECT_EQ(t.Rows("select count(*) from RACE"), Texts{c.raceFetched ? "1" : "0"});
    EXPECT_EQ(t.Rows("select count(*) from KYOSOBA"), Texts{"2"});
  }
}

TEST_F(WeekUpdateTest, ACancelAFailedRequestOrAFailedSaveEndsTheRunBeforeAnyImport) {
  FillStore();
  config.CustomLatestFromTime = "20260612000000";
  // A cancel requested before the call stops the run at once, and the run returns
  // kResultCancelled.
  context.RequestCancel();
  EXPECT_EQ(UpdateWeekDatabase(context, db, Schedule(At(13, 12, 0)), {}), kResultCancelled);
  EXPECT_EQ(Log().back(), "> キャンセル - 処理中断");

  // BeginRun clears the cancel so the next run proceeds. The fault entry makes the emulator's open
  // fail, which leaves the from-time and the tables as they were.
  context.BeginRun();
  store.WriteStoreIni("[Store]\r\nThisWeekFrom=20260611\r\n[Faults]\r\nOpenResult=-504\r\n");
  EXPECT_EQ(UpdateWeekDatabase(context, db, *schedule, {}), kResultFailed);
  EXPECT_FALSE(Logged("> データベースの更新"));
  EXPECT_EQ(config.CustomLatestFromTime, "20260612000000");
  EXPECT_EQ(Rows("select count(*) from KYOSOBA"), Texts{"0"});

  // The advanced from-time cannot be kept (the system refuses the write): the run fails.
  context.BeginRun();
  store.WriteStoreIni("[Store]\r\nThisWeekFrom=20260611\r\n");
  // A directory named after the settings path plus ".tmp" and this process's id takes the name the
  // save needs. Writing the new from-time therefore fails, and the run stops before any import.
  std::filesystem::create_directory(config.IniPath + ".tmp" + std::to_string(::getpid()));
  EXPECT_EQ(UpdateWeekDatabase(context, db, *schedule, {}), kResultFailed);
  EXPECT_TRUE(Logged("> 設定ファイルを保存できませんでした : " + config.IniPath));
  EXPECT_FALSE(Logged("> データベースの更新"));
}

TEST_F(WeekUpdateTest, RealtimeDataIsFetchedForRaceDaysFromNineOClock) {
  struct Case {
    LocalDateTime now;
    int requests;
    const char* races;
  };
  // Requests are counted from log lines that begin with either race date. Each race day that has
  // begun adds four, so two begun days give eight. Only 0B12 holds a race, and its HR record fills
  // PAY.
  const Case cases[] = {
      {At(13, 8, 59), 0, "0"},  // both race days still ahead: nothing is fetched or imported
      {At(13, 9, 0), 4, "1"},   // the first race day: 0B12, 0B11, 0B14, 0B13
      {At(15, 9, 0), 8, "1"},
  };
  for (const Case& c : cases) {
    WeekRun t;
    t.store.AddRealtime("0B12", "20260613",
                        {Line(RaceRecord("RA", "2", "20260613", "20260613", "05", "01")),
                         Line(SeRecord({.kind = "2", .made = "20260613", .race = "01"})),
                         Line(RaceRecord("HR", "2", "20260613", "20260613", "05", "01"))});
    t.store.AddRealtime("0B11", "20260613", {Line(JvRecord("WH", {{3, "1"}}))});
    // The schedule is built at 8:00 on the 13th, before either day, and knows both race days. Only
    // c.now decides which of them have begun.
    TSchedule& schedule = t.Schedule(At(13, 8, 0));
    ASSERT_EQ(schedule.GetDayCount(), 2);
    EXPECT_EQ(UpdateWeekDatabaseRealtime(t.context, t.db, schedule, [&c] { return c.now; }),
              kResultOk);
    // Calling rfind at position 0 tests for a prefix.
    int requests = static_cast<int>(std::count_if(t.Log().begin(), t.Log().end(), [](auto& l) {
      return l.rfind("> 20260613", 0) == 0 || l.rfind("> 20260614", 0) == 0;
    }));
    EXPECT_EQ(requests, c.requests);
    EXPECT_EQ(t.Rows("select count(*) from RACE"), Texts{c.races});
    EXPECT_EQ(t.Rows("select count(*) from SEISEKI"), Texts{c.races});
    EXPECT_EQ(t.Rows("select count(*) from PAY"), Texts{c.races});
    // When no request is made, nothing is imported and no update header is logged.
    EXPECT_EQ(t.Logged("> データベースの更新"), c.requests > 0);
  }
}

TEST_F(WeekUpdateTest, RealtimeUpdateWithoutRaceDaysHasNoData) {
  // Without the schedule file there are no race days, so the run returns kResultNoData and logs
  // nothing.
  std::filesystem::remove(store.programDir + "/" + kScheduleFileName);
  EXPECT_EQ(UpdateWeekDatabaseRealtime(context, db, Schedule(At(13, 12, 0))), kResultNoData);
  EXPECT_TRUE(Log().empty());
}

}  // namespace
