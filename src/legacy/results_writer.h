#pragma once
// The results of the JRA races of each race date: "JracSei1.dat" (the race, its win to
// quinella-place payouts and every runner's result), "JracSeih.dat" (the exacta and trio
// payouts), the old-old "JRA#SEI1.DAT", and in the same pass the vote counts and odds of the
// date (vote_writer.h); one set of files a date, placed in the results folders. The results
// writer also serves the local races. `mode` is a set of kModeOld and kModeOldOld;
// `resultsOnly` leaves the vote counts and odds out of the old layout.

class TLegacy;

inline constexpr const char* kResultsFile = "JracSei1.dat";

// RACE_RA and RACE_SE of data kind "7" (RaceList and SeList, each keeping the last record of a
// race or runner, so that none is written twice), RACE_HR (PayList); RCVN_RC for the weekly
// run's old layout (RcList); the H1 records of data kind "5" (WorkList) unless only the old
// results are wanted; the O1 to O5 records of data kind "5" (OddsList1 to OddsList5) for the old
// layout with vote counts and odds; then RaceDates. 0, or 9 at the first that fails.
int LoadResultSources(TLegacy& legacy, bool resultsOnly, bool weekly, int mode);
// Every date of RaceDates in turn; 0, or 9 at the first date that fails (the dates before it
// are placed). Fills ResultCount, VoteCount and OddsCount. `weekly` takes the course records
// into the old results; the past-results run leaves their defaults.
int ConvertResults(TLegacy& legacy, bool resultsOnly, bool weekly, int mode);

// The local races of RaceList with their runners of SeList, of every date, into the working
// folder's "JracSei1.dat": payouts of zeros and the course-record defaults; with the setting
// LegChihoHuseigoYokusei a race is left out unless it has registered horses and a runner for
// each. Counted in LocalCount (which the caller resets). 0 or 9.
int WriteLocalResults(TLegacy& legacy);
