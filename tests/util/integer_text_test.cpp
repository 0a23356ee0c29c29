/*
 * Tests integer text. ParseInteger accepts leading spaces, one optional sign and digits, with
 * nothing after them. It returns no value for bad text and for numbers beyond int. IsIntegerText
 * checks the form alone, so an oversized number still passes. ParseLongInteger reaches past int,
 * and IsDigits needs exactly the given count of ASCII digits.
 */
#include "util/integer_text.h"

#include "util/cp932.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ParseInteger, AcceptsLeadingBlanksAndASignOnlyAndTellsATooLargeNumberFromText) {
  struct Case {
    std::string text;
    std::optional<int> expected;
  };
  // Only spaces may lead: a tab does not count. A trailing blank, a full-width digit or an
  // embedded NUL rejects the text. The NUL case is built with length 2 so the NUL is part of the
  // text. INT_MAX and INT_MIN are the edges, and one past INT_MAX already fails.
  const Case cases[] = {
      {"05", 5},
      {" 5", 5},
      {"007", 7},
      {"0", 0},
      {"+12", 12},
      {"-12", -12},
      {"  -3", -3},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"5 ", std::nullopt},
      {"A1", std::nullopt},
      {"1A", std::nullopt},
      {"+", std::nullopt},
      {"+-5", std::nullopt},
      {"- 5", std::nullopt},
      {"\t5", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"-99999999999", std::nullopt},
      {Sjis("１"), std::nullopt},
      {std::string("5\0", 2), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.expected) << '"' << c.text << '"';
  // The form alone: a number too large for an int is still a number.
  for (const char* number : {"05", " -3", "+12", "2147483648", "99999999999", "-99999999999"}) {
    EXPECT_TRUE(IsIntegerText(number)) << number;
  }
  for (const char* text : {"", " ", "5 ", "1A", "+", "- 5", "99999999999x"}) {
    EXPECT_FALSE(IsIntegerText(text)) << '"' << text << '"';
  }
}

TEST(ParseLongInteger, TakesTenDigitsBeyondInt) {
  // Ten digits beyond int parse, and zeros after the blank and sign are ignored. The
  // trailing-blank rule matches ParseInteger.
  EXPECT_EQ(ParseLongInteger("9876543210"), 9876543210LL);
  EXPECT_EQ(ParseLongInteger(" -0000000012"), -12LL);
  EXPECT_EQ(ParseLongInteger("12 "), std::nullopt);
}

TEST(IsDigits, NeedsExactlyThatManyAsciiDigits) {
  EXPECT_TRUE(IsDigits("20230105", 8));
  EXPECT_FALSE(IsDigits("2023010", 8));
  EXPECT_FALSE(IsDigits("202301050", 8));
  EXPECT_FALSE(IsDigits("2023ab05", 8));
  EXPECT_FALSE(IsDigits("2023 105", 8));
  // Zero digits in empty text counts as a match.
  EXPECT_TRUE(IsDigits("", 0));
}

}  // namespace
