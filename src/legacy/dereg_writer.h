#pragma once
// The lists of deregistered horses, jockeys and trainers ("JracDelu.dat", "JracDelk.dat",
// "JracDelc.dat") and their placement.

#include <string>

class TLegacy;

enum class DeregisteredKind { Horses, Jockeys, Trainers };

// DIFN_UM, DIFN_KS or DIFN_CH into WorkList. 0 or 9.
int LoadDeregistered(TLegacy& legacy, DeregisteredKind kind);
// A line per deregistered horse (UM of data kind "9", dated `endDate`, the schedule's EndDate),
// or per deregistered jockey or trainer of the east or west (flag "1", affiliation "1" or "2"),
// sorted; packed into "m1", "m2" or "m3" + yymmdd of `endDate` + ".lzh", or copied. Nothing to
// list: 0, and no file. 0 or 9; fills HorseCount, JockeyCount or TrainerCount.
int ConvertDeregistered(TLegacy& legacy, DeregisteredKind kind, const std::string& endDate);
