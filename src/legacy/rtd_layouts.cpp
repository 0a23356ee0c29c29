#include "legacy/rtd_layouts.h"

#include "util/code_converters.h"
#include "util/fixed_width.h"
#include "util/integer_text.h"

#include <algorithm>

namespace {

constexpr int H = kRoleHead;
constexpr int O1 = kRoleO1;
constexpr int O2 = kRoleO2;
constexpr int O3 = kRoleO3;
constexpr int O4 = kRoleO4;
constexpr int O5 = kRoleO5;

// The header parts see the head record through a window of its first bytes, which reaches the
// win odds the starters rule reads.
constexpr int kHeadWindow = 190;
// Win odds: an entry of 8 bytes per horse, the first 18 horses looked at for scratches.
constexpr int kWinEntryBytes = 8;
constexpr int kWinHorses = 18;
// From the second character of horse 1's odds to that of horse 18's.
constexpr int kWinSpan = (kWinHorses - 1) * kWinEntryBytes + 1;

// Offsets 0 to 15 of every file: the race.
constexpr LayoutField kRaceFields[] = {
    Copy(1, 4, H, 12),   // year
    Copy(5, 4, H, 16),   // month and day
    Copy(9, 2, H, 20),   // course
    Copy(11, 2, H, 22),  // meeting
    Copy(13, 2, H, 24),  // day of meeting
    Copy(15, 2, H, 26),  // race number
};
constexpr RecordLayout kRacePart{"rtd race", 16, kRaceFields};

// Offsets 20 to 34 of the odds files: when the odds were announced, and their state.
constexpr LayoutField kAnnouncementFields[] = {
    Copy(1, 4, H, 12),   // the race's year, as the year of the announcement
    Copy(5, 2, H, 28),   // month
    Copy(7, 2, H, 30),   // day
    Copy(9, 2, H, 32),   // hour
    Copy(11, 2, H, 34),  // minute
    Fill(13, 2, "0"),
    Rule(15, 1, RuleOddsState, {H, 3, 1}),
};
constexpr RecordLayout kAnnouncementPart{"rtd announcement", 15, kAnnouncementFields};

constexpr LayoutField kWinFields[] = {Copy(1, 4, O1, 1)};
constexpr RecordLayout kWinSlot{"rtd win", 4, kWinFields};

constexpr LayoutField kPlaceFields[] = {
    Rule(1, 3, RuleNarrowOdds, {O1, 1, 4}),  // lowest odds
    Rule(4, 3, RuleNarrowOdds, {O1, 5, 4}),  // highest odds
};
constexpr RecordLayout kPlaceSlot{"rtd place", 6, kPlaceFields};

constexpr LayoutField kBracketFields[] = {Rule(1, 4, RuleNarrowOdds, {O1, 1, 5})};
constexpr RecordLayout kBracketSlot{"rtd bracket quinella", 4, kBracketFields};

// Offsets 0 to 34 of the odds and the win-and-place files.
constexpr LayoutField kOddsHeadFields[] = {
    SteppedSlots(1, "race", 1, kRacePart, H, 1, kHeadWindow),
    Copy(17, 2, H, 36),  // registered horses
    Rule(19, 2, RuleStarters, {H, 38, 2}, {H, 36, 2}, {H, 47, kWinSpan}),
    SteppedSlots(21, "announcement", 1, kAnnouncementPart, H, 1, kHeadWindow),
};
constexpr RecordLayout kOddsHead{"rtd odds header", 35, kOddsHeadFields};

// The win, place and bracket quinella odds of an O1 record, in both files made from it.
constexpr LayoutField kWinPlaceBracketFields[] = {
    SteppedSlots(1, "win", kWinHorses, kWinSlot, O1, 46, kWinEntryBytes),
    SteppedSlots(73, "place", 18, kPlaceSlot, O1, 270, 12),
    SteppedSlots(181, "bracket quinella", 36, kBracketSlot, O1, 606, 9),
};

constexpr LayoutField kQuinellaFields[] = {Rule(1, 5, RuleNarrowOdds, {O2, 1, 6})};

constexpr LayoutField kWideFields[] = {
    Copy(1, 5, O3, 1),  // lowest odds
    Copy(6, 5, O3, 6),  // highest odds
};

constexpr LayoutField kExactaFields[] = {Rule(1, 5, RuleNarrowOdds, {O4, 1, 6})};

constexpr LayoutField kTrioFields[] = {Rule(1, 5, RuleNarrowOdds, {O5, 1, 6})};

}  // namespace

