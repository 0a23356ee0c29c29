// The old real-time files byte for byte: hand-built O1 to O5 and HR records in the working
// folder, and the expected records spelled out from the layouts (rtd_race.h).

#include "legacy/rtd_layouts.h"
#include "legacy/rtd_writer.h"
#include "legacy_fixture.h"
#include "rtd_race.h"
#include "util/file_io.h"
#include "util/result_codes.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// A fixture for the converters of the old real-time files that adds a ".rtd" record reader on top
// of LegacyTest.
class RtdWriterTest : public LegacyTest {
 protected:
  // The records of a ".rtd" file, each without its CR LF; the test fails when a record does not
  // have `length` bytes.
  Lines Rtd(const std::string& name, int length) { return FileRecords(Out(name), length); }

  // The converters add to this for each file they write, so a test that runs two converters sees
  // the sum.
  std::int32_t written = 0;
};

TEST_F(RtdWriterTest, OddsFileOfAllBetTypes) {
  struct Case {
    const char* what;
    Lines o1, o2, o3, o4, o5;
    std::string expected;
  };
  // The O1 starters "00" come out as 14, the 16 registered horses less the 2 scratched ones; state
  // "0" is that of data kind 1.
  const std::string head = ExpectedRtdHeader("14", "0");
  const std::string wpb = ExpectedRtdWinPlaceTotals();
  const std::string tables = ExpectedRtdWin() + ExpectedRtdPlace() + ExpectedRtdBracket();
  // Absent tables come out blank at the old widths: 765 = 153 × 5, 1530 = 153 × 10 for wide or 306
  // × 5 for exacta, and 4080 = 816 × 5.
  const Case cases[] = {
      {"all five", {RtdO1()}, {RtdO2()}, {RtdO3()}, {RtdO4()}, {RtdO5()},
       head + wpb + kRtdQuinellaVotes + kRtdWideVotes + kRtdExactaVotes + kRtdTrioVotes + tables +
           ExpectedRtdQuinella() + ExpectedRtdWide() + ExpectedRtdExacta() + ExpectedRtdTrio()},
      // The trio is not on sale yet: zero total, 816 blank odds.
      {"no O5", {RtdO1()}, {RtdO2()}, {RtdO3()}, {RtdO4()}, {},
       head + wpb + kRtdQuinellaVotes + kRtdWideVotes + kRtdExactaVotes + Rep('0', 11) + tables +
           ExpectedRtdQuinella() + ExpectedRtdWide() + ExpectedRtdExacta() + Rep(' ', 4080)},
      // Only the first line of O2 to O5 counts, and one of a cancelled race ("9") is none.
      {"O2 first line cancelled, O1 without odds first",
       {RtdO1("0"), RtdO1()}, {RtdO2("9"), RtdO2()}, {}, {}, {},
       head + wpb + Rep('0', 44) + tables + Rep(' ', 765 + 1530 + 1530 + 4080)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty working folder, so no file from an earlier case is read.
    fs::remove_all(config.TempDir);
    fs::create_directories(config.TempDir);
    WriteRecords("S_0B30_O1", c.o1);
    const std::pair<const char*, const Lines*> others[] = {
        {"S_0B30_O2", &c.o2}, {"S_0B30_O3", &c.o3}, {"S_0B30_O4", &c.o4}, {"S_0B30_O5", &c.o5}};
    for (const auto& [name, records] : others) {
      // An empty list leaves the file out altogether, which is how a bet type not yet on sale is
      // given.
      if (!records->empty()) WriteRecords(name, *records);
    }
    written = 0;
    ASSERT_EQ(ConvertRtdOdds(run, written), kResultOk);
    EXPECT_EQ(written, 1);
    // The length counts CR LF: 35 + 33 + 44 + 324 + 7905 = 8341 bytes of record, plus 2 bytes.
    Lines records = Rtd("oo23523b.rtd", 8343);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], c.expected);
  }
}

TEST_F(RtdWriterTest, TimeSeriesFilesHoldOneRecordPerSnapshot) {
  // The starters of the win and place file fall back on the scratches while they read "00";
  // the quinella file takes them as they stand.
  WriteRecords("S_0B41_O1", {RtdO1("1", "00", "06111400"), RtdO1("9", "00", "06111430"),
                             RtdO1("3", "15", "06111540")});
  // The cancelled O1 snapshot (kind 9) gives no record, so three snapshots make two records; the
  // states come from kinds 1, 3, 2 and 5 as 0, 2, 1 and 2.
  WriteRecords("S_0B42_O2", {RtdO2("2", "00", "06101700"), RtdO2("5", "14", "06121000")});
  ASSERT_EQ(ConvertRtdJikei1(run, written), kResultOk);
  ASSERT_EQ(ConvertRtdJikei2(run, written), kResultOk);
  EXPECT_EQ(written, 2);

  const std::string tables = ExpectedRtdWinPlaceTotals() + ExpectedRtdWin() + ExpectedRtdPlace() +
                             ExpectedRtdBracket();
  // 394 = 35 + 33 + 324 + 2 and 813 = 35 + 11 + 765 + 2.
  EXPECT_EQ(Rtd("z123523b.rtd", 394), (Lines{ExpectedRtdHeader("14", "0", "06111400") + tables,
                                             ExpectedRtdHeader("15", "2", "06111540") + tables}));
  const std::string quinella = kRtdQuinellaVotes + ExpectedRtdQuinella();
  EXPECT_EQ(Rtd("z323523b.rtd", 813), (Lines{ExpectedRtdHeader("00", "1", "06101700") + quinella,
                                             ExpectedRtdHeader("14", "2", "06121000") + quinella}));
}

