#pragma once
// Layouts of the horse records: the old "TempKyosoba.txt" / "JracUmaj.dat" record with its
// past-run slots, and the old-old "JRA#UMAJ.DAT" made from it.

#include "legacy/record_layout.h"

// 2881 bytes: roles kRoleHorse (UM) and kRoleAsOfDate; the slots "runs" (5 full past runs) and
// "short runs" (50) are filled from kRoleRace and kRoleRunner of each past run, newest first.
extern const RecordLayout kHorseLayout;
// "JRA#UMAJ.DAT", 1825 bytes, from a horse record (kRoleOld).
extern const RecordLayout kOldOldHorseLayout;
