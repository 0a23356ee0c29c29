#pragma once
// The roles of the source records of the legacy layouts, and the named rules that more than one
// legacy layout uses. Slot layouts shared between files (the course-record part of the race
// card, the results and the special registrations) rely on every legacy layout numbering its
// source records with these roles.

#include "legacy/record_layout.h"

#include <string>
#include <string_view>

enum LegacyRole : int {
  kRoleRace = 0,      // the race's RA record (or the record that stands for the race)
  kRoleRunner,        // SE
  kRoleCourseRecord,  // RC
  kRoleHorse,         // UM
  kRoleAsOfDate,      // "yyyymmdd", the date a horse record is as of
  kRoleOld,           // the old-layout record an old-old record is made from
  kRolePayout,        // HR
  kRoleVotes,         // H1
};

// Windows of parts that read a whole record (or the start of one) through stepped slots of one:
// a JV-Data RA or SE line, and the race key that opens every old-layout record.
inline constexpr int kRaceWindow = 1270;
inline constexpr int kRunnerWindow = 553;
inline constexpr int kOldRaceKeyWindow = 16;

inline constexpr std::string_view kFullWidthSpace = "\x81\x40";
std::string FullWidthSpaces(int count);

// part 0 widened (ToFullWidth, mode 3).
std::string RuleFullWidth(const RuleInput& in);
// part 0 a track code, part 1 the turf going, part 2 the dirt going: the going of the
// surface the track code names (TrackSurfaceLetter), "0" for neither.
std::string RuleSurfaceGoing(const RuleInput& in);
// part 0 six 3-digit placing counts (1st … 5th, unplaced): the first three as they stand, then
// the sum of the last three in 3 digits (999 when it needs more).
std::string RulePlacingGroup(const RuleInput& in);
// part 0 six 6-digit placing counts, into a field of 12 or 20 bytes: the last 3 (or 5) digits of
// the first three, then the sum of the last three in as many digits, all nines when it needs
// more.
std::string RuleWidePlacingGroup(const RuleInput& in);
// part 0 the sign, part 1 the 3-digit body weight change: "000" for no change, else the sign
// and the last two digits.
std::string RuleWeightChange(const RuleInput& in);
// part 0 an east/west affiliation: AffiliationToInviteFlag.
std::string RuleInviteFlag(const RuleInput& in);
// part 0 a condition code: "010" becomes "009" in the old-old layout.
std::string RuleOldConditionCode(const RuleInput& in);
// part 0 a track code: "10" becomes "11" in the old-old layout.
std::string RuleOldTrackCode(const RuleInput& in);
