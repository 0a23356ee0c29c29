// The field conversions of the custom output engine, as tables of cases per field type: value
// as cut from the record, code form, trim setting, and the text expected or an error.

#include "custom/field_conversion.h"
#include "conversion_cases.h"
#include "util/cp932.h"
#include "util/fixed_width.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A FieldConversionError from ConvertFieldValue becomes nullopt, which the cases write as kError;
// any other exception is left to fail the test.
void ExpectConversions(const std::vector<ConversionCase>& cases) {
  ExpectFieldConversions(cases, [](FieldType type, std::string_view value, int form,
                                   bool trim) -> std::optional<std::string> {
    try {
      return ConvertFieldValue(type, value, form, trim);
    } catch (const FieldConversionError&) {
      return std::nullopt;
    }
  });
}

const std::optional<std::string> kError = std::nullopt;

// With trim, X drops ASCII blanks, tabs and CRs but keeps full-width blanks, which N drops as
// well. 9 drops leading blanks and zeros, so "0000000000" gives "0", but it fails on trailing
// blanks, all blanks, an empty value or a letter. Without trim a value comes back unchanged.
TEST(TextAndNumberFields, TrimAndReadNumbersAsTheirTypeSays) {
  // For 0.9, form 1 puts a point before the last digit: "0123" gives "012.3", or "12.3" trimmed,
  // and untrimmed blanks get the point too. 0.99 puts the point before the last two digits, and
  // form 2 there leaves the value as it is. S9 drops "+", keeps "-" and fails on an inner blank.
  ExpectConversions({
      {"X", " \tab c\r ", 0, true, "ab c"},
      {"X", Sjis("　名　"), 0, true, Sjis("　名　")},  // full-width blanks stay
      {"X", " a ", 0, false, " a "},
      {"N", Sjis("　名前　 "), 0, true, Sjis("名前")},
      {"N", Sjis("　名前"), 0, false, Sjis("　名前")},
      {"9", "0012", -1, true, "12"},
      {"9", "  12", -1, true, "12"},
      {"9", "-012", -1, true, "-12"},
      {"9", "0000000000", -1, true, "0"},
      {"9", "9876543210", -1, true, "9876543210"},  // ten-digit prize sums
      {"9", "12  ", -1, true, kError},
      {"9", "    ", -1, true, kError},
      {"9", "", -1, true, kError},
      {"9", "1A", -1, true, kError},
      {"9", "    ", -1, false, "    "},
      {"0.9", "0123", 1, true, "12.3"},
      {"0.9", "0123", 1, false, "012.3"},
      {"0.9", "0123", 0, true, "123"},
      {"0.9", "0123", 0, false, "0123"},
      {"0.9", " 12", 1, true, "1.2"},
      {"0.9", "   ", 1, true, kError},
      {"0.9", "   ", 1, false, "  . "},
      {"0.99", "01234", 1, true, "12.34"},
      {"0.99", "01234", 2, false, "01234"},
      {"S9", "-012", -1, true, "-12"},
      {"S9", "+012", -1, true, "12"},
      {"S9", "  12 ", -1, true, "12"},
      {"S9", "-0 1", -1, true, kError},
      {"S9", "+012", -1, false, "+012"},
  });
}

// Trim shortens form 1 to a two-digit year and drops the leading zeros of month and day, so
// "20240601" gives "24/6/1". An all-zero date passes, and form 0 trimmed gives "0". 30 February,
// month 13 and blanks fail in every form, while 29 February 2024 passes.
TEST(DateFields, FormsWithAndWithoutTrimAndImpossibleDates) {
  ExpectConversions({
      {"FT_YMD", "20240601", 1, false, "2024/06/01"},
      {"FT_YMD", "20240601", 2, false, "06/01"},
      {"FT_YMD", "20240601", 0, false, "20240601"},
      {"FT_YMD", "20240601", 1, true, "24/6/1"},
      {"FT_YMD", "20050601", 1, true, "05/6/1"},
      {"FT_YMD", "20240601", 2, true, "6/1"},
      {"FT_YMD", "20240601", 0, true, "20240601"},
      {"FT_YMD", "00000000", 1, false, "0000/00/00"},
      {"FT_YMD", "00000000", 2, false, "00/00"},
      {"FT_YMD", "00000000", 0, false, "00000000"},
      {"FT_YMD", "00000000", 1, true, "0/0/0"},
      {"FT_YMD", "00000000", 2, true, "0/0"},
      {"FT_YMD", "00000000", 0, true, "0"},
      {"FT_YMD", "20240230", 0, false, kError},  // whatever the form
      {"FT_YMD", "20240230", 1, true, kError},
      {"FT_YMD", "20240229", 1, false, "2024/02/29"},
      {"FT_YMD", "        ", 2, false, kError},
      {"FT_YMD", "20241301", 0, false, kError},
  });
}

