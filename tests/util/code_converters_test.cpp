/*
 * Table-driven tests of the code converters: record type names, invite flags, track surface
 * letters, course names, RTD file names, time codes, flags and arrival sort keys. Each test walks
 * an array of cases and streams the input into the failure message, so a failing case names
 * itself. Expected CP932 text is built at run time with Sjis.
 */
#include "util/code_converters.h"

#include "util/cp932.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  std::string input;
  std::string expected;
};

TEST(RecordSpecName, NamesTheSixRecordTypesAndMarksOthers) {
  // Any code other than the six upper-case ones, including lower case and the empty string, gives
  // the same two-byte marker.
  const TextCase cases[] = {
      {"RA", Sjis("レース詳細")},   {"SE", Sjis("馬毎レース情報")}, {"HR", Sjis("払戻")},
      {"UM", Sjis("競走馬マスタ")}, {"KS", Sjis("騎手マスタ")},     {"CH", Sjis("調教師マスタ")},
      {"O1", "\x81\x48"},           {"ra", "\x81\x48"},             {"", "\x81\x48"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(RecordSpecName(c.input), c.expected) << c.input;
}

TEST(AffiliationToInviteFlag, LocalAndForeignOnly) {
  // Only "3" and "4" map to a flag, "1" and "2"; every other value, blank included, gives "0".
  const TextCase cases[] = {{"3", "1"}, {"4", "2"}, {"1", "0"}, {"2", "0"}, {" ", "0"}, {"A", "0"}};
  for (const TextCase& c : cases) EXPECT_EQ(AffiliationToInviteFlag(c.input), c.expected) << c.input;
}

TEST(TrackSurfaceLetter, TurfDirtAndTheRest) {
  // The cases probe the edges: 10, 22, 51 and 59 are turf and 23, 26 and 29 are dirt. 27, 28, the
  // values just outside 10 and 59, and blanks all give "?".
  const TextCase cases[] = {
      {"10", "T"}, {"22", "T"}, {"51", "T"}, {"59", "T"}, {"23", "D"}, {"26", "D"}, {"29", "D"},
      {"27", "?"}, {"28", "?"}, {"09", "?"}, {"30", "?"}, {"50", "?"}, {"60", "?"}, {"  ", "?"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(TrackSurfaceLetter(c.input), c.expected) << c.input;
}

TEST(JraTrackName, TenJraCoursesOnly) {
  // Codes 01 to 10 name a course, and the one-digit "5" is read like "05". Zero, 11 and above,
  // blanks and non-digits give the unknown name.
  const TextCase cases[] = {
      {"01", Sjis("札幌")},   {"07", Sjis("中京")},   {"10", Sjis("小倉")}, {"5", Sjis("東京")},
      {"00", Sjis("？？")},   {"11", Sjis("？？")},   {"30", Sjis("？？")}, {"61", Sjis("？？")},
      {"  ", Sjis("？？")},   {"A0", Sjis("？？")},
  };
  for (const TextCase& c : cases) EXPECT_EQ(JraTrackName(c.input), c.expected) << c.input;
}

TEST(RtdFileName, OneCharacterPerPart) {
  struct Case {
    const char* year;
    const char* course;
    const char* race;
    const char* day;
    const char* meeting;
    const char* expected;
  };
  // Trace of the first case: prefix X, year 24, course 6, then 3, 8 and race 11 as "b". The race
  // part 10, 11 and 12 becomes a, b and c. 13, 00 and blanks drop the race character, so the name
  // ends one character early.
  const Case cases[] = {
      {"2024", "06", "11", "08", "03", "X24638b.rtd"},
      {"2024", "10", "01", "01", "02", "X24a211.rtd"},
      {"2025", "05", "09", "12", "01", "X255129.rtd"},
      {"2025", "05", "10", "02", "01", "X25512a.rtd"},
      {"2025", "05", "12", "02", "01", "X25512c.rtd"},
      {"2024", "06", "13", "08", "03", "X24638.rtd"},
      {"2024", "06", "00", "08", "03", "X24638.rtd"},
      {"2024", "06", "  ", "08", "03", "X24638.rtd"},
      {"24", "6", "1", "8", "3", "X1.rtd"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RtdFileName("X", c.year, c.course, c.race, c.day, c.meeting), c.expected)
        << c.expected;
  }
}

TEST(TimeCodeConversion, TenthsAndMinuteSecondTenthCodes) {
  // 1234 tenths is 2 min 3.4 s, giving "2034": one minute digit, two second digits, one tenth.
  // 65535 tenths gives "109135", so the minutes take as many digits as they need.
  EXPECT_EQ(TenthsToTimeCode(1234), "2034");
  EXPECT_EQ(TenthsToTimeCode(0), "0000");
  EXPECT_EQ(TenthsToTimeCode(599), "0599");
  EXPECT_EQ(TenthsToTimeCode(600), "1000");
  EXPECT_EQ(TenthsToTimeCode(65535), "109135");
  // Parsing does not range-check the seconds: "9999" is 9*600 + 999 = 6399. A leading blank reads
  // as zero, "1-99" gives 600, and empty text gives 0.
  EXPECT_EQ(TimeCodeToTenths("2034"), 1234);
  EXPECT_EQ(TimeCodeToTenths("9999"), 6399);
  EXPECT_EQ(TimeCodeToTenths(" 595"), 595);
  EXPECT_EQ(TimeCodeToTenths("1-99"), 600);
  EXPECT_EQ(TimeCodeToTenths(""), 0);
  // The round trip covers 0 to 5999 tenths, up to 9:59.9, where the minute is one digit. ASSERT
  // stops at the first mismatch instead of reporting thousands.
  for (int tenths = 0; tenths < 6000; ++tenths) {
    ASSERT_EQ(TimeCodeToTenths(TenthsToTimeCode(static_cast<std::uint16_t>(tenths))), tenths);
  }
}

TEST(Flags, OnlyExactlyOneIsTrue) {
  EXPECT_EQ(BoolToFlag(true), "1");
  EXPECT_EQ(BoolToFlag(false), "0");
  EXPECT_TRUE(FlagToBool("1"));
  // Only the exact text "1" is true. Padding, a leading zero, other digits and words are all
  // false.
  for (const char* flag : {"0", "", " 1", "1 ", "01", "2", "true"}) {
    EXPECT_FALSE(FlagToBool(flag)) << '"' << flag << '"';
  }
}

TEST(ArrivalSortKey, UnplacedHorsesSortByAbnormality) {
  struct Case {
    const char* placing;
    const char* abnormality;
    const char* expected;
  };
  // An unplaced "00" horse takes a key from its abnormality code: 1→95, 2→93, 3→94, 4→92, 5→91.
  // Codes 0, 6, 7 and blank keep "00". A placed horse keeps its placing whatever its code, and a
  // blank placing stays blank.
  const Case cases[] = {
      {"00", "4", "92"}, {"03", "1", "03"}, {"00", "1", "95"}, {"00", "2", "93"},
      {"00", "3", "94"}, {"00", "5", "91"}, {"00", "0", "00"}, {"00", "6", "00"},
      {"00", "7", "00"}, {"00", " ", "00"}, {"01", "0", "01"}, {"  ", "1", "  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArrivalSortKey(c.placing, c.abnormality), c.expected)
        << c.placing << '/' << c.abnormality;
  }
}

}  // namespace
