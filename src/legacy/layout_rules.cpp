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

std::string RuleFullWidth(const RuleInput& in) { return ToFullWidth(in.part[0], kFullWidthBoth); }

std::string RuleSurfaceGoing(const RuleInput& in) {
  const std::string surface = TrackSurfaceLetter(in.part[0]);
  if (surface == "T") return std::string(in.part[1]);
  if (surface == "D") return std::string(in.part[2]);
  return "0";
}

std::string RulePlacingGroup(const RuleInput& in) {
  int others = 0;
  for (int pos : {10, 13, 16}) {
    others += std::max(0, ParseInteger(CutField(in.part[0], pos, 3)).value_or(0));
  }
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
