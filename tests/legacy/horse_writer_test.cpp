// Horse records beyond the race card: past-run slots, first-run horses, horses of special
// registrations, the latest record of a key, data outside the tables, short records, and the
// log of one conversion step.

#include "card_week.h"
#include "legacy/card_writer.h"
#include "legacy/horse_writer.h"
#include "legacy/legacy_convert.h"
#include "legacy_fixture.h"
#include "support/lha_reader.h"
#include "util/date_text.h"
#include "util/result_codes.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr const char* kEndDate = "20260616";

// The result is the date that many days after 1 January 2021, as YYYYMMDD; Date(7 * i) steps one
// week per i.
std::string Date(int daysAfterNewYear2021) {
  return FormatDate8(AddDays(*ParseDate8("20210101"), daysAfterNewYear2021));
}

// These are the first 16 bytes that a PlainRace at course 05 with race number 1 leaves in a
// past-run slot.
std::string RaceKey(const std::string& date) { return date + "05" "01" "01" "01"; }

// Full past-run slot k and short slot k of a horse record (without its CR LF).
std::string FullSlot(const std::string& record, int k) {
  // Full slots start at byte 904 and are 215 bytes each, so slot k = 5 ends at 904 + 1075 = 1979,
  // where the short slots begin.
  return record.substr(static_cast<std::size_t>(904 + 215 * (k - 1)), 215);
}
std::string ShortSlot(const std::string& record, int k) {
  return record.substr(static_cast<std::size_t>(1979 + 18 * (k - 1)), 18);
}

TEST_F(LegacyTest, SixtyPastRunsFillFiveFullAndFiftyShortSlotsNewestFirst) {
  const std::string horse = "2020100060";
  std::vector<std::string> races;
  std::vector<std::string> runners;
  for (int i = 0; i < 60; ++i) {
    // Horse numbers cycle 1 to 18, so each short slot's trailing number can be checked against its
    // week.
    races.push_back(PlainRace(Date(7 * i), "05", 1, "7"));
    runners.push_back(PlainRunner(Date(7 * i), "05", 1, 1 + i % 18, horse, "7"));
  }
  WriteRecords("TCVN_RA", races);
  WriteRecords("TCVN_SE", runners);
  WriteRecords("TCVN_UM", {PlainHorse(horse)});
  ASSERT_EQ(LoadSpecialHorseSources(legacy), kResultOk);
  ASSERT_EQ(ConvertSpecialHorses(legacy, kEndDate), kResultOk);
  EXPECT_EQ(legacy.HorseCount, 1);
  std::vector<std::string> horses = FileRecords(Out("JracUmaj.dat"), 2881);
  ASSERT_EQ(horses.size(), 1u);
  const std::string& record = horses[0];
  // The first 19 bytes are the id, one "0" byte and the as-of date.
  EXPECT_EQ(record.substr(0, 19), horse + "0" "20260615");  // as of the day before EndDate
  // Run n (1 the newest) is the race of week 60 - n.
  auto run = [](int n) { return 60 - n; };
  for (int k = 1; k <= 5; ++k) {
    // Slot 1 holds run 1, the race of week 59, which is the latest of the 60.
    EXPECT_EQ(FullSlot(record, k).substr(0, 16), RaceKey(Date(7 * run(k)))) << k;
  }
  for (int k = 1; k <= 50; ++k) {
    // Short slot k holds run 5 + k. For k = 1 that is week 54, and 1 + 54 % 18 = 1 gives number
    // "01".
    int i = run(5 + k);
    std::string number = (1 + i % 18 < 10 ? "0" : "") + std::to_string(1 + i % 18);
    EXPECT_EQ(ShortSlot(record, k), RaceKey(Date(7 * i)) + number) << k;
  }
  // Runs 56 to 60 (weeks 4 down to 0) fall beyond the 55 slots and must not appear anywhere in the
  // record.
  for (int n = 56; n <= 60; ++n) {
    EXPECT_EQ(record.find(RaceKey(Date(7 * run(n)))), std::string::npos) << "run " << n;
  }
  EXPECT_FALSE(fs::exists(Temp("TempKyosoba.txt"))) << "it took the name JracUmaj.dat";
}

