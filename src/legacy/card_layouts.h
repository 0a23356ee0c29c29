#pragma once
// Layouts of the race card: the old "JracDen1.dat" with its horse slots and course-record part,
// and the old-old "JRA#DEN1.DAT" made from it.

#include "legacy/record_layout.h"

// "JracDen1.dat", 1463 bytes: roles kRoleRace, kRoleCourseRecord (absent when the race has no
// course record); the slots "horses" (18, by horse number) are filled from kRoleRunner.
extern const RecordLayout kCardLayout;
// Positions 233 to 316 of "JracDen1.dat", shared with the results and the special
// registrations: the course record, or its defaults when kRoleCourseRecord is absent. It sees
// the race only through the race's track code (a 2-byte window of kRoleRace).
extern const RecordLayout kCourseRecordPart;
// "JRA#DEN1.DAT", 584 bytes, from a "JracDen1.dat" record (kRoleOld).
extern const RecordLayout kOldOldCardLayout;
