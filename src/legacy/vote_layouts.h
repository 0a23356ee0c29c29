#pragma once
// Layouts of the final vote counts of a race: the old "JracHyo1.dat" (win, place and bracket
// quinella), "JracHyo3.dat" (quinella), "JracHyo4.dat" (quinella-place), "JracHyo5.dat"
// (exacta) and "JracHyo6.dat" (trio), each from an H1 record, and the old-old "JRA#HYO1.DAT"
// and "JRA#HYO3.DAT" made from the first two.

#include "legacy/record_layout.h"

// Positions 17 to 98 of the old vote-count and odds files: the race (kRoleRace through a window
// of its whole line; absent, the part stays blank).
extern const RecordLayout kVoteRacePart;

// The old files: roles kRoleVotes (H1) and kRoleRace.
extern const RecordLayout kVotes1Layout;  // 815 bytes
extern const RecordLayout kVotes3Layout;  // 1506
extern const RecordLayout kVotes4Layout;  // 1506
extern const RecordLayout kVotes5Layout;  // 3495
extern const RecordLayout kVotes6Layout;  // 9105
// The old-old files from the old records (kRoleOld); they start from NUL bytes, and a vote the
// old record leaves blank stays NUL.
extern const RecordLayout kOldOldVotes1Layout;  // 685 bytes, from "JracHyo1.dat"
extern const RecordLayout kOldOldVotes3Layout;  // 1396, from "JracHyo3.dat"
