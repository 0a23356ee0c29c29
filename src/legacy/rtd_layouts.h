#pragma once
// Layouts of the old real-time files (".rtd"): the odds of a race ("oo"), the time series of
// win, place and bracket quinella odds ("z1") and of quinella odds ("z3"), and the payouts of a
// race ("pp"). They are filled from the O1 to O5 and HR records of the real-time data kinds.

#include "legacy/record_layout.h"

#include <string>
#include <string_view>

// Roles of the source records. kRoleHead is the record the header, the race and the file name
// come from: the O1 record of "oo" and "z1", the O2 record of "z3", the HR record of "pp"; the
// writer passes it under its own role too.
enum RtdRole : int {
  kRoleHead = 0,
  kRoleO1,
  kRoleO2,
  kRoleO3,
  kRoleO4,
  kRoleO5,
};

// "oo", 8343 bytes: kRoleHead, kRoleO1 and, when received, kRoleO2 to kRoleO5 (an absent one
// gives a zero total and blank odds).
extern const RecordLayout kRtdOddsLayout;
// "z1", 394 bytes, one record per O1 snapshot: kRoleHead and kRoleO1.
extern const RecordLayout kRtdWinPlaceLayout;
// "z3", 813 bytes, one record per O2 snapshot: kRoleHead and kRoleO2.
extern const RecordLayout kRtdQuinellaLayout;
// "pp", 434 bytes, from one HR record: kRoleHead.
extern const RecordLayout kRtdPayoutLayout;

// The odds of the O records, shared with the final odds files of the results
// (odds_layouts.h): the win, place and bracket quinella odds of an O1 record (a window of the
// whole record, kO1Window bytes of kRoleO1), and one entry of the quinella (O2, 13-byte
// windows from 45), wide (O3, 17 from 45), exacta (O4, 13 from 45) and trio (O5, 15 from 47)
// tables.
inline constexpr int kO1Window = 963;
extern const RecordLayout kO1OddsPart;
extern const RecordLayout kQuinellaOddsSlot;
extern const RecordLayout kWideOddsSlot;
extern const RecordLayout kExactaOddsSlot;
extern const RecordLayout kTrioOddsSlot;

// The file of `prefix` ("oo", "z1", "z3", "pp") for the race of `record` (RtdFileName of its
// year, course, meeting, day and race); empty when those fields do not make a file name (not
// digits, a race outside 1 to 12).
std::string RtdRecordFileName(std::string_view prefix, std::string_view record);

// The rules of the tables, named for the tests.
// part 0 a JV-Data odds field one character wider than the field it fills: its characters 2 to
// the end when its value is below 10 to the power of the narrower width, else all nines; a field
// that is not a number counts as 0 ("----" gives "---").
std::string RuleNarrowOdds(const RuleInput& in);
// part 0 出走頭数, part 1 登録頭数, part 2 the win odds from the second character of horse 1's
// odds on: 出走頭数, or when it is "00" the registered horses less those of the first 18 whose
// win odds read "-" or "*" there (scratched), in two digits.
std::string RuleStarters(const RuleInput& in);
// part 0 データ区分: the state of the odds, "0" intermediate (1), "1" before the day (2), "2"
// final (3 to 5); "9" for any other value, which the old layout has no state for.
std::string RuleOddsState(const RuleInput& in);
