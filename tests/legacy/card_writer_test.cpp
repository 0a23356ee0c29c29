// The race card and its horses, byte for byte: hand-built JV-Data records in, and the expected
// records spelled out field by field from the layouts of the old and old-old files.

#include "card_week.h"
#include "legacy/card_writer.h"
#include "legacy_fixture.h"
#include "support/lha_reader.h"
#include "util/result_codes.h"

#include <filesystem>

namespace {

// Text padded with full-width spaces to `bytes`.
std::string FwPad(const std::string& utf8, int bytes) {
  // Sj gives CP932, so the gap is counted in encoded bytes, and each full-width space fills two of
  // them. For example, "東京優駿" is 8 bytes, and padding it to 60 adds (60 - 8) / 2 = 26 spaces; an
  // odd gap would lose a byte to the integer division.
  std::string text = Sj(utf8);
  return text + Fw((bytes - static_cast<int>(text.size())) / 2);
}

// This is one unoccupied 23-byte horse slot of the old-old card: 1 + 8 + 1 + 1 + 3 + 4 + 1 + 4
// bytes. Race A uses it for horses 2 to 15 and 17 to 18, and race B uses it for every slot except
// its horse 2.
const std::string kEmptyOldOldSlot = "0" + Rep(' ', 8) + " " + "0" + "000" + Rep(' ', 4) + "0" +
                                     Rep(' ', 4);

// This is race A's old race-card line without its CR LF, 1461 bytes. There are 18 horse slots of
// 63 bytes each, in horse-number order: horse 1, fourteen blanks, horse 16, then two blanks.
std::string ExpectedCardA() {
  std::string r = "2026" "06" "13" "05" "03" "04" "11" "6";
  r += FwPad("東京優駿", 60);
  // The trailing Fw(12) is blank CP932 text, padding the condition field with full-width spaces
  // rather than ASCII spaces.
  r += Sj("ダービ") + "093" "A" "14" "A01" "3" "000" "010" "703" "704" "705" + Fw(12);
  r += "2400" "11" + Rep('0', 10);
  r += "3000000" "1200000" "0750000" "0450000" "0300000" + Rep('0', 14);
  r += "1234567" "0023456" "0003456" + Rep('0', 14);
  // The course record: kind, time, date, course, meeting, day, race, turf going, weather.
  r += "1" "2231" "2019" "05" "26" "05" "02" "12" "11" "2" "1" "00";
  // The course record's horse name is padded to 18 bytes, the same width as a runner's horse name
  // in the slots below.
  r += "2016104532" + FwPad("ロジャーバローズ", 18) + "1" "570" "01032";
  r += Fw(4);  // the jockey's name begins with a full-width space
  r += "0" "01053" + Sj("森秀行") + Fw(1);
  r += "000" "1540" "0" "16" "0";
  // The name is written without FwPad because 9 full-width characters already fill the 18 bytes
  // exactly.
  r += "01" "1" "2023100001" + Sj("アイウエオカキクケ") + "1" "570" "1" "01126" + FwPad("横山武", 8) +
       "1" "01090" + FwPad("鹿戸雄", 8);
  r += Rep(' ', 63 * 14);  // horses 2 to 15
  r += "16" "8" "2023100016" + FwPad("ジュウロク", 18) + "2" "550" "0" "05339" + Sj("ルメール") +
       "0" "01126" + FwPad("木村", 8);
  r += Rep(' ', 63 * 2);  // horse 17 is beyond the 16 registered
  return r;
}

// Race B has one runner, with horse number 2, so slot 1 is 63 blanks and 16 blank slots follow its
// slot. Its race type 15 has no course record, so that block is all default zeros and full-width
// spaces.
std::string ExpectedCardB() {
  std::string r = "2026" "06" "13" "08" "03" "04" "01" "6";
  // An empty grade and the other blank text fields come out as full-width spaces, while numeric
  // fields come out as zeros.
  r += FwPad("メイクデビュー", 60) + Fw(3) + "000" " " "15" "000" "0" + Rep('0', 15) + Fw(12);
  r += "1200" "10" + Rep('0', 10) + Rep('0', 35) + Rep('0', 14) + Rep('0', 21) + Rep('0', 14);
  // No course record for race type 15: the defaults.
  r += "0" "0000" "0000" "00" "00" "00" "00" "00" "00" "0" "0" "00" "0000000000" + Fw(9);
  // A runner with no jockey or trainer name gets Fw(4) in place of each 8-byte name.
  r += "0" "000" "00000" + Fw(4) + "0" "00000" + Fw(4);
  r += "000" "1005" "0" "02" "0";
  r += Rep(' ', 63);
  r += "02" "2" "2024100002" + FwPad("ニバン", 18) + "0" "550" "0" "00000" + Fw(4) + "0" "00000" +
       Fw(4);
  r += Rep(' ', 63 * 16);
  return r;
}

// The old-old card is rebuilt from the old one in a different field order. Horse ids shrink to
// their last 8 digits, so 2023100001 becomes 23100001, and the 16 registered horses move to the
// end of the header ("A" "16").
std::string ExpectedOldOldCardA() {
  std::string r = "05" "26" "3" "4" "11" "06" "13" "6" "1540" + FwPad("東京優駿", 60);
  // "009" here stands where the old card had "010"; ExpectedOldOldRun applies the same "010" to
  // "009" mapping to past runs.
  r += "093" "14" "A01" "3" "000" "009" "703" "704" "2400" "11" "A" "16";
  r += "3000000" "1200000" "0750000" "0450000" "0300000";
  r += "234567" "023456" "003456" "0" "19" "2" "2" "11" "1";
  r += "1" "23100001" "1" "1" "570" "1126" "1" "1090";
  // 1 filled slot + 14 empty + horse 16 + 2 empty makes 18 slots, the same count as the old card.
  for (int i = 2; i <= 15; ++i) r += kEmptyOldOldSlot;
  r += "8" "23100016" "2" "0" "550" "5339" "0" "1126";
  r += kEmptyOldOldSlot + kEmptyOldOldSlot;
  return r;
}

std::string ExpectedOldOldCardB() {
  std::string r = "08" "26" "3" "4" "01" "06" "13" "6" "1005" + FwPad("メイクデビュー", 60);
  r += "000" "15" "000" "0" "000" "000" "000" "000" "1200" "11" " " "02";
  r += Rep('0', 35) + Rep('0', 18) + "0" "00" "0" "0" "00" "0";
  // Horse 2 takes the second slot, so one empty slot comes before it and sixteen (3 to 18) come
  // after it.
  r += kEmptyOldOldSlot + "2" "24100002" "0" "0" "550" "0000" "0" "0000";
  for (int i = 3; i <= 18; ++i) r += kEmptyOldOldSlot;
  return r;
}

// This builds one 215-byte full past-run slot of the old horse record from a PastRunCase. The
// going and the weight change come from the expected fields, not from the raw turf/dirt going or
// the sign and change, and only the first 7 characters of prize and added are kept.
std::string ExpectedRun(const PastRunCase& c) {
  std::string r = c.date + c.course + c.meeting + c.day + c.race + Sj(c.shortName);
  r += c.grade + c.raceType + c.symbol + c.weightRule + c.youngest + FwPad(c.conditionName, 24);
  r += c.distance + c.track + Rep('0', 10) + c.registered + c.starters + c.finishers;
  r += c.going + c.weather + c.number + c.bracket + c.sex + c.carried + c.blinker;
  r += c.jockeyCode + FwPad(c.jockeyName, 8) + c.apprentice + c.trainerCode +
       FwPad(c.trainerName, 8);
  r += c.abnormality + c.bodyWeight + c.weightChange + c.corners + c.last4 + c.last3 + c.time;
  r += c.margin + c.arrival + c.placing + c.popularity + c.odds + c.prize.substr(0, 7) +
       c.added.substr(0, 7) + Rep('0', 14);
  r += c.rivalId + FwPad(c.rivalName, 18) + "000" + c.oldDifference;
  return r;
}

// The old-old run starts with the course, then a two-digit year and one-digit meeting and day. For
// date "20260412" and meeting "01" that gives "26" ... "1", with month "04" and day "12" after the
// horse number.
std::string ExpectedOldOldRun(const PastRunCase& c) {
  std::string r = c.course + c.date.substr(2, 2) + c.meeting.substr(1) + c.day.substr(1) +
                  c.race + c.number + c.date.substr(4, 2) + c.date.substr(6, 2);
  r += (c.youngest == "010" ? "009" : c.youngest) + c.distance +
       (c.track == "10" ? "11" : c.track);
  r += Sj(c.shortName) + c.grade + c.weather + c.going + c.registered;
  r += FwPad(c.rivalName, 18) + Fw(9) + c.rivalTime + c.bracket + c.arrival + c.placing;
  r += c.abnormality + c.time + c.carried + c.bodyWeight + c.corners + c.last4 + c.last3;
  r += FwPad(c.jockeyName, 8) + Fw(4) + c.popularity + c.prize.substr(0, 7) +
       c.added.substr(0, 7);
  return r;
}

const std::string kEmptyOldOldRun = Rep(' ', 8) + "00" "00" "00" "000" "0000" "00" + Fw(3) +
                                    "   " "00" + Fw(18) + "0000" "0" "00" "00" "0" "0000" "000"
                                    "000" "00000000" "000" "000" + Fw(8) + "00" "0000000"
                                    "0000000";

// Horse 1 as of 11 June 2026.
std::string ExpectedHorse1() {
  // The as-of date 20260611 is two days before the card date. The archive test below shows that it
  // moves to the day before when the day has 8 or more races.
  std::string r = "2023100001" "0" "2026" "06" "11" "0" "00000000";
  r += FwPad("アイウエオカキクケコ", 36) + "20230315" "1" "1" "03" "01";
  r += FwPad("Ｋｉｔａｓａｎ", 36) + Rep('0', 21);
  r += FwPad("シュガーハート", 36) + Rep('0', 21);
  r += FwPad("サトノダイヤ", 36) + Rep('0', 21);
  r += FwPad("ハートレディ", 36) + Rep('0', 21);
  r += FwPad("ノーザンテースト", 36) + Rep('0', 21);
  r += FwPad("ＡＢＣ", 36) + Rep('0', 21);
  r += FwPad("北海道安平町", 20) + Fw(2);
  r += FwPad("ノーザンファーム", 40) + "123456" + FwPad("サンデーレーシング", 40) + Rep('0', 20);
  r += "01090" + FwPad("鹿戸雄", 8) + "1" + FwPad("大井", 20) + Fw(2);
  r += "0012423" "0000442" "1234567" "0000000";
  // Placings: central total, turf right, turf left, dirt right, dirt left, jumps.
  r += "001002003015" "010000000003" + Rep('0', 36) + "000000000999";
  r += "003002001001" + Rep('0', 120) + "000000001000";  // by going
  r += Rep('0', 12) + "002001000002" + Rep('0', 36) + "000000000002";  // by distance
  // Horse 1's three runs, newest first, fill full slots 1 to 3.
  for (const PastRunCase& run : Horse1PastRuns()) r += ExpectedRun(run);
  // This gives two empty full slots, then 50 empty 18-byte short slots. The short slots start at
  // 904 + 215 * 5 = 1979 and end at 2879, which is the 2881-byte line less its CR LF.
  r += Rep(' ', 215 * 2 + 18 * 50);
  return r;
}

// The old-old horse record keeps an 8-digit id and four of the six pedigree names, in a different
// order from the old record.
std::string ExpectedOldOldHorse1() {
  std::string r = "23100001" "0" + FwPad("アイウエオカキクケコ", 36) + "1090";
  r += FwPad("ノーザンファーム", 40) + FwPad("サンデーレーシング", 40) + "1" "1" "03" "230315";
  r += FwPad("北海道安平町", 20) + Fw(2) + "01" "1" + FwPad("大井", 20) + Fw(2);
  r += FwPad("Ｋｉｔａｓａｎ", 36) + FwPad("シュガーハート", 36) + FwPad("サトノダイヤ", 36) +
       FwPad("ハートレディ", 36);
  // The second amount here is six digits ("000442"), where the old record had seven ("0000442").
  r += "0012423" "000442" "1234567" "0000000";
  r += "010000000003" + Rep('0', 36) + "000000000999";  // not the central total
  r += "003002001001" + Rep('0', 120) + "000000001000";
  r += Rep('0', 12) + "002001000002" + Rep('0', 36) + "000000000002";
  // Each past run is re-spelled through ExpectedOldOldRun, in the same newest-first order.
  for (const PastRunCase& run : Horse1PastRuns()) r += ExpectedOldOldRun(run);
  r += kEmptyOldOldRun + kEmptyOldOldRun;
  // The as-of date appears again at the end, as six digits (260611 for 20260611).
  r += "260611" + Rep(' ', 500);
  return r;
}

class CardTest : public LegacyTest {
 protected:
  // Races and runners are written out of order (race B first, runner 17 first), yet the card is
  // expected as race A then race B. This way the test covers the writer's own ordering.
  void WriteWeek() {
    WriteRecords("RACE_RA", {RaceB(), RaceA()});
    WriteRecords("RACE_SE", {RunnerA17(), RunnerA16(), RunnerB2(), RunnerA1()});
    WriteRecords("RCVN_RC", {CourseRecordA()});
    std::vector<std::string> races;
    std::vector<std::string> runners;
    for (const PastRunCase& run : Horse1PastRuns()) {
      races.push_back(PastRace(run));
      runners.push_back(PastRunner(run));
    }
    WriteRecords("RCVN_RA", races);
    WriteRecords("RCVN_SE", runners);
    WriteRecords("RCVN_UM", {Horse1()});
  }
  // The test converts only after a successful load. A failed load is flagged by the EXPECT and its
  // code is returned unchanged, so callers see that failure rather than a conversion result.
  int Convert(int mode) {
    int loaded = LoadCardSources(legacy, kCardDate, mode);
    EXPECT_EQ(loaded, kResultOk);
    return loaded == kResultOk ? ConvertCard(legacy, kCardDate, mode) : loaded;
  }
};

// In old mode only the dated old-named files are written; the old-old card must not appear.
TEST_F(CardTest, WritesTheOldRaceCardAndTheDaysHorsesByteForByte) {
  WriteWeek();
  ASSERT_EQ(Convert(kModeOld), kResultOk);
  EXPECT_EQ(legacy.CardCount, 2);
  EXPECT_EQ(legacy.HorseCount, 1);
  // The 1463 given here includes CR LF, so each card line is compared as 1461 bytes.
  std::vector<std::string> card = FileRecords(Out("JracDen1_20260613.dat"), 1463);
  ASSERT_EQ(card.size(), 2u);
  EXPECT_EQ(card[0], ExpectedCardA());
  EXPECT_EQ(card[1], ExpectedCardB());
  // Horse 16 has no UM record: only horse 1 has a line.
  std::vector<std::string> horses = FileRecords(Out("JracUmaj_20260613.dat"), 2881);
  ASSERT_EQ(horses.size(), 1u);
  EXPECT_EQ(horses[0], ExpectedHorse1());
  EXPECT_FALSE(std::filesystem::exists(Out("JRA#DEN1_20260613.DAT")));
}

// The old-old-only mode writes the uppercase dated names and leaves no old-named card in the
// output folder.
TEST_F(CardTest, MakesTheOldOldFilesFromTheOldOnes) {
  WriteWeek();
  ASSERT_EQ(Convert(kModeOldOld), kResultOk);
  std::vector<std::string> card = FileRecords(Out("JRA#DEN1_20260613.DAT"), 584);
  ASSERT_EQ(card.size(), 2u);
  EXPECT_EQ(card[0], ExpectedOldOldCardA());
  EXPECT_EQ(card[1], ExpectedOldOldCardB());
  std::vector<std::string> horses = FileRecords(Out("JRA#UMAJ_20260613.DAT"), 1825);
  ASSERT_EQ(horses.size(), 1u);
  EXPECT_EQ(horses[0], ExpectedOldOldHorse1());
  EXPECT_FALSE(std::filesystem::exists(Out("JracDen1_20260613.dat")));
}

// Card type 1 writes the card without horses, so only the three race-card sources are needed.
// Asking for old-old as well makes the load fail, because that layout needs the horse data this
// week lacks.
TEST_F(CardTest, RaceCardWithoutHorsesLoadsNoHorseData) {
  config.LegDenmaType = 1;
  WriteRecords("RACE_RA", {RaceA()});
  WriteRecords("RACE_SE", {RunnerA1()});
  WriteRecords("RCVN_RC", {CourseRecordA()});  // no RCVN_UM, RCVN_RA, RCVN_SE
  ASSERT_EQ(Convert(kModeOld), kResultOk);
  EXPECT_EQ(FileRecords(Out("JracDen1_20260613.dat"), 1463).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Out("JracUmaj_20260613.dat")));
  // The old-old race card needs the horses.
  EXPECT_EQ(LoadCardSources(legacy, kCardDate, kModeOld | kModeOldOld), kResultFailed);
}

