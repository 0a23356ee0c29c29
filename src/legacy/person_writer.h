#pragma once
// The jockeys and trainers of WorkList (TLegacy::LoadPersons): "JracKisi.dat" and "JracChok.dat",
// the old-old "JRA#KISI.DAT" and "JRA#CHOK.DAT" made from them, and their placement. `mode` is a
// set of kModeOld and kModeOldOld.

#include <string>

class TLegacy;

// Each file keeps the latest record of a person (by creation date). Its archives are named by
// `kijunDate`, the schedule's switch date, or with `allActive` (all active persons) by the
// latest creation date in the file. 0 or 9; the counter is the number of persons written.
int ConvertJockeys(TLegacy& legacy, bool allActive, int mode, const std::string& kijunDate);
int ConvertTrainers(TLegacy& legacy, bool allActive, int mode, const std::string& kijunDate);
