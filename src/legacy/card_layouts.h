#pragma once
// Layouts of the race card: the old "JracDen1.dat" with its horse slots and course-record part,
// and the old-old "JRA#DEN1.DAT" made from it; and the parts of them the results share.

#include "legacy/record_layout.h"

// "JracDen1.dat", 1463 bytes: roles kRoleRace, kRoleCourseRecord (absent when the race has no
// course record); the slots "horses" (18, by horse number) are filled from kRoleRunner.
extern const RecordLayout kCardLayout;
// "JRA#DEN1.DAT", 584 bytes, from a "JracDen1.dat" record (kRoleOld).
extern const RecordLayout kOldOldCardLayout;

// Parts shared with the results and the special registrations.
// Positions 1 to 148 of "JracDen1.dat": the race and its conditions, seen through a window of
// the whole RA line (kRaceWindow of kRoleRace).
extern const RecordLayout kRaceConditionsPart;
// Positions 233 to 316 of "JracDen1.dat": the course record, or its defaults when
// kRoleCourseRecord is absent. It sees the race only through the race's track code (a 2-byte
// window of kRoleRace).
extern const RecordLayout kCourseRecordPart;
// The first 63 bytes of a horse slot: the runner (kRoleRunner) and its jockey and trainer.
extern const RecordLayout kCardRunnerPart;
// Positions 1 to 8 of the old-old files: course, year, meeting, day and race of the race key of
// the old record (a window of its first kOldRaceKeyWindow bytes of kRoleOld).
extern const RecordLayout kOldOldRaceKeyPart;
