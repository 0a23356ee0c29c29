#include "legacy/vote_layouts.h"

#include "legacy/card_layouts.h"
#include "legacy/layout_rules.h"

namespace {

constexpr int R = kRoleRace;
constexpr int V = kRoleVotes;
constexpr int O = kRoleOld;

constexpr LayoutField kRaceFields[] = {
    Copy(1, 1, R, 28),    // weekday
    Copy(2, 60, R, 33),   // race name
    Copy(62, 6, R, 605),  // short race name
    Copy(68, 3, R, 612),  // graded-race edition
    Copy(71, 1, R, 615),  // grade
    Copy(72, 4, R, 874),  // start time
    Fill(76, 1, "0"),
    Copy(77, 2, R, 882),  // registered horses
    Copy(79, 2, R, 884),  // starters
    Copy(81, 2, R, 886),  // finishers
};

}  // namespace

constexpr RecordLayout kVoteRacePart{"JracHyo race", 82, kRaceFields};

namespace {

// Votes of one horse or combination: an H1 entry's 11-byte count, its last 9 digits or whole.
constexpr LayoutField kNineDigitFields[] = {Copy(1, 9, V, 3)};
constexpr RecordLayout kNineDigitVotes{"votes in 9 digits", 9, kNineDigitFields};
constexpr LayoutField kElevenDigitFields[] = {Copy(1, 11, V, 1)};
constexpr RecordLayout kElevenDigitVotes{"votes in 11 digits", 11, kElevenDigitFields};

// H1 entries: the number or combination, the 11-byte count, the popularity.
constexpr int kHorseEntry = 15;
constexpr int kPairEntry = 18;
constexpr int kTripleEntry = 20;

constexpr LayoutField kVotes1Fields[] = {
    Copy(1, 16, V, 12),  // race key
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, V, 28800),   // total win votes
    Copy(110, 11, V, 28811),  // total place votes
    Copy(121, 11, V, 28822),  // total bracket quinella votes
    Copy(132, 18, V, 40),     // refund flags of horses 1 to 18
    Copy(150, 8, V, 68),      // of brackets
    Copy(158, 8, V, 76),      // of same-bracket combinations
    SteppedSlots(166, "win", 18, kNineDigitVotes, V, 86, kHorseEntry),
    SteppedSlots(328, "place", 18, kNineDigitVotes, V, 506, kHorseEntry),
    SteppedSlots(490, "bracket quinella", 36, kNineDigitVotes, V, 926, kHorseEntry),
    LineEnd(814),
};

constexpr LayoutField kVotes3Fields[] = {
    Copy(1, 16, V, 12),
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, V, 28833),  // total quinella votes
    Copy(110, 18, V, 40),    // refund flags of horses 1 to 18
    SteppedSlots(128, "quinella", 153, kNineDigitVotes, V, 1468, kPairEntry),
    LineEnd(1505),
};

constexpr LayoutField kVotes4Fields[] = {
    Copy(1, 16, V, 12),
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, V, 28844),  // total quinella-place votes
    Copy(110, 18, V, 40),
    SteppedSlots(128, "quinella-place", 153, kNineDigitVotes, V, 4222, kPairEntry),
    LineEnd(1505),
};

constexpr LayoutField kVotes5Fields[] = {
    Copy(1, 16, V, 12),
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, V, 28855),  // total exacta votes
    Copy(110, 18, V, 40),
    SteppedSlots(128, "exacta", 306, kElevenDigitVotes, V, 6976, kPairEntry),
    LineEnd(3494),
};

constexpr LayoutField kVotes6Fields[] = {
    Copy(1, 16, V, 12),
    SteppedSlots(17, "race", 1, kVoteRacePart, R, 1, kRaceWindow),
    Copy(99, 11, V, 28866),  // total trio votes
    Copy(110, 18, V, 40),
    SteppedSlots(128, "trio", 816, kElevenDigitVotes, V, 12486, kTripleEntry),
    LineEnd(9104),
};

// A 9-digit vote of the old record; one that is blank there is left out.
constexpr LayoutField kOldOldVoteFields[] = {Copy(1, 9, O, 1)};
constexpr RecordLayout kOldOldVote{"JRA#HYO vote", 9, kOldOldVoteFields};

const LayoutField kOldOldVotes1Fields[] = {
    SteppedSlots(1, "race key", 1, kOldOldRaceKeyPart, O, 1, kOldRaceKeyWindow),
    SteppedSlots(9, "win", 18, kOldOldVote, O, 166, 9, 1, 9),
    SteppedSlots(171, "place", 18, kOldOldVote, O, 328, 9, 1, 9),
    SteppedSlots(333, "bracket quinella", 36, kOldOldVote, O, 490, 9, 1, 9),
    Copy(657, 9, O, 101),  // total win votes, last 9 digits
    Copy(666, 9, O, 112),  // total place votes
    Copy(675, 9, O, 123),  // total bracket quinella votes
    LineEnd(684),
};

const LayoutField kOldOldVotes3Fields[] = {
    SteppedSlots(1, "race key", 1, kOldOldRaceKeyPart, O, 1, kOldRaceKeyWindow),
    SteppedSlots(9, "quinella", 153, kOldOldVote, O, 128, 9, 1, 9),
    Copy(1386, 9, O, 101),  // total quinella votes, last 9 digits
    LineEnd(1395),
};

}  // namespace

constexpr RecordLayout kVotes1Layout{"JracHyo1.dat", 815, kVotes1Fields};
constexpr RecordLayout kVotes3Layout{"JracHyo3.dat", 1506, kVotes3Fields};
constexpr RecordLayout kVotes4Layout{"JracHyo4.dat", 1506, kVotes4Fields};
constexpr RecordLayout kVotes5Layout{"JracHyo5.dat", 3495, kVotes5Fields};
constexpr RecordLayout kVotes6Layout{"JracHyo6.dat", 9105, kVotes6Fields};
const RecordLayout kOldOldVotes1Layout{"JRA#HYO1.DAT", 685, kOldOldVotes1Fields, '\0'};
const RecordLayout kOldOldVotes3Layout{"JRA#HYO3.DAT", 1396, kOldOldVotes3Fields, '\0'};