class HorseConversionTest : public LegacyTest {
 protected:
  // The horse masters vary per test; the race data and horse 1's one past run stay fixed.
  void WriteWeek(const std::vector<std::string>& horses) {
    WriteRecords("RACE_RA", {RaceA(), RaceB()});
    WriteRecords("RACE_SE", {RunnerA1(), RunnerA16(), RunnerB2()});
    WriteRecords("RCVN_RC", {CourseRecordA()});
    WriteRecords("RCVN_RA", {PastRace(Horse1PastRuns()[0])});
    WriteRecords("RCVN_SE", {PastRunner(Horse1PastRuns()[0])});
    WriteRecords("RCVN_UM", horses);
  }
};

// The card conversion runs first and leaves Temp/JracUmaj.dat. The special-registration step must
// write its own horse into u9260616.lzh and remove its Temp file, while the card's archive keeps
// the card's horse.
TEST_F(HorseConversionTest, SpecialRegistrationArchiveHoldsItsOwnHorsesNotTheCards) {
  config.LegLzhOut = true;
  WriteWeek({Horse1()});
  ASSERT_EQ(LoadCardSources(legacy, kCardDate, kModeOld), kResultOk);
  ASSERT_EQ(ConvertCard(legacy, kCardDate, kModeOld), kResultOk);
  const std::string cardHorses = ReadAll(Temp("JracUmaj.dat"));

  const std::string special = "2023200002";
  WriteRecords("TCVN_RA", {PastRace(Horse1PastRuns()[1])});
  WriteRecords("TCVN_SE", {PastRunner(Horse1PastRuns()[1], special)});
  WriteRecords("TCVN_UM", {PlainHorse(special)});
  ASSERT_EQ(LoadSpecialHorseSources(legacy), kResultOk);
  ASSERT_EQ(ConvertSpecialHorses(legacy, kEndDate), kResultOk);

  std::string packed = ReadAll(Out("u9260616.lzh"));
  ASSERT_FALSE(packed.empty());
  TempDir unpacked;
  // The archive is unpacked by the lha command itself, so the check does not depend on the test's
  // own reader.
  ASSERT_EQ(RunCommand("lha xw='" + unpacked.path() + "' '" + Out("u9260616.lzh") + "'").status,
            0);
  std::vector<std::string> horses = FileRecords(unpacked.file("JracUmaj.dat"), 2881);
  ASSERT_EQ(horses.size(), 1u);
  EXPECT_EQ(horses[0].substr(0, 10), special);
  // The special horse's first full slot holds the race key of Horse1PastRuns()[1], the only run
  // written for it.
  EXPECT_EQ(horses[0].substr(904, 16), "2026041209010407");
  EXPECT_FALSE(fs::exists(Temp("JracUmaj.dat"))) << "the single-file packer deletes it";
  // The race card's archive still holds the card's horse.
  ExpectLhaReadsBack(Out("dy260613.lzh"), {{"JracDen1.dat", ReadAll(Temp("JracDen1.dat"))},
                                           {"JracUmaj.dat", cardHorses}});
}

TEST_F(HorseConversionTest, FirstRunHorsesOfADay) {
  // Horse 1 is a local horse (affiliation 3): a first runner whatever its placings. The
  // central horse with central placings is left out; horse 16's UM record is a first runner.
  WriteWeek({Horse1(), PlainHorse("2023100016", "1"),
             PlainHorse("2024100002", "2", "000000000001000000")});
  ASSERT_EQ(LoadFirstRunSources(legacy, kCardDate), kResultOk);
  ASSERT_EQ(ConvertFirstRunHorses(legacy, kCardDate), kResultOk);
  EXPECT_EQ(legacy.HorseCount, 2);
  std::vector<std::string> horses = FileRecords(Out("JracUmaj_20260613.dat"), 2881);
  ASSERT_EQ(horses.size(), 2u);
  // Horse 1 comes first and carries the as-of date two days before the card date.
  EXPECT_EQ(horses[0].substr(0, 19), std::string(kHorse1) + "0" "20260611");
  EXPECT_EQ(horses[1].substr(0, 10), "2023100016");

  config.LegLzhOut = true;
  // The same loaded data is converted again with archives on; the result is a single-file archive
  // named for the day.
  ASSERT_EQ(ConvertFirstRunHorses(legacy, kCardDate), kResultOk);
  ExpectLhaReadsBack(Out("a6260613.lzh"), {{"JracUmaj.dat", ReadAll(Temp("JracUmaj.dat"))}});

  // No first runner that day: nothing to place, and that is no failure.
  WriteRecords("RCVN_UM", {PlainHorse("2023100099")});
  ASSERT_EQ(LoadFirstRunSources(legacy, kCardDate), kResultOk);
  fs::remove(Out("a6260613.lzh"));
  EXPECT_EQ(ConvertFirstRunHorses(legacy, kCardDate), kResultOk);
  EXPECT_EQ(legacy.HorseCount, 0);
  EXPECT_FALSE(fs::exists(Out("a6260613.lzh")));
}

