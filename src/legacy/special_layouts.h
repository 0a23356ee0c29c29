#pragma once
// Layout of the special registrations "JracTok1.dat": one record per block of up to 100
// nominated horses of a race, made from the TK record.

#include "legacy/layout_rules.h"

// Role kRoleRace is the TK record and kRoleCourseRecord its course record (absent when it has
// none); the block's own sources:
enum SpecialRole : int {
  // The TK record seen from the first nominated horse of the block.
  kRoleBlock = static_cast<int>(kRoleOld) + 1,
  kRoleBlockFigures,  // the block's race number (2 digits) and horse count (3 digits)
};
static_assert(kRoleBlockFigures < kMaxLayoutRoles);

// 5129 bytes; the slots "horses" (100) are read from kRoleBlock.
extern const RecordLayout kSpecialLayout;