constexpr RecordLayout kO1OddsPart{"win, place and bracket quinella odds", 324,
                                   kWinPlaceBracketFields};
constexpr RecordLayout kQuinellaOddsSlot{"quinella odds", 5, kQuinellaFields};
constexpr RecordLayout kWideOddsSlot{"wide odds", 10, kWideFields};
constexpr RecordLayout kExactaOddsSlot{"exacta odds", 5, kExactaFields};
constexpr RecordLayout kTrioOddsSlot{"trio odds", 5, kTrioFields};

namespace {

constexpr LayoutField kOddsFields[] = {
    SteppedSlots(1, "header", 1, kOddsHead, H, 1, kHeadWindow),
    Copy(36, 11, O1, 928),        // win votes
    Copy(47, 11, O1, 939),        // place votes
    Copy(58, 11, O1, 950),        // bracket quinella votes
    Copy(69, 11, O2, 2030, "0"),  // quinella votes
    Copy(80, 11, O3, 2642, "0"),  // wide votes
    Copy(91, 11, O4, 4019, "0"),  // exacta votes
    Copy(102, 11, O5, 12281, "0"),  // trio votes
    SteppedSlots(113, "odds of O1", 1, kO1OddsPart, O1, 1, kO1Window),
    SteppedSlots(437, "quinella", 153, kQuinellaOddsSlot, O2, 45, 13),
    SteppedSlots(1202, "wide", 153, kWideOddsSlot, O3, 45, 17),
    SteppedSlots(2732, "exacta", 306, kExactaOddsSlot, O4, 45, 13),
    SteppedSlots(4262, "trio", 816, kTrioOddsSlot, O5, 47, 15),
    LineEnd(8342),
};

constexpr LayoutField kWinPlaceFields[] = {
    SteppedSlots(1, "header", 1, kOddsHead, H, 1, kHeadWindow),
    Copy(36, 11, O1, 928),  // win votes
    Copy(47, 11, O1, 939),  // place votes
    Copy(58, 11, O1, 950),  // bracket quinella votes
    SteppedSlots(69, "odds of O1", 1, kO1OddsPart, O1, 1, kO1Window),
    LineEnd(393),
};

constexpr LayoutField kQuinellaFileFields[] = {
    SteppedSlots(1, "race", 1, kRacePart, H, 1, kHeadWindow),
    Copy(17, 2, H, 36),  // registered horses
    Copy(19, 2, H, 38),  // starters, as they stand
    SteppedSlots(21, "announcement", 1, kAnnouncementPart, H, 1, kHeadWindow),
    Copy(36, 11, O2, 2030),  // quinella votes
    SteppedSlots(47, "quinella", 153, kQuinellaOddsSlot, O2, 45, 13),
    LineEnd(812),
};

// A payout: the combination, then the last 8 of the 9 payout digits (the popularity after them
// is dropped).
constexpr LayoutField kPayout2Fields[] = {Copy(1, 2, H, 1), Copy(3, 8, H, 4)};
constexpr RecordLayout kPayout2Slot{"rtd payout of a number", 10, kPayout2Fields};
constexpr LayoutField kPayout4Fields[] = {Copy(1, 4, H, 1), Copy(5, 8, H, 6)};
constexpr RecordLayout kPayout4Slot{"rtd payout of a pair", 12, kPayout4Fields};
constexpr LayoutField kPayout6Fields[] = {Copy(1, 6, H, 1), Copy(7, 8, H, 8)};
constexpr RecordLayout kPayout6Slot{"rtd payout of a triple", 14, kPayout6Fields};

constexpr LayoutField kPayoutFields[] = {
    SteppedSlots(1, "race", 1, kRacePart, H, 1, kHeadWindow),
    Copy(17, 2, H, 28),  // registered horses
    SteppedSlots(19, "win", 3, kPayout2Slot, H, 103, 13),
    SteppedSlots(49, "place", 5, kPayout2Slot, H, 142, 13),
    SteppedSlots(99, "bracket quinella", 3, kPayout2Slot, H, 207, 13),
    SteppedSlots(129, "quinella", 3, kPayout4Slot, H, 246, 16),
    SteppedSlots(165, "wide", 7, kPayout4Slot, H, 294, 16),
    Fill(249, 36, "0"),  // reserved: three pairs of "0000" and "00000000"
    SteppedSlots(285, "exacta", 6, kPayout4Slot, H, 454, 16),
    SteppedSlots(357, "trio", 3, kPayout6Slot, H, 550, 18),
    Copy(399, 18, H, 59),  // refunded horse numbers 1 to 18
    Copy(417, 8, H, 87),   // refunded brackets
    Copy(425, 8, H, 95),   // refunded same-bracket pairs
    LineEnd(433),
};

}  // namespace

