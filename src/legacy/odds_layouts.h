#pragma once
// Layouts of the final odds of a race: the old "JracOds1.dat" (win, place and bracket quinella,
// from an O1 record), "JracOds3.dat" (quinella, O2), "JracOds4.dat" (quinella-place, O3),
// "JracOds5.dat" (exacta, O4) and "JracOds6.dat" (trio, O5). Their odds are those of the old
// real-time files, so the O records take the roles of those layouts (kRoleO1 … kRoleO5 of
// rtd_layouts.h) beside kRoleRace and kRoleVotes, the race's H1 record (absent: its refund
// flags stay blank).

#include "legacy/record_layout.h"

extern const RecordLayout kOdds1Layout;  // 491 bytes, kRoleO1
extern const RecordLayout kOdds3Layout;  // 894, kRoleO2
extern const RecordLayout kOdds4Layout;  // 1659, kRoleO3
extern const RecordLayout kOdds5Layout;  // 1659, kRoleO4
extern const RecordLayout kOdds6Layout;  // 4209, kRoleO5
