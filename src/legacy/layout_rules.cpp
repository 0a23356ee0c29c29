#include "legacy/layout_rules.h"

#include "util/code_converters.h"
#include "util/fixed_width.h"
#include "util/integer_text.h"
#include "util/sjis_text.h"

#include <algorithm>

std::string FullWidthSpaces(int count) {
  std::string spaces;
  for (int i = 0; i < count; ++i) spaces += kFullWidthSpace;
  return spaces;
}

std::string RuleFullWidth(const RuleInput& in) {
  // Widening never shortens, so the field's width of the text (and one byte for a voiced sound
  // mark or a trail byte) gives every character the field keeps.
  return ToFullWidth(in.part[0].substr(0, static_cast<std::size_t>(in.width) + 1),
                     kFullWidthBoth);
}

std::string RuleSurfaceGoing(const RuleInput& in) {
  const std::string surface = TrackSurfaceLetter(in.part[0]);
  if (surface == "T") return std::string(in.part[1]);
  if (surface == "D") return std::string(in.part[2]);
  return "0";
}

namespace {

// A count of three digits, read at once (there are dozens in every horse record); other text
// as ParseInteger reads it, 0 when it is not a number.
int Count(std::string_view digits) {
  if (IsDigits(digits, 3)) {
    return (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
  }
  return std::max(0, ParseInteger(digits).value_or(0));
}

// Six counts of `countWidth` digits: the last `kept` digits of the first three, then the sum of
// the other three in `kept` digits, all nines when it needs more.
// Built in one string without temporaries: there are several in every horse record and run.
std::string PlacingGroup(std::string_view counts, int countWidth, int kept) {
  const auto width = static_cast<std::size_t>(std::max(kept, 0));
  std::string group(4 * width, ' ');  // what a short record does not reach stays blank
  for (std::size_t i = 0; i < 3; ++i) {
    std::string_view digits = CutField(
        counts, static_cast<int>(i) * countWidth + 1 + countWidth - kept, kept);
    std::copy(digits.begin(), digits.end(), group.begin() + static_cast<std::ptrdiff_t>(i * width));
  }
  long long others = 0;
  for (int i = 3; i < 6; ++i) others += Count(CutField(counts, i * countWidth + 1, countWidth));
  long long largest = 1;
  for (int i = 0; i < kept; ++i) largest *= 10;
  auto sum = static_cast<unsigned long long>(std::min(others, largest - 1));
  for (std::size_t digit = 1; digit <= width; ++digit, sum /= 10) {
    group[group.size() - digit] = static_cast<char>('0' + sum % 10);
  }
  return group;
}

}  // namespace

std::string RulePlacingGroup(const RuleInput& in) { return PlacingGroup(in.part[0], 3, 3); }

std::string RuleWidePlacingGroup(const RuleInput& in) {
  return PlacingGroup(in.part[0], 6, in.width / 4);
}

std::string RuleWeightChange(const RuleInput& in) {
  if (in.part[1] == "000") return "000";
  std::string sign(in.part[0]);
  sign.resize(1, ' ');
  return sign + std::string(CutField(in.part[1], 2, 2));
}

std::string RuleInviteFlag(const RuleInput& in) { return AffiliationToInviteFlag(in.part[0]); }

std::string RuleOldConditionCode(const RuleInput& in) {
  return in.part[0] == "010" ? "009" : std::string(in.part[0]);
}

std::string RuleOldTrackCode(const RuleInput& in) {
  return in.part[0] == "10" ? "11" : std::string(in.part[0]);
}
