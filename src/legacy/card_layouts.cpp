#include "legacy/card_layouts.h"

#include "legacy/layout_rules.h"
#include "util/sjis_text.h"

#include <string>

namespace {

constexpr int R = kRoleRace;
constexpr int S = kRoleRunner;
constexpr int C = kRoleCourseRecord;
constexpr int O = kRoleOld;
constexpr std::string_view FW = kFullWidthSpace;

// A record holder's name in 8 bytes: four full-width spaces for a name that begins with one,
// else the name without blanks followed by two full-width spaces, cut to 8 bytes.
std::string RuleShortName(const RuleInput& in) {
  if (in.part[0].substr(0, 2) == FW) return FullWidthSpaces(4);
  return RemoveBlanks(in.part[0]) + FullWidthSpaces(2);
}

constexpr LayoutField kRunnerFields[] = {
    Copy(1, 2, S, 29),    // horse number
    Copy(3, 1, S, 28),    // bracket number
    Copy(4, 10, S, 31),   // registration number
    Copy(14, 18, S, 41),  // horse name
    Copy(32, 1, S, 79),   // sex
    Copy(33, 3, S, 289),  // weight carried
    Copy(36, 1, S, 295),  // blinker
    Copy(37, 5, S, 297),  // jockey code
    Copy(42, 8, S, 307),  // jockey short name
    Copy(50, 1, S, 323),  // apprentice
    Copy(51, 5, S, 86),   // trainer code
    Copy(56, 8, S, 91),   // trainer short name
};

// Role kRoleRace is the race's 2-byte track code here.
constexpr LayoutField kCourseRecordFields[] = {
    Copy(1, 1, C, 102, "0"),   // record kind
    Copy(2, 4, C, 103, "0"),   // record time
    Copy(6, 4, C, 13, "0"),    // year
    Copy(10, 2, C, 17, "0"),   // month
    Copy(12, 2, C, 19, "0"),   // day
    Copy(14, 2, C, 21, "0"),   // course
    Copy(16, 2, C, 23, "0"),   // meeting
    Copy(18, 2, C, 25, "0"),   // day of meeting
    Copy(20, 2, C, 27, "0"),   // race number
    Rule(22, 1, RuleSurfaceGoing, {R, 1, 2}, {C, 108, 1}, {C, 109, 1}, "0"),
    Copy(23, 1, C, 107, "0"),  // weather
    Fill(24, 2, "0"),
    Copy(26, 10, C, 110, "0"),  // record horse
    Copy(36, 18, C, 120, FW),   // its name
    Copy(54, 1, C, 158, "0"),   // sex
    Copy(55, 3, C, 198, "0"),   // weight carried
    Copy(58, 5, C, 201, "0"),   // jockey code
    Rule(63, 8, RuleShortName, {C, 206, 34}, {}, {}, FW),
    Fill(71, 1, "0"),
    Copy(72, 5, C, 159, "0"),  // trainer code
    Rule(77, 8, RuleShortName, {C, 164, 34}, {}, {}, FW),
};

}  // namespace

constexpr RecordLayout kCourseRecordPart{"JracDen1.dat course record", 84, kCourseRecordFields};
constexpr RecordLayout kCardRunnerPart{"JracDen1.dat horse", 63, kRunnerFields};

namespace {

constexpr LayoutField kRaceConditionsFields[] = {
    Copy(1, 4, R, 12),    // year
    Copy(5, 2, R, 16),    // month
    Copy(7, 2, R, 18),    // day
    Copy(9, 2, R, 20),    // course
    Copy(11, 2, R, 22),   // meeting
    Copy(13, 2, R, 24),   // day of meeting
    Copy(15, 2, R, 26),   // race number
    Copy(17, 1, R, 28),   // weekday
    Copy(18, 60, R, 33),  // race name
    Copy(78, 6, R, 605),  // short race name
    Copy(84, 3, R, 612),  // graded-race edition
    Copy(87, 1, R, 615),  // grade
    Copy(88, 2, R, 617),  // race type
    Copy(90, 3, R, 619),  // race symbol
    Copy(93, 1, R, 622),  // weight rule
    Copy(94, 3, R, 623),  // conditions: 2-year-olds,
    Copy(97, 3, R, 626),  // 3-year-olds,
    Copy(100, 3, R, 629),  // 4-year-olds,
    Copy(103, 3, R, 632),  // 5 and older,
    Copy(106, 3, R, 635),  // youngest
    Fill(109, 24, FW),
    Copy(133, 4, R, 698),  // distance
    Copy(137, 2, R, 706),  // track
    Fill(139, 10, "0"),
};

}  // namespace

