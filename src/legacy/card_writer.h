#pragma once
// The race card of one race date: "JracDen1.dat", the horses running that day ("JracUmaj.dat"),
// the old-old "JRA#DEN1.DAT" and "JRA#UMAJ.DAT" made from them, and their placement in the
// race-card folders. `mode` is a set of kModeOld and kModeOldOld.

#include <string>

class TLegacy;

// RACE_RA (that date), RACE_SE and RCVN_RC; unless only the old race card without horses is
// wanted, also the past races, runners and horses of RCVN, the day's horses and their past
// runs. 0, or 9 at the first step that fails.
int LoadCardSources(TLegacy& legacy, const std::string& date, int mode);
// 0 or 9; fills CardCount and HorseCount.
int ConvertCard(TLegacy& legacy, const std::string& date, int mode);