// With archives on, the undated intermediate files stay in Temp and their bytes are compared with
// what lha unpacks from each archive.
TEST_F(CardTest, PacksBothLayoutsIntoArchivesLhaReadsBack) {
  config.LegLzhOut = true;
  WriteWeek();
  ASSERT_EQ(Convert(kModeOld | kModeOldOld), kResultOk);
  // Two races at two courses, the horses with the card: "dy".
  ExpectLhaReadsBack(Out("dy260613.lzh"), {{"JracDen1.dat", ReadAll(Temp("JracDen1.dat"))},
                                           {"JracUmaj.dat", ReadAll(Temp("JracUmaj.dat"))}});
  // lhasa shows the all-capital names of an MS-DOS archive in small letters; the archive holds
  // them as they were given.
  ExpectLhaReadsBack(Out("DU260613.LZH"), {{"jra#den1.dat", ReadAll(Temp("JRA#DEN1.DAT"))},
                                           {"jra#umaj.dat", ReadAll(Temp("JRA#UMAJ.DAT"))}});
  // The raw archive bytes are searched for the names as written, to show that the capitals were
  // stored even though lhasa lists them in lowercase.
  std::string archive = ReadAll(Out("DU260613.LZH"));
  EXPECT_NE(archive.find("JRA#DEN1.DAT"), std::string::npos);
  EXPECT_NE(archive.find("JRA#UMAJ.DAT"), std::string::npos);
  EXPECT_EQ(FileRecords(Temp("JracDen1.dat"), 1463)[0], ExpectedCardA());
}