constexpr RecordLayout kRaceConditionsPart{"JracDen1.dat race", 148, kRaceConditionsFields};

namespace {

// An old record's race key, as positions 1 to 8 of the old-old files.
constexpr LayoutField kOldOldRaceKeyFields[] = {
    Copy(1, 2, O, 9),   // course
    Copy(3, 2, O, 3),   // year, last two digits
    Copy(5, 1, O, 12),  // meeting, last digit
    Copy(6, 1, O, 14),  // day of meeting, last digit
    Copy(7, 2, O, 15),  // race number
};

}  // namespace

constexpr RecordLayout kOldOldRaceKeyPart{"JRA# race key", 8, kOldOldRaceKeyFields};

namespace {

constexpr LayoutField kCardFields[] = {
    SteppedSlots(1, "race", 1, kRaceConditionsPart, R, 1, kRaceWindow),
    Copy(149, 7, R, 714),  // prize money 1st to 5th
    Copy(156, 7, R, 722),
    Copy(163, 7, R, 730),
    Copy(170, 7, R, 738),
    Copy(177, 7, R, 746),
    Fill(184, 14, "0"),
    Copy(198, 7, R, 810),  // added money 1st to 3rd
    Copy(205, 7, R, 818),
    Copy(212, 7, R, 826),
    Fill(219, 14, "0"),
    SteppedSlots(233, "course record", 1, kCourseRecordPart, R, 706, 2),
    Fill(317, 3, "0"),
    Copy(320, 4, R, 874),  // start time
    Fill(324, 1, "0"),
    Copy(325, 2, R, 882),  // registered horses
    Fill(327, 1, "0"),
    Slots(328, "horses", 18, kCardRunnerPart),
    LineEnd(1462),
};

// Role kRoleOld is the 63-byte horse slot of the same horse number; an empty slot (its
// bracket a space) takes the second values.
constexpr LayoutField kOldOldSlotFields[] = {
    Copy(1, 1, O, 3, "0"),    // bracket
    Copy(2, 8, O, 6, " "),    // last 8 digits of the registration number
    Copy(10, 1, O, 32, " "),  // sex
    Copy(11, 1, O, 36, "0"),  // blinker
    Copy(12, 3, O, 33, "0"),  // weight carried
    Copy(15, 4, O, 38, " "),  // last 4 digits of the jockey code
    Copy(19, 1, O, 50, "0"),  // apprentice
    Copy(20, 4, O, 52, " "),  // last 4 digits of the trainer code
};
constexpr RecordLayout kOldOldSlot{"JRA#DEN1.DAT horse", 23, kOldOldSlotFields};

constexpr LayoutField kOldOldCardFields[] = {
    SteppedSlots(1, "race key", 1, kOldOldRaceKeyPart, O, 1, kOldRaceKeyWindow),
    Copy(9, 2, O, 5),     // month
    Copy(11, 2, O, 7),    // day
    Copy(13, 1, O, 17),   // weekday
    Copy(14, 4, O, 320),  // start time
    Copy(18, 60, O, 18),  // race name
    Copy(78, 3, O, 84),
    Copy(81, 2, O, 88),  // race type
    Copy(83, 3, O, 90),  // race symbol
    Copy(86, 1, O, 93),  // weight rule
    Rule(87, 3, RuleOldConditionCode, {O, 94, 3}),
    Rule(90, 3, RuleOldConditionCode, {O, 97, 3}),
    Rule(93, 3, RuleOldConditionCode, {O, 100, 3}),
    Rule(96, 3, RuleOldConditionCode, {O, 103, 3}),
    Copy(99, 4, O, 133),  // distance
    Rule(103, 2, RuleOldTrackCode, {O, 137, 2}),
    Copy(105, 1, O, 87),    // grade
    Copy(106, 2, O, 325),   // registered horses
    Copy(108, 35, O, 149),  // prize money
    Copy(143, 6, O, 199),   // added money, characters 2 to 7 of each
    Copy(149, 6, O, 206),
    Copy(155, 6, O, 213),
    Copy(161, 1, O, 324),
    Copy(162, 2, O, 240),  // record year, last two digits
    Copy(164, 1, O, 249),
    Copy(165, 1, O, 251),
    Copy(166, 2, O, 252),
    Copy(168, 1, O, 233),  // record kind
    SteppedSlots(169, "horses", 18, kOldOldSlot, O, 328, 63, 3, 1),
    LineEnd(583),
};

}  // namespace

constexpr RecordLayout kCardLayout{"JracDen1.dat", 1463, kCardFields};
constexpr RecordLayout kOldOldCardLayout{"JRA#DEN1.DAT", 584, kOldOldCardFields};