// The week's RACE data holds the card and later the result of a race; a master can come twice.
TEST_F(HorseConversionTest, ARaceOrHorseDeliveredTwiceIsWrittenOnceFromItsLatestRecord) {
  // Race A comes with data kind "2" and then "7"; the later record must replace the earlier one
  // rather than add a third card.
  WriteRecords("RACE_RA", {RaceA("2"), RaceB(), RaceA("7")});
  WriteRecords("RACE_SE", {RunnerA1("2"), RunnerB2(), RunnerA1("7")});
  WriteRecords("RCVN_RC", {CourseRecordA()});
  WriteRecords("RCVN_RA", {PastRace(Horse1PastRuns()[0]), PastRace(Horse1PastRuns()[0])});
  WriteRecords("RCVN_SE", {PastRunner(Horse1PastRuns()[0]), PastRunner(Horse1PastRuns()[0])});
  WriteRecords("RCVN_UM", {Horse1("鹿戸雄"), Horse1("手塚")});
  ASSERT_EQ(LoadCardSources(legacy, kCardDate, kModeOld), kResultOk);
  ASSERT_EQ(ConvertCard(legacy, kCardDate, kModeOld), kResultOk);
  EXPECT_EQ(legacy.CardCount, 2);
  EXPECT_EQ(FileRecords(Out("JracDen1_20260613.dat"), 1463).size(), 2u);
  std::vector<std::string> horses = FileRecords(Out("JracUmaj_20260613.dat"), 2881);
  ASSERT_EQ(horses.size(), 1u);
  // Bytes 555 to 562 are the trainer name, and the second UM record's "手塚" (4 bytes plus two
  // full-width spaces) wins.
  EXPECT_EQ(horses[0].substr(555, 8), Sj("手塚") + Fw(2));
  // The duplicated past race and runner give one filled slot, so slot 2 stays blank.
  EXPECT_EQ(FullSlot(horses[0], 2), Rep(' ', 215)) << "the past run once";
}

// Horse number 19 fits none of the 18 slots, so the whole card fails. Neither the Temp card nor
// anything in the output folder may be left behind.
TEST_F(HorseConversionTest, AHorseNumberOutsideTheSlotsFailsWithoutWritingAFile) {
  WriteWeek({Horse1()});
  WriteRecords("RACE_RA", {PlainRace(kCardDate, "05", 11)});
  WriteRecords("RACE_SE", {PlainRunner(kCardDate, "05", 11, 1, kHorse1),
                           PlainRunner(kCardDate, "05", 11, 19, "2023100019")});
  ASSERT_EQ(LoadCardSources(legacy, kCardDate, kModeOld), kResultOk);
  EXPECT_EQ(ConvertCard(legacy, kCardDate, kModeOld), kResultFailed);
  EXPECT_EQ(Log().back(),
            "> 変換できないデータ：SE 2026061305010111119（馬番が01～18ではありません）");
  EXPECT_FALSE(fs::exists(Temp("JracDen1.dat")));
  EXPECT_TRUE(fs::is_empty(store.outDir));
}

