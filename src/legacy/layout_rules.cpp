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

}  // namespace

std::string RulePlacingGroup(const RuleInput& in) {
  int others = 0;
  for (int pos : {10, 13, 16}) others += Count(CutField(in.part[0], pos, 3));
  std::string counts(CutField(in.part[0], 1, 9));
  counts.resize(9, ' ');  // a group cut short by a short record keeps its place
  return counts + ZeroPadded(static_cast<unsigned>(others), 3);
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