constexpr RecordLayout kRtdOddsLayout{"oo*.rtd", 8343, kOddsFields};
constexpr RecordLayout kRtdWinPlaceLayout{"z1*.rtd", 394, kWinPlaceFields};
constexpr RecordLayout kRtdQuinellaLayout{"z3*.rtd", 813, kQuinellaFileFields};
constexpr RecordLayout kRtdPayoutLayout{"pp*.rtd", 434, kPayoutFields};

std::string RtdRecordFileName(std::string_view prefix, std::string_view record) {
  std::string_view year = CutField(record, 12, 4);
  std::string_view course = CutField(record, 20, 2);
  std::string_view meeting = CutField(record, 22, 2);
  std::string_view day = CutField(record, 24, 2);
  std::string_view race = CutField(record, 26, 2);
  if (!IsDigits(year, 4) || !IsDigits(course, 2) || !IsDigits(meeting, 2) ||
      !IsDigits(day, 2) || !IsDigits(race, 2)) {
    return {};
  }
  std::string name = RtdFileName(prefix, year, course, race, day, meeting);
  // A race outside 1 to 12 leaves its character out.
  constexpr std::size_t kNamed = 6 + std::string_view(".rtd").size();
  return name.size() == prefix.size() + kNamed ? name : std::string();
}

std::string RuleNarrowOdds(const RuleInput& in) {
  long long limit = 1;
  for (int i = 0; i < in.width; ++i) limit *= 10;
  if (ParseInteger(in.part[0]).value_or(0) >= limit) return std::string(in.width, '9');
  return std::string(CutField(in.part[0], 2, in.width));
}

std::string RuleStarters(const RuleInput& in) {
  if (in.part[0] != "00") return std::string(in.part[0]);
  int scratched = 0;
  for (int horse = 0; horse < kWinHorses; ++horse) {
    std::string_view mark = CutField(in.part[2], 1 + horse * kWinEntryBytes, 1);
    if (mark == "-" || mark == "*") ++scratched;
  }
  int registered = ParseInteger(in.part[1]).value_or(0);
  return ZeroPadded(static_cast<unsigned>(std::max(0, registered - scratched)), 2);
}

std::string RuleOddsState(const RuleInput& in) {
  if (in.part[0] == "1") return "0";
  if (in.part[0] == "2") return "1";
  if (in.part[0] == "3" || in.part[0] == "4" || in.part[0] == "5") return "2";
  return "9";
}
