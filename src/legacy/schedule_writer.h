#pragma once
// The annual schedule "JracSch1.dat" of the race days of a year (TLegacy::LoadSchedule) and its
// placement.

#include <string>

class TLegacy;

// One record per race day and course, from its latest YS record (a day the schedule deleted is
// left out); packed into "yy" + `year` + "yy.lzh" or copied. 0 or 9; fills ScheduleCount.
int ConvertSchedule(TLegacy& legacy, const std::string& year);
