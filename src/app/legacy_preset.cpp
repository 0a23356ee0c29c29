/*
 * Converts the legacy page's check boxes to and from a preset string of '1' and '0'. There is one
 * character per box, in the fixed order of three member-pointer tables: twelve plain boxes, the
 * four old-old boxes, then the all-days box. Both directions walk the same tables, so a stored
 * preset reads back onto the same boxes.
 */
#include "app/legacy_preset.h"

#include <array>

namespace {

using Box = bool LegacyBoxes::*;

// Positions 1 to 12: the boxes every build shows.
constexpr std::array<Box, 12> kPlainBoxes{
    &LegacyBoxes::checkLegDenma,        &LegacyBoxes::checkLegKishu,
    &LegacyBoxes::checkLegChokyoshi,    &LegacyBoxes::checkLegChiho,
    &LegacyBoxes::checkLegHatsu,        &LegacyBoxes::checkLegSchedule,
    &LegacyBoxes::checkLegSeiseki,      &LegacyBoxes::checkLegMasKyosoba,
    &LegacyBoxes::checkLegMasKishu,     &LegacyBoxes::checkLegMasChokyoshi,
    &LegacyBoxes::checkLegTokuUma,      &LegacyBoxes::checkLegTokuKyosoba,
};

// Positions 13 to 16: the "旧々" boxes.
constexpr std::array<Box, 4> kOldOldBoxes{
    &LegacyBoxes::checkLegDenmaKK, &LegacyBoxes::checkLegSeisekiKK,
    &LegacyBoxes::checkLegKishuKK, &LegacyBoxes::checkLegChokyoshiKK};

// Position 17.
constexpr Box kAllDaysBox = &LegacyBoxes::checkLegDenmaAll;

void SetFrom(LegacyBoxes& boxes, Box box, const std::string& preset, std::size_t position) {
  // Any character other than '1' clears the box; a string that is too short leaves the later boxes
  // untouched.
  if (position < preset.size()) boxes.*box = preset[position] == '1';
}

}  // namespace

void ApplyLegacyPreset(LegacyBoxes& boxes, const std::string& preset, bool legKyuKyu) {
  std::size_t position = 0;
  for (Box box : kPlainBoxes) SetFrom(boxes, box, preset, position++);
  for (Box box : kOldOldBoxes) {
    if (legKyuKyu) {
      SetFrom(boxes, box, preset, position);
    } else {
      boxes.*box = false;
    }
    // The position advances even when the old-old boxes are cleared, so the all-days box always
    // reads position 17 (index 16).
    ++position;
  }
  SetFrom(boxes, kAllDaysBox, preset, position);
}

std::string LegacyPresetOf(const LegacyBoxes& boxes) {
  std::string preset;
  // Writes all 17 characters, including the old-old boxes as they stand, whatever LegKyuKyu says.
  for (Box box : kPlainBoxes) preset += boxes.*box ? '1' : '0';
  for (Box box : kOldOldBoxes) preset += boxes.*box ? '1' : '0';
  preset += boxes.*kAllDaysBox ? '1' : '0';
  return preset;
}
