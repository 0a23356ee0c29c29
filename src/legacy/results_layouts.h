#pragma once
// Layouts of the results: the old "JracSei1.dat" with its payouts and horse slots, the old
// exacta and trio payouts "JracSeih.dat", and the old-old "JRA#SEI1.DAT" made from the first.

#include "legacy/record_layout.h"

// "JracSei1.dat", 3048 bytes: roles kRoleRace, kRoleCourseRecord (absent: the defaults) and
// kRolePayout, the race's HR record (absent: the payouts stay blank; a group whose payout is
// blank is zeros, so an HR record of spaces gives zeros throughout); the slots "horses" (18, by
// horse number) are filled from kRoleRunner.
extern const RecordLayout kResultsLayout;
// "JracSeih.dat", 159 bytes, from an HR record (kRolePayout).
extern const RecordLayout kExtraPayoutsLayout;
// "JRA#SEI1.DAT", 1323 bytes, from a "JracSei1.dat" record (kRoleOld).
extern const RecordLayout kOldOldResultsLayout;
