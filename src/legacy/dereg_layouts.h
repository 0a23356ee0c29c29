#pragma once
// Layouts of the lists of deregistered masters: horses "JracDelu.dat", jockeys "JracDelk.dat"
// and trainers "JracDelc.dat", a line each.

#include "legacy/record_layout.h"

enum DeregisteredRole : int {
  kRoleMaster = 0,  // the UM, KS or CH record
  kRoleListDate,    // horses: the date the list is made for, "yyyymmdd"
};

// 38 bytes: registration number, horse name, the list's date.
extern const RecordLayout kDeregHorseLayout;
// 15 bytes, of a KS or a CH record: the person's code and deregistration date.
extern const RecordLayout kDeregPersonLayout;