// The value is six three-digit counts. Form 1 shows the first three and the sum of the rest (4 + 5
// + 6 = 15), and form 2 shows all six. Trim pads each part with blanks to its width: three for
// FT_BOX, six for FT_BOX6. Fifteen digits or a letter fail.
TEST(ResultsBoxFields, FourOrSixCountsPaddedByTrim) {
  ExpectConversions({
      {"FT_BOX", "001002003004005006", 1, false, "001-002-003-015"},
      {"FT_BOX", "001002003004005006", 2, false, "001-002-003-004-005-006"},
      {"FT_BOX", "001002003004005006", 2, true, "  1-  2-  3-  4-  5-  6"},
      {"FT_BOX", "001002003004005006", 1, true, "  1-  2-  3- 15"},
      {"FT_BOX", "001002003004005006", 0, true, "001002003004005006"},
      {"FT_BOX", "001002003004005", 1, false, kError},  // the unplaced count is missing
      {"FT_BOX", "00100200300400500A", 2, false, kError},
      {"FT_BOX6", "000001000002000003000004000005000006", 1, false, "000001-000002-000003-000015"},
      {"FT_BOX6", "000001000002000003000004000005000006", 2, true,
       "     1-     2-     3-     4-     5-     6"},
  });
}

// "9999" gives empty text. Form 1 puts a point before the last digit, so "+012" gives "+01.2", or
// "+1.2" trimmed. Form 2 drops the sign, so "-105" gives "10.5", and forms 0 and 3 leave the
// value. FT_TB_FLG form 2 shows a text only for "1", and FT_HK_FLG forms 0 and 3 return the flag
// as it is.
TEST(TimeDifferenceAndFlagFields, SignSecondsTenthsAndTheFlagTexts) {
  ExpectConversions({
      {"FT_TIMESA", "+012", 0, true, "+012"},
      {"FT_TIMESA", "9999", 1, false, ""},
      {"FT_TIMESA", "+012", 1, false, "+01.2"},
      {"FT_TIMESA", "+012", 1, true, "+1.2"},
      {"FT_TIMESA", "-105", 2, false, "10.5"},
      {"FT_TIMESA", "+012", 3, false, "+012"},
      {"FT_TIMESA", "+012", -1, true, "+12"},
      {"FT_TIMESA", "+1 2", 1, true, kError},
      {"FT_FS_FLG", "1", 1, false, Sjis("不成立あり")},
      {"FT_FS_FLG", "0", 1, false, Sjis("不成立なし")},
      {"FT_TB_FLG", "1", 2, false, Sjis("特払あり")},
      {"FT_TB_FLG", "0", 2, false, ""},
      {"FT_HK_FLG", "0", 1, false, Sjis("返還なし")},
      {"FT_HK_FLG", "1", 0, false, "1"},
      {"FT_HK_FLG", "1", 3, false, "1"},
  });
}

// FT_GRCODE form 1 maps "A" to "G1" and a blank to "", while form 0 still applies trim. FT_JOCODE
// form 2 gives one character, FT_SOHA "0595" trimmed shows "59.5" without the zero minute, and
// FT_KUMIBAN_TAN joins the numbers with ">".
TEST(CodeFields, GradeTrimsWithoutFormAndTablesNeedAForm) {
  ExpectConversions({
      {"FT_GRCODE", "A", 1, false, "G1"},
      {"FT_GRCODE", " ", 1, false, ""},
      {"FT_GRCODE", " A ", 0, true, "A"},
      {"FT_GRCODE", " A ", 0, false, " A "},
      {"FT_JOCODE", "07", 2, false, Sjis("名")},
      {"FT_JOCODE", "07", 0, false, "07"},
      {"FT_SOHA", "0595", 1, true, "59.5"},
      {"FT_KUMIBAN_TAN", "010203", 1, true, "1>2>3"},
  });
}

// The going of the track used: the track code (706) chooses the turf (889) or dirt (890) going.
TEST(CodeFields, UsedGoingReadsTheRaceRecord) {
  // Writing "23" at 889 puts "2" in the turf going and "3" in the dirt going at 890. So track 17
  // reads "2", track 24 reads "3", and track 00 reads "0", which form 1 shows as "".
  auto race = [](const std::string& track) {
    std::string record = BlankRecord(1270);
    PutField(record, 706, 2, track);
    PutField(record, 889, 2, "23");
    return record;
  };
  ExpectConversions({
      {"FT_XX_BJCODE", race("17"), 0, false, "2"},
      {"FT_XX_BJCODE", race("17"), 1, false, Sjis("稍重")},
      {"FT_XX_BJCODE", race("24"), 0, false, "3"},
      {"FT_XX_BJCODE", race("24"), 3, false, Sjis("●")},
      {"FT_XX_BJCODE", race("00"), 0, false, "0"},
      {"FT_XX_BJCODE", race("00"), 1, false, ""},
  });
}

}  // namespace
