#pragma once
// The special registrations "JracTok1.dat" of the TOKU file's TK records and their placement.

class TLegacy;

// TOKU_TK into WorkList, keyed by race, keeping the latest record of a race; then TCVN_RC into
// RcList. 0, or 9 at the first that fails.
int LoadSpecialSources(TLegacy& legacy);
// One record per block of up to 100 nominated horses of a race. The first block carries the
// race's number; each further one the highest race number of its day and course that no race
// uses (a block without one is left out, logged). Packed into "tt" + yymmdd of the latest
// creation date + ".lzh", or copied. 0 or 9; fills SpecialCount.
int ConvertSpecial(TLegacy& legacy);
