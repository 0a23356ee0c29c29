#pragma once
// The local-race results: the local races and runners of the weekly differences, written by the
// results writer into "JracSei1.dat" and placed in the local results' folder.

class TLegacy;

// DIFN_RA and DIFN_SE of data kind "A" (RaceList and SeList, each keeping the last record of a
// race or runner). 0, or 9 at the first that fails.
int LoadLocalSources(TLegacy& legacy);
// Every local race with its runners (WriteLocalResults); packed into "s6" + yymmdd of the latest
// creation date of RaceList + ".lzh", or copied as "JracSei1.dat". 0 or 9; fills LocalCount.
int ConvertLocalResults(TLegacy& legacy);
