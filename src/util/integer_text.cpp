/*
 * Reads and writes decimal integer text. DigitsStart alone decides whether text has integer form.
 * ParseDecimal then hands the sign and digits to std::from_chars, which rejects a value outside
 * the type's range.
 */
#include "util/integer_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the digits of an integer text begin, or npos when it is not one.
std::size_t DigitsStart(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return start;
  // " -5" gives 2; " -" and "- 5" give npos, as no digit follows the sign or a blank does.
  std::size_t digits = (text[start] == '+' || text[start] == '-') ? start + 1 : start;
  bool allDigits = digits < text.size() &&
                   std::all_of(text.begin() + static_cast<long>(digits), text.end(), IsDigit);
  return allDigits ? digits : std::string_view::npos;
}

template <typename Int>
std::optional<Int> ParseDecimal(std::string_view text) {
  std::size_t digits = DigitsStart(text);
  if (digits == std::string_view::npos) return std::nullopt;
  // from_chars takes the minus sign itself (so INT_MIN parses) but not the plus sign.
  std::size_t from = digits > 0 && text[digits - 1] == '-' ? digits - 1 : digits;
  Int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data() + from, end, value);
  // Overflow, as with "99999999999" for an int, gives result_out_of_range and so nullopt.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

bool IsIntegerText(std::string_view text) { return DigitsStart(text) != std::string_view::npos; }

std::optional<int> ParseInteger(std::string_view text) { return ParseDecimal<int>(text); }

std::optional<long long> ParseLongInteger(std::string_view text) {
  return ParseDecimal<long long>(text);
}

std::string DecimalMinDigits(int value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*d", digits, value);
  return text;
}

bool IsDigits(std::string_view text, std::size_t length) {
  // An empty text with a length of 0 counts as true.
  return text.size() == length && std::all_of(text.begin(), text.end(), IsDigit);
}
