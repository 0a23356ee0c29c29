/*
 * Converts one fixed-width field value, still in code page 932, into display text by field type, a
 * numeric form and the trim setting. ConvertFieldValue sends the engine's own types to the small
 * helpers here. Every other type goes to ConvertCodeField, and so does FT_GRCODE unless trimmed in
 * form 0. Helpers that read digits go through Number, which throws FieldConversionError when
 * ParseLongInteger rejects the text. A bad value therefore ends the conversion instead of giving
 * partial text.
 */
#include "custom/field_conversion.h"

#include "custom/code_field.h"
#include "util/code_converters.h"
#include "util/code_tables.h"
#include "util/cp932.h"
#include "util/date_text.h"
#include "util/fixed_width.h"
#include "util/integer_text.h"
#include "util/sjis_text.h"

#include <chrono>
#include <cstdio>

namespace {

// Removes control characters and half-width blanks from both ends; Shift-JIS trail bytes are
// never in that range.
std::string TrimControl(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return std::string(text.substr(begin, end - begin));
}

long long Number(std::string_view text) {
  std::optional<long long> value = ParseLongInteger(text);
  if (!value) throw FieldConversionError{};
  return *value;
}

std::string Formatted(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "0.9" and "0.99": the last `fractionDigits` characters are the fraction.
std::string DecimalText(std::string_view value, std::size_t fractionDigits, int form, bool trim) {
  // For "0123" with two fraction digits, whole is "01" and fraction is "23". Trimmed in form 1
  // this gives "1.23"; untrimmed in form 0 it gives "0123" again.
  std::size_t split = value.size() > fractionDigits ? value.size() - fractionDigits : 0;
  std::string whole(value.substr(0, split));
  std::string_view fraction = value.substr(split);
  if (trim) whole = std::to_string(Number(whole));
  // Only form 1 inserts the point; other forms join whole and fraction directly.
  return whole + (form == 1 ? "." : "") + std::string(fraction);
}

std::string SignedText(std::string_view value, bool trim) {
  if (!trim) return std::string(value);
  // A value starting with a blank is only trimmed, not parsed, so a blank-filled field comes out
  // empty instead of failing.
  if (!value.empty() && value.front() == ' ') return TrimControl(value);
  return std::to_string(Number(value));
}

std::string DateText(std::string_view value, int form, bool trim) {
  // The all-zero date skips the validity check and keeps its zeros in the chosen layout.
  if (value == "00000000") {
    if (form == 1) return trim ? "0/0/0" : "0000/00/00";
    if (form == 2) return trim ? "0/0" : "00/00";
    return trim ? "0" : "00000000";
  }
  // Every form checks the date, even the one that leaves it as it is.
  long long y = Number(CutField(value, 1, 4));
  long long m = Number(CutField(value, 5, 2));
  long long d = Number(CutField(value, 7, 2));
  // The range check keeps the conversions to chrono types in range; ok() then rejects a day the
  // month lacks, such as 20230230.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) throw FieldConversionError{};
  std::chrono::year_month_day date{std::chrono::year{int(y)}, std::chrono::month{unsigned(m)},
                                   std::chrono::day{unsigned(d)}};
  if (!date.ok()) throw FieldConversionError{};
  char text[32];
  if (form == 1 && trim) {
    // Trimmed form 1 keeps two year digits: 20240305 gives "24/3/5".
    std::snprintf(text, sizeof text, "%02lld/%lld/%lld", y % 100, m, d);
  } else if (form == 1) {
    std::snprintf(text, sizeof text, "%04lld/%02lld/%02lld", y, m, d);
  } else if (form == 2 && trim) {
    std::snprintf(text, sizeof text, "%lld/%lld", m, d);
  } else if (form == 2) {
    std::snprintf(text, sizeof text, "%02lld/%02lld", m, d);
  } else {
    return std::string(value);
  }
  return text;
}

// Six counts of `width` digits: 1st, 2nd, 3rd, 4th, 5th and unplaced.
std::string BoxText(std::string_view value, int width, int form, bool trim) {
  // Forms other than 1 and 2 return the raw value without parsing it.
  if (form != 1 && form != 2) return std::string(value);
  long long counts[6];
  for (int i = 0; i < 6; ++i) counts[i] = Number(CutField(value, 1 + i * width, width));
  const std::string format =
      trim ? "%" + std::to_string(width) + "lld" : "%." + std::to_string(width) + "lld";
  std::string text;
  int shown = form == 1 ? 4 : 6;
  for (int i = 0; i < shown; ++i) {
    long long count = counts[i];
    // Form 1 shows four counts, the fourth being the 4th, 5th and unplaced summed. Untrimmed, with
    // width 3, the counts 1,2,0,3,1,4 print as "001-002-000-008".
    if (form == 1 && i == 3) count = counts[3] + counts[4] + counts[5];
    if (i > 0) text += '-';
    text += Formatted(format.c_str(), count);
  }
  return text;
}

// Sign, two digits of seconds, one of tenths.
std::string TimeDifferenceText(std::string_view value, int form, bool trim) {
  if (form == 0) return std::string(value);
  // "9999" gives an empty text in every form but 0.
  if (value == "9999") return {};
  std::string sign(CutField(value, 1, 1));
  std::string seconds(CutField(value, 2, 2));
  std::string tenths(CutField(value, 4, 1));
  // For "+053" trimmed: sign "+", seconds "5", tenths "3". Form 1 gives "+5.3", form 2 "5.3", any
  // other form "+53".
  if (trim) seconds = std::to_string(Number(seconds));
  if (form == 1) return sign + seconds + "." + tenths;
  if (form == 2) return seconds + "." + tenths;
  return sign + seconds + tenths;
}

std::string FlagText(std::string_view value, int form, const char* name) {
  if (form != 1 && form != 2) return std::string(value);
  // Only "1" counts as set. Form 1 writes the name with one of two suffixes; form 2 leaves an
  // unset flag empty.
  if (value == "1") return Sjis(std::string(name) + "あり");
  return form == 1 ? Sjis(std::string(name) + "なし") : std::string();
}

// The going of the track the race is run on: turf or dirt by the track code.
std::string UsedGoingText(std::string_view raceRecord, int form) {
  // Positions 706, 889 and 890 are 1-based offsets into the race record. The surface letter picks
  // the turf going or the dirt going; any other surface gives "0".
  std::string surface = TrackSurfaceLetter(CutField(raceRecord, 706, 2));
  std::string going = surface == "T"   ? std::string(CutField(raceRecord, 889, 1))
                      : surface == "D" ? std::string(CutField(raceRecord, 890, 1))
                                       : "0";
  // Form 0 or below returns the raw going code; higher forms are named by GoingName in that form.
  return form < 1 ? going : GoingName(going, form);
}

}  // namespace

std::string ConvertFieldValue(FieldType type, std::string_view value, int form, bool trim) {
  switch (type) {
    case FieldType::X:
      return trim ? TrimControl(value) : std::string(value);
    case FieldType::N:
      return trim ? TrimBlanks(value) : std::string(value);
    case FieldType::Digits:
      return trim ? std::to_string(Number(value)) : std::string(value);
    case FieldType::Decimal1:
      return DecimalText(value, 1, form, trim);
    case FieldType::Decimal2:
      return DecimalText(value, 2, form, trim);
    case FieldType::SignedDigits:
      return SignedText(value, trim);
    case FieldType::FT_YMD:
      return DateText(value, form, trim);
    case FieldType::FT_BOX:
      return BoxText(value, 3, form, trim);
    case FieldType::FT_BOX6:
      return BoxText(value, 6, form, trim);
    case FieldType::FT_TIMESA:
      return TimeDifferenceText(value, form, trim);
    case FieldType::FT_FS_FLG:
      return FlagText(value, form, "不成立");
    case FieldType::FT_TB_FLG:
      return FlagText(value, form, "特払");
    case FieldType::FT_HK_FLG:
      return FlagText(value, form, "返還");
    case FieldType::FT_XX_BJCODE:
      return UsedGoingText(value, form);
    case FieldType::FT_GRCODE:
      // Only trimmed form 0 is handled here; every other FT_GRCODE case falls through to the code
      // tables.
      if (form < 1 && trim) return TrimControl(value);
      break;
    default:
      break;
  }
  // Every type without its own case ends here, and so does FT_GRCODE when not trimmed in form 0.
  return ConvertCodeField(type, value, form, trim);
}