// For each case the week is rewritten from scratch, and the archive letter and horse as-of date
// are read back. Card type 1 archives hold the card alone (one name), and type 0 ones hold the
// card and horses (two).
TEST_F(CardTest, ArchiveNameAndAsOfDateFollowTheRacesOfTheDay) {
  config.LegLzhOut = true;
  const struct {
    int races;
    int courses;
    int denmaType;
    const char* archive;
    const char* asOf;  // of the horses, which go with the card of type 0 only
  } cases[] = {
      {7, 1, 0, "dx260613.lzh", "20260611"}, {8, 1, 0, "du260613.lzh", "20260612"},
      {7, 3, 0, "dz260613.lzh", "20260611"}, {12, 2, 0, "dv260613.lzh", "20260612"},
      {8, 3, 0, "dw260613.lzh", "20260612"}, {7, 2, 1, "d6260613.lzh", nullptr},
      {8, 1, 1, "d1260613.lzh", nullptr},    {3, 3, 1, "d7260613.lzh", nullptr},
  };
  const char* const courses[] = {"05", "06", "09"};
  for (const auto& c : cases) {
    config.LegDenmaType = static_cast<std::uint8_t>(c.denmaType);
    std::vector<std::string> races;
    std::vector<std::string> runners;
    for (int i = 0; i < c.races; ++i) {
      // Races are spread round-robin over the first c.courses entries. For example, 7 races at 3
      // courses go to 05, 06, 09, 05, 06, 09, 05.
      races.push_back(PlainRace(kCardDate, courses[i % c.courses], i + 1));
      runners.push_back(PlainRunner(kCardDate, courses[i % c.courses], i + 1, 1, kHorse1));
    }
    WriteRecords("RACE_RA", races);
    WriteRecords("RACE_SE", runners);
    WriteRecords("RCVN_RC", {CourseRecordA()});
    WriteRecords("RCVN_RA", {PastRace(Horse1PastRuns()[0])});
    WriteRecords("RCVN_SE", {PastRunner(Horse1PastRuns()[0])});
    WriteRecords("RCVN_UM", {Horse1()});
    ASSERT_EQ(Convert(kModeOld), kResultOk) << c.archive;
    EXPECT_TRUE(std::filesystem::exists(Out(c.archive))) << c.archive;
    EXPECT_EQ(ListedNames(Out(c.archive)).size(), c.asOf ? 2u : 1u) << c.archive;
    if (!c.asOf) continue;
    // Every race has horse 1 as runner 1, so the horse file has one line per race, and its size
    // equals c.races.
    std::vector<std::string> horses = FileRecords(Temp("JracUmaj.dat"), 2881);
    ASSERT_EQ(horses.size(), static_cast<std::size_t>(c.races)) << c.archive;
    // Byte 11 is just past the 10-digit id and one flag byte, where the 8-digit as-of date starts.
    EXPECT_EQ(horses[0].substr(11, 8), c.asOf) << c.archive;
  }
}

// Four distinct courses make no valid archive name, so the conversion fails and logs the course
// count.
TEST_F(CardTest, FourCoursesOnOneDayFailTheArchiveName) {
  config.LegLzhOut = true;
  config.LegDenmaType = 1;
  std::vector<std::string> races;
  for (const char* course : {"05", "06", "08", "09"}) races.push_back(PlainRace(kCardDate, course, 1));
  WriteRecords("RACE_RA", races);
  WriteRecords("RACE_SE", {PlainRunner(kCardDate, "05", 1, 1, kHorse1)});
  WriteRecords("RCVN_RC", {CourseRecordA()});
  EXPECT_EQ(Convert(kModeOld), kResultFailed);
  EXPECT_EQ(Log().back(), "> 開催場数が1～3ではありません（4場）");
}

}  // namespace
