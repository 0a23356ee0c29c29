/*
 * Field tables of the five final-odds layouts. Each record takes its race key and vote totals from
 * one O record, its race part from the race role, and its refund flags from the votes role, and
 * SteppedSlots repeats a slot layout over a window of the source. In every layout the record
 * length is one more than its LineEnd position.
 */
#include "legacy/odds_layouts.h"

#include "legacy/layout_rules.h"
#include "legacy/rtd_layouts.h"
#include "legacy/vote_layouts.h"

namespace {

constexpr int R = kRoleRace;
constexpr int V = kRoleVotes;
constexpr int O1 = kRoleO1;
constexpr int O2 = kRoleO2;
constexpr int O3 = kRoleO3;
constexpr int O4 = kRoleO4;
constexpr int O5 = kRoleO5;
// The race and votes roles must lie outside the range from O1 to O5, so that neither can share a
// source with an odds record.
static_assert(R < O1 && V > O5, "the race and its votes need roles of their own");

// The race part fills bytes 17 to 98 as one slot. The win, place and bracket totals take 11 bytes
// each from 99 on. The refund flags come from the votes role at source bytes 40, 68 and 76.
const LayoutField kOdds1Fields[] = {
    Copy(1, 16, O1, 12),  // race key
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, O1, 928),   // total win votes
    Copy(110, 11, O1, 939),  // total place votes
    Copy(121, 11, O1, 950),  // total bracket quinella votes
    Copy(132, 18, V, 40),    // refund flags of horses 1 to 18
    Copy(150, 8, V, 68),     // of brackets
    Copy(158, 8, V, 76),     // of same-bracket combinations
    SteppedSlots(166, "odds of O1", 1, kO1OddsPart, O1, 1, kO1Window),
    LineEnd(490),
};

// 153 quinella slots start at source byte 45 with a 13-byte step. They fill bytes 128 to 892,
// which is 765 bytes, or 5 bytes a slot.
const LayoutField kOdds3Fields[] = {
    Copy(1, 16, O2, 12),
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, O2, 2030),  // total quinella votes
    Copy(110, 18, V, 40),    // refund flags of horses 1 to 18
    SteppedSlots(128, "quinella", 153, kQuinellaOddsSlot, O2, 45, 13),
    LineEnd(893),
};

// The quinella-place slots are twice as wide: 153 slots over 1530 bytes, 10 bytes each.
const LayoutField kOdds4Fields[] = {
    Copy(1, 16, O3, 12),
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, O3, 2642),  // total quinella-place votes
    Copy(110, 18, V, 40),
    SteppedSlots(128, "quinella-place", 153, kWideOddsSlot, O3, 45, 17),
    LineEnd(1658),
};

// 306 exacta slots over the same 1530 bytes come to 5 bytes each.
const LayoutField kOdds5Fields[] = {
    Copy(1, 16, O4, 12),
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, O4, 4019),  // total exacta votes
    Copy(110, 18, V, 40),
    SteppedSlots(128, "exacta", 306, kExactaOddsSlot, O4, 45, 13),
    LineEnd(1658),
};

// 816 trio slots from byte 128 up to 4208 come to 5 bytes each, read with a 15-byte step from
// source byte 47.
const LayoutField kOdds6Fields[] = {
    Copy(1, 16, O5, 12),
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, O5, 12281),  // total trio votes
    Copy(110, 18, V, 40),
    SteppedSlots(128, "trio", 816, kTrioOddsSlot, O5, 47, 15),
    LineEnd(4208),
};

}  // namespace

const RecordLayout kOdds1Layout{"JracOds1.dat", 491, kOdds1Fields};
const RecordLayout kOdds3Layout{"JracOds3.dat", 894, kOdds3Fields};
const RecordLayout kOdds4Layout{"JracOds4.dat", 1659, kOdds4Fields};
const RecordLayout kOdds5Layout{"JracOds5.dat", 1659, kOdds5Fields};
const RecordLayout kOdds6Layout{"JracOds6.dat", 4209, kOdds6Fields};
