#include "legacy/person_layouts.h"

#include "util/sjis_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int P = kRolePerson;
constexpr int F = kRoleFirstRide;
constexpr int W = kRoleFirstWin;
constexpr int N = kRoleFirstChoice;
constexpr int O = kRoleOld;
constexpr std::string_view FW = kFullWidthSpace;

// The characters of a text, a double-byte character as one; a lead byte whose second byte is
// not there (a field that ends inside a character) is left out.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < text.size();) {
    const bool lead = IsSjisLead(static_cast<unsigned char>(text[i]));
    if (lead && i + 1 == text.size()) break;
    const std::size_t length = lead ? 2 : 1;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// Up to `count` characters from `first`, padded with full-width spaces to `width` characters.
std::string CharactersPadded(const std::vector<std::string_view>& characters, std::size_t first,
                             std::size_t count, std::size_t width) {
  std::string text;
  std::size_t taken = 0;
  for (std::size_t i = first; i < characters.size() && taken < count; ++i, ++taken) {
    text += characters[i];
  }
  for (; taken < width; ++taken) text += FW;
  return text;
}

// A full name of 17 characters (surname, a full-width space, given name) as two parts of eight
// characters, each padded with full-width spaces. A space beyond the eighth character keeps the
// first 16 characters as they stand. A name without a space to split at, or one that begins
// with it, is not split: it stands from the start of the field without its leading spaces.
std::string RuleNameSplit(const RuleInput& in) {
  constexpr std::size_t kSearched = 17;
  constexpr std::size_t kPart = 8;
  const std::vector<std::string_view> characters = Characters(in.part[0]);
  const std::size_t searched = std::min(kSearched, characters.size());
  const auto space = std::find(characters.begin(), characters.begin() + searched, FW);
  const std::size_t at = static_cast<std::size_t>(space - characters.begin()) + 1;  // 1-based
  if (space != characters.begin() + searched && at >= 2) {
    if (at > kPart) return CharactersPadded(characters, 0, 2 * kPart, 0);
    return CharactersPadded(characters, 0, at - 1, kPart) +
           CharactersPadded(characters, at, std::min(kPart, kSearched - at), kPart);
  }
  std::size_t first = 0;
  while (first < characters.size() && characters[first] == FW) ++first;
  return CharactersPadded(characters, first, 2 * kPart, 2 * kPart);
}

// A half-width kana name of 30 bytes whose given name starts at byte 16: nine bytes of the
// surname and nine of the given name, or spaces when the surname fills its 15 bytes or there is
// no given name.
std::string RuleKanaSplit(const RuleInput& in) {
  std::string kana(in.part[0]);
  kana.resize(30, ' ');
  if (kana[14] != ' ' || kana[15] == ' ') return std::string(18, ' ');
  return kana.substr(0, 9) + kana.substr(15, 9);
}

// The old layout knows no foreign affiliation: "4" is written as "3" (local).
std::string RuleOldAffiliation(const RuleInput& in) {
  return in.part[0] == "4" ? "3" : std::string(in.part[0]);
}

// A recent graded-race win, from its 163-byte entry.
constexpr LayoutField kGradedWinFields[] = {
    Copy(1, 16, P, 1),     // race key
    Copy(17, 6, P, 109),   // short race name
    Copy(23, 1, P, 115),   // grade
    Fill(24, 1, "0"),
    Copy(25, 2, P, 116),   // starters
    Copy(27, 10, P, 118),  // registration number
    Copy(37, 18, P, 128),  // horse name
};
constexpr RecordLayout kGradedWin{"person graded win", 54, kGradedWinFields};

// Characters 3 to 9 of the prize and added money of a year, from its 1052-byte block.
constexpr LayoutField kYearMoneyFields[] = {
    Copy(1, 7, P, 7),    // flat prize money
    Copy(8, 7, P, 27),   // flat added money
    Copy(15, 7, P, 17),  // jump prize money
    Copy(22, 7, P, 37),  // jump added money
};
constexpr RecordLayout kYearMoney{"person money of a year", 28, kYearMoneyFields};

constexpr LayoutField kPlacingGroupFields[] = {
    Rule(1, 12, RuleWidePlacingGroup, {P, 1, 36}),
};
constexpr RecordLayout kPlacingGroup{"person placing group", 12, kPlacingGroupFields};

constexpr LayoutField kLongPlacingGroupFields[] = {
    Rule(1, 20, RuleWidePlacingGroup, {P, 1, 36}),
};
constexpr RecordLayout kLongPlacingGroup{"person long placing group", 20,
                                         kLongPlacingGroupFields};