TEST_F(HorseConversionTest, ShortRecordsGiveBlanks) {
  // Cutting at 697 bytes keeps the race key but drops the distance and everything after it.
  std::string race = RaceA().substr(0, 697);    // ends before the distance
  std::string runner = RunnerA1().substr(0, 44);  // ends inside the horse name
  WriteRecords("RACE_RA", {race + "\r\n"});
  WriteRecords("RACE_SE", {runner + "\r\n"});
  WriteRecords("RCVN_RC", {CourseRecordA().substr(0, 105) + "\r\n"});
  WriteRecords("RCVN_RA", {PastRace(Horse1PastRuns()[0]).substr(0, 640) + "\r\n"});
  WriteRecords("RCVN_SE", {PastRunner(Horse1PastRuns()[0]).substr(0, 100) + "\r\n"});
  WriteRecords("RCVN_UM", {Horse1().substr(0, 900) + "\r\n"});
  ASSERT_EQ(LoadCardSources(legacy, kCardDate, kModeOld | kModeOldOld), kResultOk);
  ASSERT_EQ(ConvertCard(legacy, kCardDate, kModeOld | kModeOldOld), kResultOk);
  std::vector<std::string> card = FileRecords(Out("JracDen1_20260613.dat"), 1463);
  ASSERT_EQ(card.size(), 1u);
  EXPECT_EQ(card[0].substr(132, 6), Rep(' ', 6)) << "distance and track are beyond the end";
  EXPECT_EQ(card[0].substr(319, 4), Rep(' ', 4)) << "start time";
  // Blank registered counts still keep all 18 slots, so the runner stays in slot 1.
  EXPECT_EQ(card[0].substr(324, 2), Rep(' ', 2)) << "registered horses: every slot is kept";
  // The runner cut inside its name keeps only the first two characters, "アイ" (4 bytes), followed
  // by blanks.
  EXPECT_EQ(card[0].substr(327, 17), "01" "1" "2023100001" + Sj("アイ"));
  EXPECT_EQ(card[0].substr(344, 46), Rep(' ', 46));
  std::vector<std::string> horses = FileRecords(Out("JracUmaj_20260613.dat"), 2881);
  ASSERT_EQ(horses.size(), 1u);
  // The UM record cut at 900 bytes leaves its money and placing fields blank in the horse line.
  EXPECT_EQ(horses[0].substr(588, 28 + 288), Rep(' ', 28 + 288)) << "money and placings";
  EXPECT_EQ(FileRecords(Out("JRA#UMAJ_20260613.DAT"), 1825).size(), 1u);
}

TEST_F(HorseConversionTest, ConversionStepLogsAsTheWeeklyRun) {
  WriteWeek({Horse1()});
  const auto before = run.Figures().ConvertTime;
  // Each clock read advances 40 ms, so the step's measured time is expected to be exactly one 40
  // ms tick.
  run.SetClock([n = 0]() mutable { return std::chrono::milliseconds(n += 40); });
  EXPECT_EQ(RunLegacyConvert(legacy, {LegacyConvertKind::Card, kCardDate, kModeOld}), kResultOk);
  EXPECT_EQ(Log(), (std::vector<std::string>{"", "> 出馬表 変換処理 （13日分）", "",
                                             "> データ = OK", "", "> 出馬表出力 = 2件",
                                             "> 競走馬出力 = 1件"}));
  EXPECT_EQ(run.Figures().ConvertTime - before, std::chrono::milliseconds(40));

  host.mainPane.clear();
  // No race data exists for 14 June, so the first-run step fails and logs NG with no output
  // counts.
  EXPECT_EQ(RunLegacyConvert(legacy, {LegacyConvertKind::FirstRun, "20260614", kModeOld}),
            kResultFailed);
  EXPECT_EQ(Log(), (std::vector<std::string>{"", "> 競走馬 変換処理 （14日分）", "",
                                             "> データ = NG"}));

  host.mainPane.clear();
  // Special registrations read the TCVN files, so these are written before the third step.
  WriteRecords("TCVN_RA", {PastRace(Horse1PastRuns()[0])});
  WriteRecords("TCVN_SE", {PastRunner(Horse1PastRuns()[0])});
  WriteRecords("TCVN_UM", {Horse1()});
  EXPECT_EQ(RunLegacyConvert(legacy, {LegacyConvertKind::SpecialHorses, kEndDate, kModeOld}),
            kResultOk);
  EXPECT_EQ(Log(), (std::vector<std::string>{"", "> 競走馬（特別登録馬）変換処理", "",
                                             "> データ = OK",
                                             "> 競走馬（特別登録）出力 = 1件"}));
}

}  // namespace
