// The converter's shared core: loaders with their filters and messages, the keyed lists, the
// race-date table and counts, the past-run join, the course-record lookup and the file helpers.

#include "card_week.h"
#include "legacy_fixture.h"
#include "record_builder.h"
#include "util/result_codes.h"

#include <filesystem>
#include <functional>

namespace {

// Checks the legacy converter's core against small record files written to a temporary folder. It
// covers which lines each loader keeps under its filters, how failures are reported, and how equal
// keys are ordered and thinned. It also covers the race-date table and its counts, the merge join
// of past runners with past races, the course-record lookup with its size limit, and the per-key
// and latest-date file helpers. The loaders fill lists held on the fixture's legacy object, and
// each test then reads those lists, the host's messages or the log. A loader must run before any
// list, count or lookup that depends on it.
std::string RaceOfKind(const std::string& kind, const std::string& date = kCardDate,
                       int number = 1) {
  return PlainRace(date, "05", number, kind);
}

// A KS record whose deregistration flag decides whether LoadPersons keeps it under its active
// filter: in the first test "0" is kept and "1" dropped.
std::string Person(const std::string& code, const std::string& deregistered) {
  return RecordBuilder("KS").raw("データ区分", "1").raw("騎手コード", code)
      .raw("騎手抹消区分", deregistered).record();
}

// Splits an eight-character date into year and month-day fields, so "20260103" gives 開催年 "2026"
// and 開催月日 "0103".
std::string ScheduleDay(const std::string& date, const std::string& course) {
  return RecordBuilder("YS")
      .raw("データ区分", "1")
      .raw("開催年", date.substr(0, 4))
      .raw("開催月日", date.substr(4, 4))
      .raw("競馬場コード", course)
      .record();
}

// Copies the keys in list order, so comparing with an expected vector also checks the order the
// loader left the entries in.
std::vector<std::string> Keys(const KeyedList& list) {
  std::vector<std::string> keys;
  for (const KeyedList::Entry& entry : list) keys.emplace_back(entry.key);
  return keys;
}

TEST_F(LegacyTest, LoadersTakeWhatTheirFiltersLetThrough) {
  // Kind i gets race number 11 - i, so kind "0" is race 11 and kind "B" race 1; the expected keys
  // show that the default filter keeps kinds 2, 5, 6, 7, A and B and drops 0, 1, 3, 4 and 9.
  const std::string kinds[] = {"0", "1", "2", "3", "4", "5", "6", "7", "9", "A", "B"};
  std::vector<std::string> races;
  std::vector<std::string> runners;
  for (int i = 0; i < 11; ++i) {
    races.push_back(RaceOfKind(kinds[i], kCardDate, 11 - i));
    runners.push_back(PlainRunner(kCardDate, "05", 11 - i, 1, kHorse1, kinds[i]));
  }
  // A second date of kind 2, so the date filter has something to pick out and the default load can
  // show it keeps every date.
  races.push_back(RaceOfKind("2", "20260614", 1));
  WriteRecords("RACE_RA", races);
  WriteRecords("RACE_SE", runners);
  // Written out of code order; every expectation lists the horses by ascending code, so the loader
  // sorts them.
  WriteRecords("RCVN_UM", {PlainHorse("2023000004", "1", "000000000000000001"),
                           PlainHorse("2023000003", "3", "000000000000000001"),
                           PlainHorse("2023000002", "2", "001000000000000000"),
                           PlainHorse("2023000001", "1")});
  WriteRecords("RCVN_KS", {Person("00002", "1"), Person("00001", "0")});
  // 20251228 lies outside 2026 and must be dropped by LoadSchedule("2026").
  WriteRecords("YSCH_YS", {ScheduleDay("20260103", "06"), ScheduleDay("20251228", "06"),
                           ScheduleDay("20260104", "08")});
  // Concatenates the date, the adjacent literals "050101" and the race number: raceKey("20260614",
  // "01") gives "2026061405010101".
  auto raceKey = [](const std::string& date, const std::string& race) {
    return date + "05" "01" "01" + race;
  };
  const struct {
    const char* what;
    std::function<int()> load;
    // A reference to the list the loader fills, read right after that load; several cases share
    // RaceList, SeList or WorkList, so the expectations only hold if each load replaces the
    // entries rather than adding to them.
    const KeyedList& list;
    std::vector<std::string> keys;
  } cases[] = {
      {"races of the stages a card is made of", [&] { return legacy.LoadRaces("RACE_RA"); },
       legacy.RaceList,
       {raceKey(kCardDate, "01"), raceKey(kCardDate, "02"), raceKey(kCardDate, "04"),
        raceKey(kCardDate, "05"), raceKey(kCardDate, "06"), raceKey(kCardDate, "09"),
        raceKey("20260614", "01")}},
      {"races of one kind", [&] { return legacy.LoadRaces("RACE_RA", "7"); }, legacy.RaceList,
       {raceKey(kCardDate, "04")}},
      {"races of one date", [&] { return legacy.LoadRaces("RACE_RA", {}, "20260614"); },
       legacy.RaceList, {raceKey("20260614", "01")}},
      {"runners", [&] { return legacy.LoadRunners("RACE_SE"); }, legacy.SeList,
       {raceKey(kCardDate, "01") + "101", raceKey(kCardDate, "02") + "101",
        raceKey(kCardDate, "04") + "101", raceKey(kCardDate, "05") + "101",
        raceKey(kCardDate, "06") + "101", raceKey(kCardDate, "09") + "101"}},
      {"runners of one kind", [&] { return legacy.LoadRunners("RACE_SE", "A"); },
       legacy.SeList, {raceKey(kCardDate, "02") + "101"}},
      {"race-card runners", [&] { return legacy.LoadCardRunners(); }, legacy.CardSeList,
       {raceKey(kCardDate, "01") + "101", raceKey(kCardDate, "02") + "101",
        raceKey(kCardDate, "04") + "101", raceKey(kCardDate, "05") + "101",
        raceKey(kCardDate, "06") + "101", raceKey(kCardDate, "09") + "101"}},
      {"all horses", [&] { return legacy.LoadHorses("RCVN_UM", false); }, legacy.UmList,
       {"2023000001", "2023000002", "2023000003", "2023000004"}},
      // A central horse (affiliation 1 or 2) with central placings has run before.
      {"first-run horses", [&] { return legacy.LoadHorses("RCVN_UM", true); }, legacy.UmList,
       {"2023000001", "2023000003"}},
      {"active persons", [&] { return legacy.LoadPersons("RCVN_KS", true); }, legacy.WorkList,
       {Person("00001", "0").substr(0, Person("00001", "0").size() - 2)}},
      {"schedule of a year", [&] { return legacy.LoadSchedule("2026"); }, legacy.WorkList,
       {"20260103" "06" "00" "00", "20260104" "08" "00" "00"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.load(), kResultOk) << c.what;
    EXPECT_EQ(Keys(c.list), c.keys) << c.what;
  }
  // No loader posts a host message when it succeeds.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LegacyTest, LoaderFailsWhenItsFileIsMissingUnreadableOrFilteredEmpty) {
  WriteRecords("RACE_RA", {RaceOfKind("1"), RaceOfKind("1", kCardDate, 2)});  // entry list only
  // Kind 1 is outside the default filter, so nothing passes: the load fails and leaves RaceList
  // empty.
  EXPECT_EQ(legacy.LoadRaces("RACE_RA"), kResultFailed);
  EXPECT_TRUE(legacy.RaceList.empty());
  EXPECT_EQ(legacy.LoadRunners("RACE_SE"), kResultFailed);  // missing
  EXPECT_TRUE(host.messages.empty()) << "neither gives a message";

  // A folder in the place of the file cannot be read.
  const struct {
    const char* file;
    std::function<int()> load;
    // The name shown in the error text, which for most loaders differs from the file name.
    const char* shown;
  } cases[] = {
      {"RACE_RA", [&] { return legacy.LoadRaces("RACE_RA", "7"); }, "RACE_RA"},
      {"RACE_SE", [&] { return legacy.LoadCardRunners(); }, "出馬表SE"},
      {"RCVN_RA", [&] { return legacy.LoadPastRaces("RCVN_RA"); }, "RCVN_RA過去走RA"},
      {"RACE_HR", [&] { return legacy.LoadPayouts(); }, "払戻"},
      {"YSCH_YS", [&] { return legacy.LoadSchedule("2026"); }, "年間スケジュール"},
      {"TOKU_TK", [&] { return legacy.LoadWork("TOKU_TK", "特別登録馬"); }, "特別登録馬"},
  };
  for (const auto& c : cases) {
    // The file may already have been written; removing it first lets create_directory put a folder
    // at that path.
    std::filesystem::remove(Temp(std::string(c.file) + ".txt"));
    std::filesystem::create_directory(Temp(std::string(c.file) + ".txt"));
    // Cleared for each case, so the check below sees exactly the one error this load raises.
    host.messages.clear();
    EXPECT_EQ(c.load(), kResultFailed) << c.file;
    EXPECT_EQ(host.texts(HostMessage::Error),
              std::vector<std::string>{std::string("ファイル読込エラー（") + c.shown + "）"});
  }
}

TEST_F(LegacyTest, EqualKeysKeepTheirFileOrderUntilTheLatestIsKept) {
  std::string card = RaceA("2");
  std::string result = RaceA("7");
  WriteRecords("RACE_RA", {result, RaceB(), card});  // delivered: result first, then the card
  ASSERT_EQ(legacy.LoadRaces("RACE_RA"), kResultOk);
  // Both race A records are kept: the list is ordered by key, and the two with equal keys stay in
  // file order, ahead of race B.
  ASSERT_EQ(legacy.RaceList.size(), 3u);
  EXPECT_EQ(legacy.RaceList[0].line.substr(0, 3), "RA7");
  EXPECT_EQ(legacy.RaceList[1].line.substr(0, 3), "RA2");
  // Keeps the last entry of each run of equal keys, which is the card line RA2 that came later in
  // the file.
  legacy.KeepLatestPerKey();
  ASSERT_EQ(legacy.RaceList.size(), 2u);
  EXPECT_EQ(legacy.RaceList[0].line.substr(0, 3), "RA2");  // the later of race A
}

TEST_F(LegacyTest, RaceDatesCountsAndCourses) {
  std::vector<std::string> races;
  // Days 1 to 11 of June at course 05, one race each; the leading zero pads day 1 to "20260601".
  for (int day = 1; day <= 11; ++day) {
    races.push_back(PlainRace("202606" + std::string(day < 10 ? "0" : "") + std::to_string(day),
                              "05", 1));
  }
  // Two more races on June 1 at course 06, so that date has three races over two courses.
  races.push_back(PlainRace("20260601", "06", 1));
  races.push_back(PlainRace("20260601", "06", 2));
  WriteRecords("RACE_RA", races);
  ASSERT_EQ(legacy.LoadRaces("RACE_RA"), kResultOk);
  ASSERT_EQ(legacy.BuildRaceDates(), kResultOk);
  // Every date is kept: a month of past results holds more than ten race days.
  ASSERT_EQ(legacy.RaceDates.size(), 11u);
  EXPECT_EQ(legacy.RaceDates[0], "20260601");
  EXPECT_EQ(legacy.RaceDates[10], "20260611");
  EXPECT_EQ(legacy.CountRaces("20260601"), 3);
  EXPECT_EQ(legacy.CountRaces("20260611"), 1);
  // Counts the distinct course codes on a date, giving 0 for a date with no races.
  EXPECT_EQ(legacy.CountCourses("20260601"), 2);
  EXPECT_EQ(legacy.CountCourses("20260602"), 1);
  EXPECT_EQ(legacy.CountCourses("20260630"), 0);

  // Course code 11 is outside the accepted 00 to 10 range, so CountCourses returns -1 and logs the
  // race's key with the reason.
  WriteRecords("RACE_RA", {PlainRace(kCardDate, "11", 1)});
  ASSERT_EQ(legacy.LoadRaces("RACE_RA"), kResultOk);
  EXPECT_EQ(legacy.CountCourses(kCardDate), -1);
  EXPECT_EQ(Log().back(),
            "> 変換できないデータ：RA 2026061311010101（競馬場コードが00～10ではありません）");
  // An empty file loads nothing, so the load fails, and BuildRaceDates then has no races and fails
  // too.
  WriteRecords("RACE_RA", {});
  EXPECT_EQ(legacy.LoadRaces("RACE_RA"), kResultFailed);
  EXPECT_EQ(legacy.BuildRaceDates(), kResultFailed);
}

// A runner whose race is missing from the past races must not end the join: the runners after
// it still find their races.
TEST_F(LegacyTest, PastRunJoinWalksBothListsAsAMergeJoin) {
  const std::string horseA = "2020000001";
  const std::string horseB = "2020000002";
  // Only two past races exist, on 1 and 8 March, both race 1 at course 05.
  WriteRecords("RCVN_RA", {PlainRace("20260301", "05", 1), PlainRace("20260308", "05", 1)});
  WriteRecords("RCVN_SE", {PlainRunner("20260222", "05", 1, 3, horseA),   // race missing
                           PlainRunner("20260301", "05", 1, 1, horseA),
                           PlainRunner("20260301", "05", 2, 1, horseB),   // race missing
                           PlainRunner("20260308", "05", 1, 1, horseA),
                           PlainRunner("20260308", "05", 1, 2, horseB),
                           PlainRunner("20260315", "05", 1, 1, horseA)});  // after every race
  ASSERT_EQ(legacy.LoadPastRaces("RCVN_RA"), kResultOk);
  ASSERT_EQ(legacy.LoadRunners("RCVN_SE"), kResultOk);
  // Pairs each runner with the past race of the same key; runners without one are skipped,
  // including the last, which is dated after every race.
  legacy.MergePastRuns();
  std::vector<std::string> keys;
  for (const PastRun& run : legacy.PastRunList) {
    keys.emplace_back(run.Key());
    // A joined pair must agree in the 16 characters that start at offset 11 of both lines.
    EXPECT_EQ(run.race.substr(11, 16), run.runner.substr(11, 16)) << run.Key();
  }
  // Three runs survive, and both of horseA's come before horseB's, so PastRunList is ordered by
  // Key(), which begins with the horse code.
  EXPECT_EQ(keys, (std::vector<std::string>{horseA + "79739691", horseA + "79739698",
                                            horseB + "79739691"}));
}

// Loading an unchanged file again gives the lines the list held; a file rewritten with other
// bytes of the same size within the same clock tick is read again, and so is its join.
TEST_F(LegacyTest, AFileLoadedAgainIsTheSameOnlyWhileItsBytesAre) {
  WriteRecords("RCVN_RA", {PlainRace("20260301", "05", 1)});
  WriteRecords("RCVN_SE", {PlainRunner("20260301", "05", 1, 1, "2020000001")});
  ASSERT_EQ(legacy.LoadPastRaces("RCVN_RA"), kResultOk);
  ASSERT_EQ(legacy.LoadRunners("RCVN_SE"), kResultOk);
  // Remembers the loaded line's buffer, to see whether loading the unchanged file again keeps it.
  const char* firstLine = legacy.SeList[0].line.data();
  legacy.MergePastRuns();
  ASSERT_EQ(legacy.PastRunList.size(), 1u);

  ASSERT_EQ(legacy.LoadRunners("RCVN_SE"), kResultOk);
  // The same buffer address shows that the list was kept rather than read again.
  EXPECT_EQ(legacy.SeList[0].line.data(), firstLine);

  // Only the horse code differs and the record size is the same, so the file's size alone cannot
  // tell the two files apart.
  WriteRecords("RCVN_SE", {PlainRunner("20260301", "05", 1, 1, "2020000002")});
  ASSERT_EQ(legacy.LoadRunners("RCVN_SE"), kResultOk);
  // The key suffix is still "101", while offset 30 now holds the new horse code, so the entry was
  // read from the new bytes.
  EXPECT_EQ(legacy.SeList[0].key.substr(16), "101");
  EXPECT_EQ(legacy.SeList[0].line.substr(30, 10), "2020000002");
  // The join runs again over the new runner and now yields the new horse.
  legacy.MergePastRuns();
  ASSERT_EQ(legacy.PastRunList.size(), 1u);
  EXPECT_EQ(legacy.PastRunList[0].Horse(), "2020000002");
}

TEST_F(LegacyTest, CourseRecordLookupMapsTheRaceType) {
  auto record = [](const std::string& type, const std::string& distance) {
    return RecordBuilder("RC")
        .raw("データ区分", "1")
        .raw("競馬場コード", "05")
        .raw("競走種別コード", type)
        .raw("距離", distance)
        .raw("トラックコード", "11")
        .record();
  };
  // With no course records loaded the lookup finds nothing.
  EXPECT_FALSE(legacy.FindCourseRecord("05", "00", "11", "1000")) << "no course records";
  // Records exist for race types 00, 11, 13, 18, 21, 23 and 15 at distance 1000, and for type 13
  // at 2000.
  WriteRecords("RCVN_RC", {record("00", "1000"), record("11", "1000"), record("13", "1000"),
                           record("18", "1000"), record("21", "1000"), record("23", "1000"),
                           record("13", "2000"), record("15", "1000")});
  ASSERT_EQ(legacy.LoadCourseRecords("RCVN_RC"), kResultOk);
  const struct {
    const char* raceType;
    const char* distance;
    const char* keptAs;  // nullptr: none found
  } cases[] = {
      {"00", "1000", "00"}, {"11", "1000", "11"}, {"12", "1000", "13"}, {"13", "1000", "13"},
      {"14", "2000", "13"}, {"18", "1000", "18"}, {"19", "1000", "18"}, {"21", "1000", "21"},
      {"22", "1000", "21"}, {"23", "1000", "23"}, {"24", "1000", "23"}, {"15", "1000", nullptr},
      {"12", "1200", nullptr}, {"  ", "1000", nullptr},
  };
  // Types without a record of their own are looked up under another: 12 and 14 under 13, 19 under
  // 18, 22 under 21 and 24 under 23. Type 15 finds nothing even though a type 15 record is loaded,
  // and distances must match exactly, so 12 at 1200 finds nothing.
  for (const auto& c : cases) {
    auto found = legacy.FindCourseRecord("05", c.raceType, "11", c.distance);
    ASSERT_EQ(found.has_value(), c.keptAs != nullptr) << c.raceType;
    if (!found) continue;
    EXPECT_EQ(found->substr(0, 2), "RC");
    // The stored record itself is returned, so its race type at offset 93 shows which type
    // matched, and offset 95 holds the distance.
    EXPECT_EQ(found->substr(93, 2), c.keptAs) << c.raceType;
    EXPECT_EQ(found->substr(95, 4), c.distance) << c.raceType;
  }
  // The course code is part of the match, and course 06 has no records.
  EXPECT_FALSE(legacy.FindCourseRecord("06", "00", "11", "1000")) << "another course";
}

TEST_F(LegacyTest, MoreCourseRecordsThanTheLookupHoldsFailTheConversion) {
  // 256 copies of one record: the limit counts loaded records, duplicates included.
  std::vector<std::string> records(256, CourseRecordA());
  WriteRecords("RCVN_RC", records);
  // Loading does not enforce the limit; only CheckCourseRecordCount does, failing at 257 and
  // logging a conversion message.
  ASSERT_EQ(legacy.LoadCourseRecords("RCVN_RC"), kResultOk);
  EXPECT_EQ(legacy.CheckCourseRecordCount(), kResultOk);
  records.push_back(CourseRecordA());
  WriteRecords("RCVN_RC", records);
  ASSERT_EQ(legacy.LoadCourseRecords("RCVN_RC"), kResultOk);
  EXPECT_EQ(legacy.CheckCourseRecordCount(), kResultFailed);
  EXPECT_EQ(Log().back(), "> 変換できないデータ：RC 22019052605021211（レコードマスタが256件を超えています）");
}

TEST_F(LegacyTest, LatestLinesPerKeyAndLatestDateOfAFile) {
  // Two lines for each of the keys 00001 and 00002, each line carrying a date.
  WriteAll(Temp("JracKisi.dat"), "00002 20260101 b\r\n"
                                 "00001 20260301 c\r\n"
                                 "00001 20260105 a\r\n"
                                 "00002 20251231 d\r\n");
  // Keeps the line with the latest date for each key (c over a for 00001, b over d for 00002) and
  // rewrites the file in key order.
  ASSERT_EQ(legacy.KeepLatestLines("JracKisi.dat", 5), kResultOk);
  EXPECT_EQ(ReadAll(Temp("JracKisi.dat")), "00001 20260301 c\r\n00002 20260101 b\r\n");
  EXPECT_EQ(legacy.LatestDate("JracKisi.dat", 7), "20260301");
  // A missing file gives "00000000" instead of an error.
  EXPECT_EQ(legacy.LatestDate("missing.dat", 7), "00000000");
  WriteAll(Temp("empty.dat"), "");
  // A file with no lines fails.
  EXPECT_EQ(legacy.KeepLatestLines("empty.dat", 5), kResultFailed);
}

}  // namespace
