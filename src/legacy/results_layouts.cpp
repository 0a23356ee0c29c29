#include "legacy/results_layouts.h"

#include "legacy/card_layouts.h"
#include "legacy/layout_rules.h"

namespace {

constexpr int R = kRoleRace;
constexpr int S = kRoleRunner;
constexpr int P = kRolePayout;
constexpr int O = kRoleOld;

// The payout groups see one entry of an HR table each: a number or combination, a 9-byte
// payout and a popularity. A group whose payout is blank is zeros.
constexpr LayoutField kPayoutOfNumberFields[] = {
    Copy(1, 2, P, 1, "0"),   // horse or bracket number
    Copy(3, 7, P, 5, "0"),   // payout, characters 3 to 9
    Copy(10, 2, P, 12, "0"),  // popularity
};
constexpr RecordLayout kPayoutOfNumber{"JracSei1.dat payout of a number", 11,
                                       kPayoutOfNumberFields};

constexpr LayoutField kPayoutOfPairFields[] = {
    Copy(1, 4, P, 1, "0"),    // combination
    Copy(5, 8, P, 6, "0"),    // payout, characters 2 to 9
    Copy(13, 3, P, 14, "0"),  // popularity
};
constexpr RecordLayout kPayoutOfPair{"payout of a pair", 15, kPayoutOfPairFields};

constexpr LayoutField kPayoutOfTripleFields[] = {
    Copy(1, 6, P, 1, "0"),    // combination
    Copy(7, 8, P, 8, "0"),    // payout, characters 2 to 9
    Copy(15, 3, P, 16, "0"),  // popularity
};
constexpr RecordLayout kPayoutOfTriple{"JracSeih.dat payout of a triple", 17,
                                       kPayoutOfTripleFields};

// Windows of the HR tables: an entry of a number (13 bytes), a pair (16), a triple (18); the
// payout is the 9 bytes after the number or combination.
constexpr int kNumberEntry = 13;
constexpr int kPairEntry = 16;
constexpr int kTripleEntry = 18;

// The runner part of the race card's horse slot, then the runner's result.
const LayoutField kHorseSlotFields[] = {
    SteppedSlots(1, "runner", 1, kCardRunnerPart, S, 1, kRunnerWindow),
    Copy(64, 1, S, 332),  // abnormality
    Copy(65, 3, S, 325),  // body weight
    Rule(68, 3, RuleWeightChange, {S, 328, 1}, {S, 329, 3}),
    Copy(71, 8, S, 352),  // corner positions 1 to 4
    Copy(79, 3, S, 388),  // last four furlongs
    Copy(82, 3, S, 391),  // last three furlongs
    Copy(85, 4, S, 339),  // time
    Copy(89, 3, S, 343),  // margin
    Copy(92, 2, S, 333),  // order of arrival
    Copy(94, 2, S, 335),  // official placing
    Copy(96, 2, S, 364),  // popularity
    Copy(98, 4, S, 360),  // win odds
    Copy(102, 7, S, 366),  // prize money
    Copy(109, 7, S, 374),  // added money
    Fill(116, 7, "0"),
    Fill(123, 7, "0"),
};
const RecordLayout kHorseSlot{"JracSei1.dat horse", 129, kHorseSlotFields};

const LayoutField kResultsFields[] = {
    SteppedSlots(1, "race", 1, kRaceConditionsPart, R, 1, kRaceWindow),
    Copy(149, 7, R, 714),  // prize money 1st to 7th
    Copy(156, 7, R, 722),
    Copy(163, 7, R, 730),
    Copy(170, 7, R, 738),
    Copy(177, 7, R, 746),
    Copy(184, 7, R, 754),
    Copy(191, 7, R, 762),
    Copy(198, 7, R, 810),  // added money 1st to 5th
    Copy(205, 7, R, 818),
    Copy(212, 7, R, 826),
    Copy(219, 7, R, 834),
    Copy(226, 7, R, 842),
    SteppedSlots(233, "course record", 1, kCourseRecordPart, R, 706, 2),
    Fill(317, 3, "0"),
    Copy(320, 4, R, 874),  // start time
    Fill(324, 1, "0"),
    Copy(325, 2, R, 882),  // registered horses
    Fill(327, 1, "0"),
    Copy(328, 2, R, 884),  // starters
    Copy(330, 2, R, 886),  // finishers
    Rule(332, 1, RuleSurfaceGoing, {R, 706, 2}, {R, 889, 1}, {R, 890, 1}),
    Copy(333, 1, R, 888),  // weather
    SteppedSlots(334, "win", 3, kPayoutOfNumber, P, 103, kNumberEntry, 3, 9),
    SteppedSlots(367, "place", 5, kPayoutOfNumber, P, 142, kNumberEntry, 3, 9),
    SteppedSlots(422, "bracket quinella", 3, kPayoutOfNumber, P, 207, kNumberEntry, 3, 9),
    SteppedSlots(455, "quinella", 3, kPayoutOfPair, P, 246, kPairEntry, 5, 9),
    SteppedSlots(500, "quinella-place", 7, kPayoutOfPair, P, 294, kPairEntry, 5, 9),
    Fill(605, 45, "0"),
    Copy(650, 75, R, 891),  // lap times
    Slots(725, "horses", 18, kHorseSlot),
    LineEnd(3047),
};

constexpr LayoutField kExtraPayoutsFields[] = {
    Copy(1, 16, P, 12),  // race key
    SteppedSlots(17, "exacta", 6, kPayoutOfPair, P, 454, kPairEntry, 5, 9),
    SteppedSlots(107, "trio", 3, kPayoutOfTriple, P, 550, kTripleEntry, 7, 9),
    LineEnd(158),
};

// Role kRoleOld is the 129-byte horse slot of the same horse number; an empty slot (its
// bracket a space) takes the second values.
constexpr LayoutField kOldOldHorseSlotFields[] = {
    Copy(1, 1, O, 3, "0"),     // bracket
    Copy(2, 2, O, 92, "0"),    // order of arrival
    Copy(4, 2, O, 94, "0"),    // official placing
    Copy(6, 1, O, 64, "0"),    // abnormality
    Copy(7, 3, O, 89, " "),    // margin
    Copy(10, 4, O, 85, "0"),   // time
    Copy(14, 3, O, 33, "0"),   // weight carried
    Copy(17, 3, O, 65, "0"),   // body weight
    Copy(20, 8, O, 71, "0"),   // corner positions
    Copy(28, 3, O, 79, "0"),   // last four furlongs
    Copy(31, 3, O, 82, "0"),   // last three furlongs
    Copy(34, 8, O, 6, " "),    // last 8 digits of the registration number
    Copy(42, 1, O, 32, " "),   // sex
    Copy(43, 4, O, 38, " "),   // last 4 digits of the jockey code
    Copy(47, 4, O, 52, " "),   // last 4 digits of the trainer code
    Copy(51, 2, O, 96, "0"),   // popularity
};
constexpr RecordLayout kOldOldHorseSlot{"JRA#SEI1.DAT horse", 52, kOldOldHorseSlotFields};

// An old payout group without its popularity.
constexpr LayoutField kOldOldPayoutOfNumberFields[] = {
    Copy(1, 2, O, 1),  // number
    Copy(3, 7, O, 3),  // payout
};
constexpr RecordLayout kOldOldPayoutOfNumber{"JRA#SEI1.DAT payout of a number", 9,
                                             kOldOldPayoutOfNumberFields};
constexpr LayoutField kOldOldPayoutOfPairFields[] = {
    Copy(1, 4, O, 1),  // combination
    Copy(5, 8, O, 5),  // payout
};
constexpr RecordLayout kOldOldPayoutOfPair{"JRA#SEI1.DAT payout of a pair", 12,
                                           kOldOldPayoutOfPairFields};

const LayoutField kOldOldResultsFields[] = {
    SteppedSlots(1, "race key", 1, kOldOldRaceKeyPart, O, 1, kOldRaceKeyWindow),
    Copy(9, 2, O, 5),    // month
    Copy(11, 2, O, 7),   // day
    Copy(13, 1, O, 17),  // weekday
    Copy(14, 2, O, 88),  // race type
    Copy(16, 3, O, 90),  // race symbol
    Rule(19, 3, RuleOldConditionCode, {O, 106, 3}),  // youngest
    Copy(22, 1, O, 93),  // weight rule
    Copy(23, 4, O, 133),  // distance
    Rule(27, 2, RuleOldTrackCode, {O, 137, 2}),
    Copy(29, 60, O, 18),  // race name
    Copy(89, 3, O, 84),   // graded-race edition
    Copy(92, 1, O, 87),   // grade
    Copy(93, 1, O, 333),  // weather
    Copy(94, 1, O, 332),  // going
    Copy(95, 2, O, 325),  // registered horses
    Copy(97, 49, O, 149),  // prize money
    Copy(146, 6, O, 199),  // added money, characters 2 to 7 of each
    Copy(152, 6, O, 206),
    Copy(158, 6, O, 213),
    Copy(164, 6, O, 220),
    Copy(170, 6, O, 227),
    SteppedSlots(176, "win", 3, kOldOldPayoutOfNumber, O, 334, 11),
    SteppedSlots(203, "place", 5, kOldOldPayoutOfNumber, O, 367, 11),
    SteppedSlots(248, "bracket quinella", 3, kOldOldPayoutOfNumber, O, 422, 11),
    SteppedSlots(275, "quinella", 3, kOldOldPayoutOfPair, O, 455, 15),
    Copy(311, 75, O, 650),  // lap times
    SteppedSlots(386, "horses", 18, kOldOldHorseSlot, O, 725, 129, 3, 1),
    LineEnd(1322),
};

}  // namespace

const RecordLayout kResultsLayout{"JracSei1.dat", 3048, kResultsFields};
constexpr RecordLayout kExtraPayoutsLayout{"JracSeih.dat", 159, kExtraPayoutsFields};
const RecordLayout kOldOldResultsLayout{"JRA#SEI1.DAT", 1323, kOldOldResultsFields};
