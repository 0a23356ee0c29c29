/*
 * Reformats fixed-width time, flag and combination fields by putting separators at set positions.
 * Each function checks the length first and passes an unexpected value through unchanged, so a
 * malformed field shows as cut rather than disappearing.
 */
#include "util/code_formats.h"

#include "util/integer_text.h"
#include "util/sjis_text.h"

#include <optional>

namespace {

// m SS and `fractionDigits` fraction digits, as m:SS.f (form 1) or m.SS.f.
std::string LapTimeText(std::string_view value, int form, bool trim, std::size_t fractionDigits) {
  // The value needs one minute digit, two second digits and the fraction digits: "1234" with one
  // fraction digit gives 1:23.4 in form 1.
  if (value.size() != 3 + fractionDigits) return std::string(value);
  std::string text;
  text += value[0];
  text += form == 1 ? ':' : '.';
  text += value.substr(1, 2);
  text += '.';
  text += value.substr(3);
  // With trim on, a zero minute is dropped together with its separator, the first two characters
  // of the text.
  if (trim && text[0] == '0') text.erase(0, 2);
  return text;
}

// A two-digit number of a combination; trimmed, without its leading zero. A pair that is not a
// number stays as it is rather than failing the whole row.
std::string CombinationNumber(std::string_view pair, bool trim) {
  // Untrimmed pairs skip parsing and keep their zero ("05"); trimmed, "05" gives "5".
  std::optional<int> number = trim ? ParseInteger(pair) : std::nullopt;
  return number ? std::to_string(*number) : std::string(pair);
}

}  // namespace

std::string StartTimeText(std::string_view value, bool trim) {
  if (value.size() != 4) return std::string(value);
  std::string text(value.substr(0, 2));
  text += ':';
  text += value.substr(2, 2);
  // Only the hour's first zero goes: "0005" gives "0:05".
  if (trim && text[0] == '0') text.erase(0, 1);
  return text;
}

std::string RunningTimeText(std::string_view value, int form, bool trim) {
  // An all-zero time gives empty only with trim on; untrimmed, it is formatted as "0:00.0".
  if (trim && value == "0000") return {};
  return LapTimeText(value, form, trim, 1);
}

std::string MiningTimeText(std::string_view value, int form, bool trim) {
  return LapTimeText(value, form, trim, 2);
}

std::string FlagArrayText(std::string_view value) {
  // A width of 8 gives plain numbers. Any other width pads to two digits, so an 18-flag value with
  // its second flag set gives "02".
  const bool plain = value.size() == 8;
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '1') continue;
    if (!text.empty()) text += '/';
    std::string number = std::to_string(i + 1);
    if (!plain && number.size() < 2) text += '0';
    text += number;
  }
  return text;
}

std::string CombinationText(std::string_view value, char separator, bool trim) {
  if (TrimBlanks(value).empty()) return trim ? std::string() : std::string(value);
  switch (value.size()) {
    case 2:
      // Two characters are single digits and are never trimmed: "12" with '-' gives "1-2".
      return {value[0], separator, value[1]};
    case 4:
    case 6: {
      std::string text = CombinationNumber(value.substr(0, 2), trim);
      // The value is walked in steps of two, adding one separator before each pair after the
      // first: "010203" trimmed gives 1-2-3.
      for (std::size_t pos = 2; pos < value.size(); pos += 2) {
        text += separator;
        text += CombinationNumber(value.substr(pos, 2), trim);
      }
      return text;
    }
    default:
      return std::string(value);
  }
}
