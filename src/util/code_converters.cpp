/*
 * Converts short code fields into display texts, flags, sort keys and file names using integer
 * ranges, small switches and fixed-position cuts. Inputs are parsed with ParseInteger, and a value
 * that is not a number counts as 0, which lands on each function's default or unknown result.
 */
#include "util/code_converters.h"

#include "util/code_table.h"
#include "util/code_tables.h"
#include "util/cp932.h"
#include "util/fixed_width.h"
#include "util/integer_text.h"

#include <algorithm>
#include <cstdio>

std::string RecordSpecName(std::string_view recordType) {
  // The table is built once on first call and converted to code page 932, including the "？"
  // fallback.
  static const CodeTable<std::string> table(
      {
          {"RA", {"レース詳細"}},
          {"SE", {"馬毎レース情報"}},
          {"HR", {"払戻"}},
          {"UM", {"競走馬マスタ"}},
          {"KS", {"騎手マスタ"}},
          {"CH", {"調教師マスタ"}},
      },
      "？");
  return table.Text(recordType);
}

std::string AffiliationToInviteFlag(std::string_view affiliation) {
  switch (ParseInteger(affiliation).value_or(0)) {
    case 3: return "1";
    case 4: return "2";
    default: return "0";
  }
}

std::string TrackSurfaceLetter(std::string_view trackCode) {
  int code = ParseInteger(trackCode).value_or(0);
  // Codes 10 to 22 and the jump codes 51 to 59 give T. Sand codes 27 and 28 fall through to "?".
  if ((code >= 10 && code <= 22) || (code >= 51 && code <= 59)) return "T";
  if ((code >= 23 && code <= 26) || code == 29) return "D";
  return "?";
}

std::string JraTrackName(std::string_view courseCode) {
  static const std::string kUnknown = Sjis("？？");
  int code = ParseInteger(courseCode).value_or(0);
  // The JRA courses are the first ten rows of the course table.
  return code >= 1 && code <= 10 ? CourseCountryName(courseCode, 1) : kUnknown;
}

std::string RtdFileName(std::string_view prefix, std::string_view year, std::string_view course,
                        std::string_view race, std::string_view day, std::string_view meeting) {
  std::string name(prefix);
  name += CutField(year, 3, 2);
  // Course 10 would need two characters, so it becomes "a". Other courses keep their second digit,
  // so "05" gives "5", and the year keeps positions 3 and 4, so "2024" gives "24".
  name += course == "10" ? std::string_view("a") : CutField(course, 2, 1);
  name += CutField(meeting, 2, 1);
  name += CutField(day, 2, 1);
  int raceNumber = ParseInteger(race).value_or(0);
  if (raceNumber >= 1 && raceNumber <= 9) name += static_cast<char>('0' + raceNumber);
  if (raceNumber >= 10 && raceNumber <= 12) name += static_cast<char>('a' + raceNumber - 10);
  name += ".rtd";
  return name;
}

std::string TenthsToTimeCode(std::uint16_t tenths) {
  // A value below one minute still gets a minutes digit: 599 gives "0599".
  return std::to_string(tenths / 600) + ZeroPadded(tenths % 600u, 3);
}

int TimeCodeToTenths(std::string_view timeCode) {
  auto part = [&](int pos, int len) {
    return std::max(0, ParseInteger(CutField(timeCode, pos, len)).value_or(0));
  };
  // The first character is minutes and the next three are tenths: "1234" gives 1 × 600 + 234 =
  // 834.
  return part(1, 1) * 600 + part(2, 3);
}

std::string BoolToFlag(bool value) { return value ? "1" : "0"; }

bool FlagToBool(std::string_view flag) { return flag == "1"; }

std::string ArrivalSortKey(std::string_view placing, std::string_view abnormality) {
  // Only placing "00" is remapped, and an abnormality without a case keeps "00".
  if (placing != "00") return std::string(placing);
  switch (ParseInteger(abnormality).value_or(0)) {
    case 1: return "95";
    case 2: return "93";
    case 3: return "94";
    case 4: return "92";
    case 5: return "91";
    default: return std::string(placing);
  }
}
