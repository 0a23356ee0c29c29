#pragma once
// The final vote counts and odds of the races of a race date, written beside its results: the
// five "JracHyo" vote-count files from the H1 records of WorkList, the five "JracOds" odds files
// from the O records of OddsList1 to OddsList5, and the old-old "JRA#HYO1.DAT" and
// "JRA#HYO3.DAT" made from the first two vote-count files. Each record takes its race from
// RaceList; one whose race is missing there keeps the race's fields blank.

#include <string>
#include <string_view>
#include <vector>

class TLegacy;

inline constexpr const char* kOldOldVotes1File = "JRA#HYO1.DAT";
inline constexpr const char* kOldOldVotes3File = "JRA#HYO3.DAT";

// The five vote-count files of `date`, one record per H1 record of that date in WorkList order
// (two H1 records of a race give two records); with `oldOld` also the two old-old files. Counted
// in VoteCount. 0; 9 when an H1 record names a horse numbered above 18 (logged) or a file
// cannot be written.
int WriteVotes(TLegacy& legacy, std::string_view date, bool oldOld);
// The five odds files of `date`, one record per O record of that date in list order, with the
// refund flags of the first H1 record of its race in WorkList. Counted in OddsCount. 0; 9 when
// an O1 record names a horse numbered above 18 (logged) or a file cannot be written.
int WriteOdds(TLegacy& legacy, std::string_view date);

// The old vote-count files, then the old odds files, in the order the results archive lists them.
const std::vector<std::string>& VoteAndOddsFiles();
