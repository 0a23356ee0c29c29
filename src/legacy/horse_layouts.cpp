#include "legacy/horse_layouts.h"

#include "legacy/layout_rules.h"
#include "util/code_converters.h"
#include "util/fixed_width.h"
#include "util/integer_text.h"

#include <algorithm>
#include <string>

namespace {

constexpr int H = kRoleHorse;
constexpr int D = kRoleAsOfDate;
constexpr int R = kRoleRace;
constexpr int S = kRoleRunner;
constexpr int O = kRoleOld;
constexpr std::string_view FW = kFullWidthSpace;

// The numbers of the parts added up, in as many digits as the field has.
std::string RuleSum(const RuleInput& in) {
  long long sum = 0;
  for (std::string_view part : in.part) sum += std::max(0, ParseInteger(part).value_or(0));
  return ZeroPadded(static_cast<unsigned long long>(sum), in.width);
}

// part 0 the 4-byte time difference (sign, seconds, tenths): its sign and the last two digits,
// "000" for none ("9999").
std::string RuleTimeDifference(const RuleInput& in) {
  if (in.part[0] == "9999") return "000";
  return std::string(CutField(in.part[0], 1, 1)) + std::string(CutField(in.part[0], 3, 2));
}

// part 0 a run's time (mSSf), part 1 its time difference to the rival: the rival's time, the
// winner's for a loser ("+") and the runner-up's for the winner ("-"); 0 otherwise.
std::string RuleRivalTime(const RuleInput& in) {
  constexpr int kLongest = 9 * 600 + 599;  // one digit of minutes
  int time = TimeCodeToTenths(in.part[0]);
  int difference = std::max(0, ParseInteger(CutField(in.part[1], 2, 2)).value_or(0));
  std::string_view sign = CutField(in.part[1], 1, 1);
  int rival = sign == "+" ? time - difference : sign == "-" ? time + difference : 0;
  return TenthsToTimeCode(static_cast<std::uint16_t>(std::clamp(rival, 0, kLongest)));
}

constexpr LayoutField kPlacingGroupFields[] = {
    Rule(1, 12, RulePlacingGroup, {H, 1, 18}),
};
constexpr RecordLayout kPlacingGroup{"placing group", 12, kPlacingGroupFields};

constexpr LayoutField kRunFields[] = {
    Copy(1, 16, R, 12),   // race key
    Copy(17, 6, R, 605),  // short race name
    Copy(23, 1, R, 615),  // grade
    Copy(24, 2, R, 617),  // race type
    Copy(26, 3, R, 619),  // race symbol
    Copy(29, 1, R, 622),  // weight rule
    Copy(30, 3, R, 635),  // condition, youngest
    Copy(33, 24, R, 638),  // condition name
    Copy(57, 4, R, 698),   // distance
    Copy(61, 2, R, 706),   // track
    Fill(63, 10, "0"),
    Copy(73, 2, R, 882),  // registered
    Copy(75, 2, R, 884),  // starters
    Copy(77, 2, R, 886),  // finishers
    Rule(79, 1, RuleSurfaceGoing, {R, 706, 2}, {R, 889, 1}, {R, 890, 1}),
    Copy(80, 1, R, 888),   // weather
    Copy(81, 2, S, 29),    // horse number
    Copy(83, 1, S, 28),    // bracket
    Copy(84, 1, S, 79),    // sex
    Copy(85, 3, S, 289),   // weight carried
    Copy(88, 1, S, 295),   // blinker
    Copy(89, 5, S, 297),   // jockey code
    Copy(94, 8, S, 307),   // jockey short name
    Copy(102, 1, S, 323),  // apprentice
    Copy(103, 5, S, 86),   // trainer code
    Copy(108, 8, S, 91),   // trainer short name
    Copy(116, 1, S, 332),  // abnormality
    Copy(117, 3, S, 325),  // body weight
    Rule(120, 3, RuleWeightChange, {S, 328, 1}, {S, 329, 3}),
    Copy(123, 2, S, 352),  // corner positions
    Copy(125, 2, S, 354),
    Copy(127, 2, S, 356),
    Copy(129, 2, S, 358),
    Copy(131, 3, S, 388),  // last four furlongs
    Copy(134, 3, S, 391),  // last three furlongs
    Copy(137, 4, S, 339),  // time
    Copy(141, 3, S, 343),  // margin
    Copy(144, 2, S, 333),  // order of arrival
    Copy(146, 2, S, 335),  // official placing
    Copy(148, 2, S, 364),  // popularity
    Copy(150, 4, S, 360),  // win odds
    Copy(154, 7, S, 366),  // prize money
    Copy(161, 7, S, 374),  // added money
    Fill(168, 7, "0"),
    Fill(175, 7, "0"),
    Copy(182, 10, S, 394),  // first rival
    Rule(192, 18, RuleFullWidth, {S, 404, 36}),
    Fill(210, 3, "0"),
    Rule(213, 3, RuleTimeDifference, {S, 532, 4}),
};
constexpr RecordLayout kRunSlot{"horse past run", 215, kRunFields};

constexpr LayoutField kShortRunFields[] = {
    Copy(1, 16, R, 12),  // race key
    Copy(17, 2, S, 29),  // horse number
};
constexpr RecordLayout kShortRunSlot{"horse short past run", 18, kShortRunFields};

constexpr LayoutField kHorseFields[] = {
    Copy(1, 10, H, 12),  // registration number
    Fill(11, 1, "0"),
    Copy(12, 4, D, 1),  // as-of date
    Copy(16, 2, D, 5),
    Copy(18, 2, D, 7),
    Copy(20, 1, H, 22),   // deregistration flag
    Copy(21, 8, H, 31),   // deregistration date
    Copy(29, 36, H, 47),  // name
    Copy(65, 8, H, 39),   // date of birth
    Copy(73, 1, H, 202),  // breed
    Copy(74, 1, H, 201),  // sex
    Copy(75, 2, H, 203),  // coat colour
    Copy(77, 2, H, 199),  // horse symbol
    Rule(79, 36, RuleFullWidth, {H, 215, 36}),  // sire
    Fill(115, 21, "0"),
    Rule(136, 36, RuleFullWidth, {H, 261, 36}),  // dam
    Fill(172, 21, "0"),
    Rule(193, 36, RuleFullWidth, {H, 399, 36}),  // dam's sire
    Fill(229, 21, "0"),
    Rule(250, 36, RuleFullWidth, {H, 445, 36}),  // dam's dam
    Fill(286, 21, "0"),
    Rule(307, 36, RuleFullWidth, {H, 767, 36}),
    Fill(343, 21, "0"),
    Rule(364, 36, RuleFullWidth, {H, 813, 36}),
    Fill(400, 21, "0"),
    Copy(421, 20, H, 963),  // place of birth
    Fill(441, 4, FW),
    Rule(445, 40, RuleFullWidth, {H, 891, 72}),  // breeder
    Copy(485, 6, H, 983),                        // owner code
    Rule(491, 40, RuleFullWidth, {H, 989, 64}),  // owner
    Fill(531, 20, "0"),
    Copy(551, 5, H, 850),  // trainer code
    Copy(556, 8, H, 855),  // trainer short name
    Rule(564, 1, RuleInviteFlag, {H, 849, 1}),
    Copy(565, 20, H, 863),  // invitation region
    Fill(585, 4, FW),
    Rule(589, 7, RuleSum, {H, 1054, 7}, {H, 1063, 7}),  // prize money, flat and jump
    Rule(596, 7, RuleSum, {H, 1072, 7}, {H, 1081, 7}),  // added money, flat and jump
    Copy(603, 7, H, 1090),
    Copy(610, 7, H, 1099),
    Rule(617, 12, RulePlacingGroup, {H, 1125, 18}),
    Rule(629, 12, RulePlacingGroup, {H, 1161, 18}),
    Rule(641, 12, RulePlacingGroup, {H, 1179, 18}),
    Rule(653, 12, RulePlacingGroup, {H, 1215, 18}),
    Rule(665, 12, RulePlacingGroup, {H, 1233, 18}),
    Rule(677, 12, RulePlacingGroup, {H, 1251, 18}),
    SteppedSlots(689, "going placings", 12, kPlacingGroup, H, 1269, 18),
    SteppedSlots(833, "distance placings", 6, kPlacingGroup, H, 1485, 18),
    Slots(905, "runs", 5, kRunSlot),
    Slots(1980, "short runs", 50, kShortRunSlot),
    LineEnd(2880),
};

// Role kRoleOld is a full past-run slot; an empty one (no course code) takes the second values.
constexpr LayoutField kOldOldRunFields[] = {
    Copy(1, 2, O, 9, " "),   // course
    Copy(3, 2, O, 3, " "),   // year, last two digits
    Copy(5, 1, O, 12, " "),  // meeting, last digit
    Copy(6, 1, O, 14, " "),  // day of meeting, last digit
    Copy(7, 2, O, 15, " "),  // race number
    Copy(9, 2, O, 81, "0"),  // horse number
    Copy(11, 2, O, 5, "0"),  // month
    Copy(13, 2, O, 7, "0"),  // day
    Rule(15, 3, RuleOldConditionCode, {O, 30, 3}, {}, {}, "0"),
    Copy(18, 4, O, 57, "0"),  // distance
    Rule(22, 2, RuleOldTrackCode, {O, 61, 2}, {}, {}, "0"),
    Copy(24, 6, O, 17, FW),   // short race name
    Copy(30, 1, O, 23, " "),  // grade
    Copy(31, 1, O, 80, " "),  // weather
    Copy(32, 1, O, 79, " "),  // going
    Copy(33, 2, O, 73, "0"),  // registered
    Copy(35, 18, O, 192, FW),  // rival's name
    Fill(53, 18, FW),
    Rule(71, 4, RuleRivalTime, {O, 137, 4}, {O, 213, 3}, {}, "0"),
    Copy(75, 1, O, 83, "0"),   // bracket
    Copy(76, 2, O, 144, "0"),  // order of arrival
    Copy(78, 2, O, 146, "0"),  // official placing
    Copy(80, 1, O, 116, "0"),  // abnormality
    Copy(81, 4, O, 137, "0"),  // time
    Copy(85, 3, O, 85, "0"),   // weight carried
    Copy(88, 3, O, 117, "0"),  // body weight
    Copy(91, 8, O, 123, "0"),  // corner positions
    Copy(99, 3, O, 131, "0"),
    Copy(102, 3, O, 134, "0"),
    Copy(105, 8, O, 94, FW),  // jockey short name
    Fill(113, 8, FW),
    Copy(121, 2, O, 148, "0"),  // popularity
    Copy(123, 7, O, 154, "0"),  // prize money
    Copy(130, 7, O, 161, "0"),  // added money
};
constexpr RecordLayout kOldOldRunSlot{"JRA#UMAJ.DAT past run", 136, kOldOldRunFields};

// Role kRoleOld is a short past-run slot; an empty one stays blank.
constexpr LayoutField kOldOldShortFields[] = {
    Copy(1, 2, O, 9),   // course
    Copy(3, 2, O, 3),   // year, last two digits
    Copy(5, 1, O, 12),  // meeting, last digit
    Copy(6, 1, O, 14),  // day of meeting, last digit
    Copy(7, 2, O, 15),  // race number
    Copy(9, 2, O, 17),  // horse number
};
constexpr RecordLayout kOldOldShortSlot{"JRA#UMAJ.DAT short past run", 10, kOldOldShortFields};

constexpr LayoutField kOldOldHorseFields[] = {
    Copy(1, 8, O, 3),     // last 8 digits of the registration number
    Copy(9, 1, O, 20),    // deregistration flag
    Copy(10, 36, O, 29),  // name
    Copy(46, 4, O, 552),  // last 4 digits of the trainer code
    Copy(50, 40, O, 445),  // breeder
    Copy(90, 40, O, 491),  // owner
    Copy(130, 1, O, 73),
    Copy(131, 1, O, 74),
    Copy(132, 2, O, 75),
    Copy(134, 2, O, 67),  // date of birth as yymmdd
    Copy(136, 2, O, 69),
    Copy(138, 2, O, 71),
    Copy(140, 24, O, 421),
    Copy(164, 2, O, 77),
    Copy(166, 1, O, 564),
    Copy(167, 24, O, 565),
    Copy(191, 36, O, 79),   // sire
    Copy(227, 36, O, 136),  // dam
    Copy(263, 36, O, 193),  // dam's sire
    Copy(299, 36, O, 250),  // dam's dam
    Copy(335, 7, O, 589),
    Copy(342, 6, O, 597),
    Copy(348, 7, O, 603),
    Copy(355, 7, O, 610),
    Copy(362, 60, O, 629),   // five placing groups (not the first)
    Copy(422, 144, O, 689),  // twelve placing groups
    Copy(566, 72, O, 833),   // six placing groups
    SteppedSlots(638, "runs", 5, kOldOldRunSlot, O, 905, 215, 9, 2),
    Copy(1318, 2, O, 14),  // as-of date as yymmdd
    Copy(1320, 2, O, 16),
    Copy(1322, 2, O, 18),
    SteppedSlots(1324, "short runs", 50, kOldOldShortSlot, O, 1980, 18, 9, 2),
    LineEnd(1824),
};

}  // namespace

constexpr RecordLayout kHorseLayout{"JracUmaj.dat", 2881, kHorseFields};
constexpr RecordLayout kOldOldHorseLayout{"JRA#UMAJ.DAT", 1825, kOldOldHorseFields};