// A file of only cancelled snapshots is still written, empty, and counted.
TEST_F(RtdWriterTest, SnapshotsOfACancelledRaceGiveAnEmptyFileThatCounts) {
  WriteRecords("S_0B41_O1", {RtdO1("9"), RtdO1("9")});
  ASSERT_EQ(ConvertRtdJikei1(run, written), kResultOk);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(ReadFileBytes(Out("z123523b.rtd")), std::optional<std::string>(""));
}

TEST_F(RtdWriterTest, PayoutFilesOnePerRaceTheLaterRecordStanding) {
  WriteRecords("S_0B12_HR", {RtdHr("1", "11", "000000450"), RtdHr("2", "10"),
                             RtdHr("1", "11", "123456789"), RtdHr("1", "12")});
  // The kind-2 record of race 10 makes no file, and of race 11's two kind-1 records the later one
  // stands, with "123456789" narrowed to "23456789".
  ASSERT_EQ(ConvertRtdHaito(run, written), kResultOk);
  // Two files, though three records were written into them.
  EXPECT_EQ(written, 2);
  EXPECT_EQ(Rtd("pp23523b.rtd", 434), Lines{ExpectedRtdPayout("11", "23456789")});
  EXPECT_EQ(Rtd("pp23523c.rtd", 434), Lines{ExpectedRtdPayout("12")});
  EXPECT_FALSE(fs::exists(Out("pp23523a.rtd")));  // its record is not of kind 1
}

TEST_F(RtdWriterTest, WithoutUsableInputNothingIsWrittenOrCounted) {
  using Converter = int (*)(RunContext&, std::int32_t&);
  struct Case {
    const char* what;
    Converter convert;
    const char* file;
    Lines records;
  };
  // Each case fails without output: the input is missing or empty, there is odds data without an
  // O1 file, or the O1 holds only a cancelled race.
  const Case cases[] = {
      {"odds, no O1 file", ConvertRtdOdds, nullptr, {}},
      {"odds, O1 of a cancelled race only", ConvertRtdOdds, "S_0B30_O1", {RtdO1("9")}},
      {"odds, an O2 file alone", ConvertRtdOdds, "S_0B30_O2", {RtdO2()}},
      {"win and place, no file", ConvertRtdJikei1, nullptr, {}},
      {"quinella, an empty file", ConvertRtdJikei2, "S_0B42_O2", {}},
      {"payouts, no file", ConvertRtdHaito, nullptr, {}},
  };
  for (const Case& c : cases) {
    fs::remove_all(config.TempDir);
    fs::create_directories(config.TempDir);
    if (c.file) WriteRecords(c.file, c.records);
    // `written` is not reset inside the loop, so the check after it covers all six cases.
    EXPECT_EQ(c.convert(run, written), kResultFailed) << c.what;
  }
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(fs::is_empty(store.outDir));
  // These failures leave no log line, unlike the write error in the next test.
  EXPECT_TRUE(Log().empty());
}

TEST_F(RtdWriterTest, AFileThatCannotBeWrittenFailsWithItsNameAndLeavesNothing) {
  const std::string missing = store.root.file("no-such-folder");
  // Pointing the old-layout output at a folder that does not exist makes each write fail and log
  // its full path.
  config.OutDir[kSlotRtdOld] = missing;
  WriteRecords("S_0B30_O1", {RtdO1()});
  WriteRecords("S_0B12_HR", {RtdHr()});
  EXPECT_EQ(ConvertRtdOdds(run, written), kResultFailed);
  EXPECT_EQ(ConvertRtdHaito(run, written), kResultFailed);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(Log(), (Lines{"> ファイル書込エラー（" + missing + "/oo23523b.rtd）",
                          "> ファイル書込エラー（" + missing + "/pp23523b.rtd）"}));

  // A folder that exists: the file replaces the one there, and no temporary file stays.
  config.OutDir[kSlotRtdOld] = store.outDir;
  // A stale file stands there beforehand; the new one has to replace it, with nothing left beside
  // it.
  WriteAll(Out("oo23523b.rtd"), "old");
  ASSERT_EQ(ConvertRtdOdds(run, written), kResultOk);
  EXPECT_EQ(ReadFileBytes(Out("oo23523b.rtd"))->size(), 8343u);
  // Exactly one folder entry remains, the converted file.
  EXPECT_EQ(std::distance(fs::directory_iterator(store.outDir), fs::directory_iterator()), 1);
}

