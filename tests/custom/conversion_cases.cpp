/*
 * Checks every conversion case by mapping its type name to a FieldType and comparing the
 * converter's result, printing values and texts as UTF-8 on a mismatch.
 */
#include "conversion_cases.h"

#include "util/cp932.h"

#include <gtest/gtest.h>

namespace {

std::string Shown(const std::optional<std::string>& text) {
  return text ? '"' + Utf8FromCp932Lossy(*text) + '"' : "an error";
}

}  // namespace

void ExpectFieldConversions(const std::vector<ConversionCase>& cases,
                            const FieldConverter& convert) {
  for (const ConversionCase& c : cases) {
    std::optional<FieldType> type = FieldTypeFromName(c.type);
    // An unknown name returns from the function, so the cases after it are skipped.
    ASSERT_TRUE(type) << c.type;
    std::optional<std::string> actual = convert(*type, c.value, c.form, c.trim);
    EXPECT_EQ(actual, c.expected) << c.type << " value \"" << Utf8FromCp932Lossy(c.value)
                                  << "\" form " << c.form << " trim " << c.trim << ": got "
                                  << Shown(actual) << ", expected " << Shown(c.expected);
  }
}
