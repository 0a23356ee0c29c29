#pragma once
// Layouts of the jockeys and trainers: the old "JracKisi.dat" and "JracChok.dat" made from the
// KS and CH masters, and the old-old "JRA#KISI.DAT" and "JRA#CHOK.DAT" made from them.

#include "legacy/layout_rules.h"

// The source records of the old person layouts.
enum PersonRole : int {
  kRolePerson = 0,   // the KS or CH record
  kRoleFirstRide,    // KS: the first-ride entry the writer chose (a window of the record)
  kRoleFirstWin,     // KS: the first-win entry chosen
  kRoleFirstChoice,  // KS: the numbers of both choices, "0" or "1" each, the ride first
};
static_assert(static_cast<int>(kRoleFirstChoice) < static_cast<int>(kRoleOld));

// "JracKisi.dat", 1161 bytes.
extern const RecordLayout kJockeyLayout;
// "JracChok.dat", 906 bytes (role kRolePerson only).
extern const RecordLayout kTrainerLayout;
// "JRA#KISI.DAT", 1065 bytes, and "JRA#CHOK.DAT", 811 bytes, from an old record (kRoleOld).
extern const RecordLayout kOldOldJockeyLayout;
extern const RecordLayout kOldOldTrainerLayout;