constexpr LayoutField kJockeyFields[] = {
    Copy(1, 5, P, 12),   // jockey code
    Copy(6, 8, P, 4),    // creation date
    Copy(14, 1, P, 17),  // deregistration flag
    Copy(15, 8, P, 26),  // deregistration date
    Rule(23, 32, RuleNameSplit, {P, 42, 34}),
    Rule(55, 18, RuleKanaSplit, {P, 110, 30}),
    Copy(73, 8, P, 140),  // short name
    Copy(81, 8, P, 34),   // date of birth
    Rule(89, 1, RuleOldAffiliation, {P, 231, 1}),
    Copy(90, 1, P, 229),  // qualification
    Copy(91, 1, P, 230),  // apprentice
    Copy(92, 5, P, 252),  // trainer of the stable
    Copy(97, 8, P, 257),  // that trainer's short name
    Rule(105, 1, RuleInviteFlag, {P, 231, 1}),
    Copy(106, 20, P, 232),  // invitation region
    Fill(126, 4, FW),
    Copy(130, 4, P, 18),   // year of licence issue
    Copy(134, 16, F, 1),   // first ride: race key
    Copy(150, 1, N, 1),    // which of the two
    Copy(151, 2, F, 17),   // starters
    Copy(153, 10, F, 19),  // horse
    Copy(163, 18, F, 29),  // horse name
    Copy(181, 2, F, 65),   // placing
    Copy(183, 16, W, 1),   // first win: race key
    Copy(199, 1, N, 2),
    Copy(200, 2, W, 17),
    Copy(202, 10, W, 19),
    Copy(212, 18, W, 29),
    SteppedSlots(230, "graded wins", 3, kGradedWin, P, 527, 163),
    SteppedSlots(392, "money", 2, kYearMoney, P, 1016, 1052),  // this year, last year
    SteppedSlots(448, "all years", 2, kLongPlacingGroup, P, 3164, 36),  // flat, jumps
    // Flat, jumps, course groups 0 to 19 and distance groups 0 to 5 of this year, of last year.
    SteppedSlots(488, "this year", 28, kPlacingGroup, P, 1060, 36),
    SteppedSlots(824, "last year", 28, kPlacingGroup, P, 2112, 36),
    LineEnd(1160),
};

constexpr LayoutField kTrainerFields[] = {
    Copy(1, 5, P, 12),   // trainer code
    Copy(6, 8, P, 4),    // creation date
    Copy(14, 1, P, 17),  // deregistration flag
    Copy(15, 8, P, 26),  // deregistration date
    Rule(23, 32, RuleNameSplit, {P, 42, 34}),
    Rule(55, 18, RuleKanaSplit, {P, 76, 30}),
    Copy(73, 8, P, 106),  // short name
    Copy(81, 8, P, 34),   // date of birth
    Rule(89, 1, RuleOldAffiliation, {P, 195, 1}),
    Rule(90, 1, RuleInviteFlag, {P, 195, 1}),
    Copy(91, 20, P, 196),  // invitation region
    Fill(111, 4, FW),
    Copy(115, 4, P, 18),  // year of licence issue
    SteppedSlots(119, "graded wins", 3, kGradedWin, P, 216, 163),
    SteppedSlots(281, "money", 2, kYearMoney, P, 705, 1052),
    SteppedSlots(337, "all years", 2, kLongPlacingGroup, P, 2853, 36),
    // Flat, jumps and course groups 0 to 19 of this year, of last year.
    SteppedSlots(377, "this year", 22, kPlacingGroup, P, 749, 36),
    SteppedSlots(641, "last year", 22, kPlacingGroup, P, 1801, 36),
    LineEnd(905),
};

// A graded win of an old record (54 bytes).
constexpr LayoutField kOldOldGradedWinFields[] = {
    Copy(1, 2, O, 9),    // course
    Copy(3, 2, O, 3),    // year, last two digits
    Copy(5, 1, O, 12),   // meeting, last digit
    Copy(6, 1, O, 14),   // day of meeting, last digit
    Copy(7, 2, O, 15),   // race number
    Copy(9, 6, O, 17),   // short race name
    Fill(15, 14, FW),
    Copy(29, 18, O, 37),  // horse name
    Fill(47, 18, FW),
    Copy(65, 1, O, 23),  // grade
};
constexpr RecordLayout kOldOldGradedWin{"old-old person graded win", 65,
                                        kOldOldGradedWinFields};

// Characters 2 to 5 of a 5-digit figure of a long placing group.
constexpr LayoutField kFourDigitsFields[] = {Copy(1, 4, O, 2)};
constexpr RecordLayout kFourDigits{"old-old person placing count", 4, kFourDigitsFields};

