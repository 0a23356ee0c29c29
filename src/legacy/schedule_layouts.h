#pragma once
// Layout of the annual schedule "JracSch1.dat", one record per race day and course, made from
// the YS record (role kRoleRace).

#include "legacy/layout_rules.h"

// 287 bytes.
extern const RecordLayout kScheduleLayout;
