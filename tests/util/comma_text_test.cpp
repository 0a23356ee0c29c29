/*
 * Tests comma text. Splitting separates fields at commas and at ASCII blanks or tabs, with double
 * quotes grouping text and a doubled quote standing for one. Joining quotes only the fields that
 * would otherwise split, and every join case is split back to check the round trip.
 */
#include "util/comma_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitCommaText, SeparatesAtCommasBlanksAndQuotes) {
  using Fields = std::vector<std::string>;
  // A trailing comma alone gives an empty last field, but one followed by a blank does not. Text
  // after a closing quote starts a new field, and an unclosed quote runs to the end of the text.
  const std::pair<std::string, Fields> cases[] = {
      {"", {}},
      {"   ", {}},
      {"a", {"a"}},
      {"a,b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a,", {"a", ""}},
      {"a, ", {"a"}},
      {"a b\tc", {"a", "b", "c"}},
      {"a , b", {"a", "b"}},
      {"\"a b\",c", {"a b", "c"}},
      {"\"a\"\"b\"", {"a\"b"}},
      {"\"ab\"cd,e", {"ab", "cd", "e"}},
      {"\"open", {"open"}},
      {"\"\",x", {"", "x"}},
      {"\x83\x8C\x81\x5B\x83\x58,RA", {"\x83\x8C\x81\x5B\x83\x58", "RA"}},
  };
  for (const auto& [text, fields] : cases) EXPECT_EQ(SplitCommaText(text), fields) << text;
}

TEST(JoinCommaText, QuotesWhatWouldSplitAndRoundTrips) {
  using Fields = std::vector<std::string>;
  const std::pair<Fields, std::string> cases[] = {
      {{"1", "RA", "", "x"}, "1,RA,,x"},
      {{"a b"}, "\"a b\""},
      {{"a,b", "c"}, "\"a,b\",c"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"tab\there"}, "\"tab\there\""},
      {{"\x83\x8C\x81\x40\x83\x58"}, "\x83\x8C\x81\x40\x83\x58"},  // full-width blank: no quotes
  };
  for (const auto& [fields, text] : cases) {
    EXPECT_EQ(JoinCommaText(fields), text);
    EXPECT_EQ(SplitCommaText(text), fields) << text;
  }
}

}  // namespace