TEST_F(RtdWriterTest, ARecordThatMakesNoFileNameIsRefusedByName) {
  std::string o1 = RtdO1();
  // Offset 20 is the second character of the course code, after 2 bytes of type, 1 of kind, 8 of
  // date, 4 of year and 4 of month and day.
  o1.replace(20, 1, "/");  // the course code "0/"
  WriteRecords("S_0B30_O1", {o1});
  EXPECT_EQ(ConvertRtdOdds(run, written), kResultFailed);
  // The message gives the type, the creation date and the key as it was read.
  EXPECT_EQ(Log(), Lines{"> 変換できないデータ：O1 20230611" "0/020311（ファイル名を作れません）"});
  EXPECT_TRUE(fs::is_empty(store.outDir));
}

// The names shown are "oo", the last two digits of the year, then one character each for course,
// meeting, day and race, so 05 gives 5, 10 gives a, 11 gives b and 12 gives c.
TEST(RtdLayouts, FileNamesOneCharacterPerPart) {
  struct Case {
    const char* year;
    const char* course;
    const char* meeting;
    const char* day;
    const char* race;
    const char* expected;
  };
  const Case cases[] = {
      {"2023", "05", "02", "03", "11", "oo23523b.rtd"},
      {"2024", "10", "01", "08", "01", "oo24a181.rtd"},
      {"2024", "06", "05", "12", "12", "oo24652c.rtd"},
      {"2024", "06", "05", "12", "13", ""},  // no race character
      {"2024", "06", "05", "12", "00", ""},
      {"2024", "0/", "05", "12", "01", ""},  // not digits
      {"20 4", "06", "05", "12", "01", ""},
  };
  for (const Case& c : cases) {
    // "O11" is type O1 with data kind 1, followed by a creation date, so the key fields sit at
    // their usual offsets.
    std::string record = std::string("O11") + "20230611" + c.year + "0611" + c.course + c.meeting +
                         c.day + c.race;
    EXPECT_EQ(RtdRecordFileName("oo", record), c.expected) << c.expected;
  }
  EXPECT_EQ(RtdRecordFileName("pp", "HR1"), "");  // too short
}

// Exactly one leading character is dropped: a leading 0 just goes, any other digit turns the
// result into nines, and marks or blanks only shorten, so "12" becomes "2".
TEST(RtdLayouts, OddsAreNarrowedByOneLeadingCharacter) {
  struct Case {
    const char* field;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      {"1234", 3, "999"},   {"0987", 3, "987"},   {"1000", 3, "999"},    {"0999", 3, "999"},
      {"----", 3, "---"},   {"****", 3, "***"},   {"    ", 3, "   "},    {"12345", 4, "9999"},
      {"09999", 4, "9999"}, {"00012", 4, "0012"}, {"123456", 5, "99999"}, {"099999", 5, "99999"},
      {"010000", 5, "10000"}, {"-----", 4, "----"}, {"12", 3, "2"},
  };
  for (const Case& c : cases) {
    RuleInput in;
    in.part[0] = c.field;
    in.width = c.width;
    EXPECT_EQ(RuleNarrowOdds(in), c.expected) << c.field;
  }
}

// Kinds 1 and 2 give 0 and 1, kinds 3 to 5 give 2, and any other kind, including a blank or empty
// one, gives 9.
TEST(RtdLayouts, OddsStateFromTheDataKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "0"}, {"2", "1"}, {"3", "2"}, {"4", "2"}, {"5", "2"},
      {"0", "9"}, {"9", "9"}, {"6", "9"}, {" ", "9"}, {"", "9"},
  };
  for (const auto& [kind, state] : cases) {
    RuleInput in;
    in.part[0] = kind;
    in.width = 1;
    EXPECT_EQ(RuleOddsState(in), state) << "'" << kind << "'";
  }
}

TEST(RtdLayouts, StartersFallBackOnTheScratchesOfTheFirst18Horses) {
  // The win odds from the second character of horse 1's: one mark every 8 bytes.
  auto marks = [](const std::string& of18) {
    std::string block;
    for (char mark : of18) block += std::string(1, mark) + "       ";
    return block.substr(0, 137);
  };
  struct Case {
    const char* starters;
    const char* registered;
    std::string odds;
    const char* expected;
  };
  // Only '-' and '*' count, and blanks do not: 16 − 2 gives "14", while 3 registered less 5 marks
  // and blank registered both give "00".
  const Case cases[] = {
      {"00", "16", marks("0-0000*000000000  "), "14"},
      {"12", "16", marks("0-0000*000000000  "), "12"},  // as it stands when not "00"
      {"00", "18", marks("******************"), "00"},
      {"00", "03", marks("0-*-**000000000000"), "00"},  // never below zero
      {"00", "16", marks("0000000000000000--") + "-------------", "14"},  // horse 19 not looked at
      {"00", "  ", marks("00000000000000000 "), "00"},
  };
  for (const Case& c : cases) {
    RuleInput in;
    in.part = {c.starters, c.registered, c.odds};
    in.width = 2;
    EXPECT_EQ(RuleStarters(in), c.expected) << c.odds;
  }
}

}  // namespace