constexpr LayoutField kOldOldJockeyFields[] = {
    Copy(1, 4, O, 2),     // last 4 digits of the jockey code
    Copy(5, 1, O, 14),    // deregistration flag
    Copy(6, 6, O, 17),    // deregistration date as yymmdd
    Copy(12, 32, O, 23),  // name
    Copy(44, 18, O, 55),  // kana
    Copy(62, 6, O, 83),   // date of birth as yymmdd
    Copy(68, 2, O, 132),  // licence year, last two digits
    Copy(70, 6, O, 185),  // first win: date as yymmdd
    Copy(76, 2, O, 191),  // course
    Copy(78, 1, O, 194),  // meeting, last digit
    Copy(79, 1, O, 196),  // day of meeting, last digit
    Copy(80, 2, O, 197),  // race number
    Copy(82, 18, O, 212),  // horse name
    Fill(100, 18, FW),
    Copy(118, 2, O, 200),  // starters
    Copy(120, 1, O, 199),  // which of the two
    Copy(121, 6, O, 136),  // first ride: date as yymmdd
    Copy(127, 2, O, 142),
    Copy(129, 1, O, 145),
    Copy(130, 1, O, 147),
    Copy(131, 2, O, 148),
    Copy(133, 18, O, 163),
    Fill(151, 18, FW),
    Copy(169, 2, O, 151),  // starters
    Copy(171, 2, O, 181),  // placing
    Copy(173, 1, O, 150),  // which of the two
    Copy(174, 1, O, 89),   // affiliation
    Copy(175, 4, O, 93),   // last 4 digits of the stable's trainer code
    Copy(179, 1, O, 90),   // qualification
    Copy(180, 1, O, 91),   // apprentice
    SteppedSlots(181, "graded wins", 3, kOldOldGradedWin, O, 230, 54),
    Copy(376, 7, O, 392),  // this year's money
    Copy(383, 6, O, 400),
    Copy(389, 7, O, 406),
    Copy(396, 6, O, 414),
    Copy(402, 12, O, 488),  // this year, flat
    Copy(414, 12, O, 500),  // this year, jumps
    SteppedSlots(426, "all years, flat", 4, kFourDigits, O, 448, 5),
    SteppedSlots(442, "all years, jumps", 4, kFourDigits, O, 468, 5),
    Copy(458, 12, O, 752),  // this year's distance groups 0, 3, 1, 4, 2, 5
    Copy(470, 12, O, 788),
    Copy(482, 12, O, 764),
    Copy(494, 12, O, 800),
    Copy(506, 12, O, 776),
    Copy(518, 12, O, 812),
    Copy(530, 12, O, 512),   // this year's course group 0
    Copy(542, 12, O, 536),   // course group 2
    Copy(554, 192, O, 560),  // course groups 4 to 19
    Copy(746, 6, O, 8),      // creation date as yymmdd
    Copy(752, 12, O, 824),   // last year, flat
    Copy(764, 12, O, 836),   // last year, jumps
    Copy(776, 12, O, 1088),  // last year's distance groups 0, 3, 1, 4, 2, 5
    Copy(788, 12, O, 1124),
    Copy(800, 12, O, 1100),
    Copy(812, 12, O, 1136),
    Copy(824, 12, O, 1112),
    Copy(836, 12, O, 1148),
    Copy(848, 12, O, 848),   // last year's course group 0
    Copy(860, 12, O, 872),   // course group 2
    Copy(872, 192, O, 896),  // course groups 4 to 19
    LineEnd(1064),
};

constexpr LayoutField kOldOldTrainerFields[] = {
    Copy(1, 4, O, 2),     // last 4 digits of the trainer code
    Copy(5, 1, O, 14),    // deregistration flag
    Copy(6, 6, O, 17),    // deregistration date as yymmdd
    Copy(12, 32, O, 23),  // name
    Copy(44, 18, O, 55),  // kana
    Copy(62, 6, O, 83),   // date of birth as yymmdd
    Copy(68, 2, O, 117),  // licence year, last two digits
    Copy(70, 1, O, 89),   // affiliation
    SteppedSlots(71, "graded wins", 3, kOldOldGradedWin, O, 119, 54),
    Copy(266, 7, O, 281),  // this year's money
    Copy(273, 6, O, 289),
    Copy(279, 7, O, 295),
    Copy(286, 6, O, 303),
    Copy(292, 12, O, 377),  // this year, flat
    Copy(304, 12, O, 389),  // this year, jumps
    SteppedSlots(316, "all years, flat", 4, kFourDigits, O, 337, 5),
    SteppedSlots(332, "all years, jumps", 4, kFourDigits, O, 357, 5),
    Copy(348, 12, O, 401),   // this year's course group 0
    Copy(360, 12, O, 425),   // course group 2
    Copy(372, 192, O, 449),  // course groups 4 to 19
    Copy(564, 6, O, 8),      // creation date as yymmdd
    Copy(570, 12, O, 641),   // last year, flat
    Copy(582, 12, O, 653),   // last year, jumps
    Copy(594, 12, O, 665),   // last year's course group 0
    Copy(606, 12, O, 689),   // course group 2
    Copy(618, 192, O, 713),  // course groups 4 to 19
    LineEnd(810),
};

}  // namespace

constexpr RecordLayout kJockeyLayout{"JracKisi.dat", 1161, kJockeyFields};
constexpr RecordLayout kTrainerLayout{"JracChok.dat", 906, kTrainerFields};
constexpr RecordLayout kOldOldJockeyLayout{"JRA#KISI.DAT", 1065, kOldOldJockeyFields, '\0'};
constexpr RecordLayout kOldOldTrainerLayout{"JRA#CHOK.DAT", 811, kOldOldTrainerFields, '\0'};
