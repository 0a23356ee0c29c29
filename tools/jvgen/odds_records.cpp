/*
 * Turns a Market into fixed-width odds records (type "O" plus the kind digit) and vote records
 * (H1, H6) through RecordBuilder. Every record starts with PutHeader and PutRaceKey, then one or
 * more bet tables. PutTable walks the repeated fields of a table and fills each slot from the
 * BetEntry at the same index. TableFields carries the field handles of one table, built by
 * OddsFields for odds records or VoteFields for vote records. Combination labels come from
 * callbacks that map a table index to text, so each entry vector must be in the same order as the
 * combination table its callback reads.
 */
#include "odds_records.h"

#include "jv_fields.h"
#include "record_builder.h"

#include "util/fixed_width.h"

namespace {

// Writes one bet table into the repeated fields "group(n) combo", "group(n) odds"…; absent
// entries stay blank, scratched ones show dashes or asterisks.
struct TableFields {
  // Handles of the repeated subfields; only those whose flag below is set are written.
  RepeatedField combo, odds, high, popularity, votes;
  // Odds tables have no votes column, vote tables no odds column, and only place and wide tables
  // have a high column.
  bool hasHigh = false, hasVotes = false, hasOdds = true;
};

// Called only for scratched entries: Withdrawn fills the field with '*', anything else with '-',
// e.g. a withdrawn entry in a four-wide field gives "****".
std::string Marks(BetState state, int len) {
  return std::string(static_cast<std::size_t>(len), state == BetState::Withdrawn ? '*' : '-');
}

template <class Entries, class ComboOf>
void PutTable(RecordBuilder& r, const TableFields& f, const Entries& entries, ComboOf comboOf) {
  // The slot count comes from the field definition, not from `entries`, so a shorter table still
  // fills every slot of the record.
  for (int n = 1; n <= f.combo.count; ++n) {
    std::size_t i = static_cast<std::size_t>(n - 1);
    static const BetEntry absent;
    // Slots past the end of `entries` read a static Absent entry and are blanked like unsold
    // combinations.
    const BetEntry& entry = i < entries.size() ? entries[i] : absent;
    if (entry.state == BetState::Absent) {
      r.blank(f.combo, n);
      if (f.hasOdds) r.blank(f.odds, n);
      if (f.hasHigh) r.blank(f.high, n);
      if (f.hasVotes) r.blank(f.votes, n);
      r.blank(f.popularity, n);
      continue;
    }
    r.raw(f.combo, n, comboOf(i));
    // A scratched combination keeps its label and a zero vote count, while odds, high and
    // popularity show the marks.
    if (entry.state == BetState::Scratched || entry.state == BetState::Withdrawn) {
      if (f.hasOdds) r.raw(f.odds, n, Marks(entry.state, f.odds.len));
      if (f.hasHigh) r.raw(f.high, n, Marks(entry.state, f.high.len));
      if (f.hasVotes) r.num(f.votes, n, 0);
      r.raw(f.popularity, n, Marks(entry.state, f.popularity.len));
      continue;
    }
    // Sold entries are written as plain numbers; odds and high stay in tenths as the Market holds
    // them.
    if (f.hasOdds) r.num(f.odds, n, entry.odds);
    if (f.hasHigh) r.num(f.high, n, entry.high);
    if (f.hasVotes) r.num(f.votes, n, entry.votes);
    r.num(f.popularity, n, entry.popularity);
  }
}

// Builds an odds table without votes; the high column exists only when a name for it is passed.
TableFields OddsFields(const RecordBuilder& r, const char* group, const char* combo, const char* odds,
                       const char* high = nullptr) {
  TableFields f;
  f.combo = r.repeated(group, combo);
  f.odds = r.repeated(group, odds);
  if (high) {
    f.high = r.repeated(group, high);
    f.hasHigh = true;
  }
  f.popularity = r.repeated(group, "人気順");
  return f;
}

// Builds a vote table with no odds column; its popularity subfield has a different name from the
// odds tables'.
TableFields VoteFields(const RecordBuilder& r, const char* group, const char* combo) {
  TableFields f;
  f.combo = r.repeated(group, combo);
  f.votes = r.repeated(group, "票数");
  f.popularity = r.repeated(group, "人気");
  f.hasVotes = true;
  f.hasOdds = false;
  return f;
}

// Turns a table index into a two-digit horse number, e.g. index 4 gives horse 5 and "05".
std::string Two(int n) { return ZeroPadded(static_cast<unsigned long long>(n), 2); }

template <std::size_t N>
std::string ComboAt(const std::vector<std::array<int, N>>& table, std::size_t i) {
  return ComboText(table[i].data(), static_cast<int>(N));
}

// Joins the two bracket numbers of the pair without padding, so brackets 3 and 5 give "35".
std::string BracketCombo(std::size_t i) {
  return std::to_string(BracketPairs()[i][0]) + std::to_string(BracketPairs()[i][1]);
}

// Starts from `width` zeros and sets position number-1 to '1' for each entrant with abnormality 1;
// horse 5 in an 18-wide string sets the fifth character. Horse numbers must lie between 1 and
// `width`.
std::string RefundFlags(const World& world, const Race& race, int width) {
  std::string flags(static_cast<std::size_t>(width), '0');
  for (int e : race.field) {
    const Entrant& entrant = EntrantAt(world, e);
    if (entrant.abnormality == 1) flags[static_cast<std::size_t>(entrant.number - 1)] = '1';
  }
  return flags;
}

void PutOddsHeader(RecordBuilder& r, const Race& race, const Market& m, const OddsMoment& moment) {
  PutHeader(r, moment.dataKind, moment.madeDay);
  PutRaceKey(r, race);
  r.raw("発表月日時分", AnnouncedAt(moment.announcedDay, moment.announcedTime));
  r.num("登録頭数", m.registered);
  // The starters count is shown only for data kinds '3' to '5'; other kinds write 0.
  bool closed = moment.dataKind >= '3' && moment.dataKind <= '5';
  r.num("出走頭数", closed ? m.starters : 0);
}

}  // namespace

// Kind 1 carries win, place and bracket together; kinds 2 to 5 each carry one table, and any other
// value writes the trifecta.
std::string OddsRecord(int kind, const Race& race, const Market& m, const OddsMoment& moment) {
  std::string type = "O";
  type += static_cast<char>('0' + kind);
  RecordBuilder r(type);
  PutOddsHeader(r, race, m, moment);
  switch (kind) {
    case 1: {
      // "7" marks a bet type as sold and "0" as not sold; only the bracket flag varies.
      r.raw("発売フラグ 単勝", "7").raw("発売フラグ 複勝", "7").raw("発売フラグ 枠連", m.bracketSold ? "7" : "0");
      r.num("複勝着払キー", m.placesPaid);
      // Win and place arrays are indexed by horse number with slot 0 unused, so the copy starts at
      // begin()+1 to make table index i mean horse i+1.
      PutTable(r, OddsFields(r, "単勝オッズ", "馬番", "オッズ"), std::vector<BetEntry>(m.win.begin() + 1, m.win.end()),
               [](std::size_t i) { return Two(static_cast<int>(i + 1)); });
      PutTable(r, OddsFields(r, "複勝オッズ", "馬番", "最低オッズ", "最高オッズ"),
               std::vector<BetEntry>(m.place.begin() + 1, m.place.end()),
               [](std::size_t i) { return Two(static_cast<int>(i + 1)); });
      PutTable(r, OddsFields(r, "枠連オッズ", "組番", "オッズ"), m.bracket, BracketCombo);
      r.num("単勝票数合計", m.totals[0]).num("複勝票数合計", m.totals[1]).num("枠連票数合計", m.totals[2]);
      break;
    }
    case 2:
      r.raw("発売フラグ 馬連", "7");
      PutTable(r, OddsFields(r, "馬連オッズ", "組番", "オッズ"), m.quinella, [](std::size_t i) { return ComboAt(UnorderedPairs(), i); });
      r.num("馬連票数合計", m.totals[3]);
      break;
    case 3:
      r.raw("発売フラグ ワイド", "7");
      PutTable(r, OddsFields(r, "ワイドオッズ", "組番", "最低オッズ", "最高オッズ"), m.wide,
               [](std::size_t i) { return ComboAt(UnorderedPairs(), i); });
      r.num("ワイド票数合計", m.totals[4]);
      break;
    case 4:
      r.raw("発売フラグ 馬単", "7");
      PutTable(r, OddsFields(r, "馬単オッズ", "組番", "オッズ"), m.exacta, [](std::size_t i) { return ComboAt(OrderedPairs(), i); });
      r.num("馬単票数合計", m.totals[5]);
      break;
    case 5:
      r.raw("発売フラグ 3連複", "7");
      PutTable(r, OddsFields(r, "3連複オッズ", "組番", "オッズ"), m.trio, [](std::size_t i) { return ComboAt(UnorderedTriples(), i); });
      r.num("3連複票数合計", m.totals[6]);
      break;
    default:
      r.raw("発売フラグ 3連単", "7");
      PutTable(r, OddsFields(r, "3連単オッズ", "組番", "オッズ"), m.trifecta, [](std::size_t i) { return ComboAt(OrderedTriples(), i); });
      r.num("3連単票数合計", m.trifectaTotal);
      break;
  }
  return r.record();
}

// Vote counts for the seven bet types other than the trifecta, which goes in H6.
std::string H1Record(const World& world, const Race& race, const Market& m, char dataKind, int madeDay) {
  RecordBuilder r("H1");
  PutHeader(r, dataKind, madeDay);
  PutRaceKey(r, race);
  r.num("登録頭数", m.registered);
  r.num("出走頭数", m.starters);
  // Sales flags 1 to 7 follow the order of Market::totals, so flag 3 is the bracket and reads "0"
  // when the bracket is not sold.
  for (int n = 1; n <= 7; ++n) r.raw("発売フラグ", n, "", n == 3 && !m.bracketSold ? "0" : "7");
  r.num("複勝着払キー", m.placesPaid);
  r.raw("返還馬番情報(馬番01～28)", RefundFlags(world, race, 28));
  r.raw("返還枠番情報(枠番1～8)", std::string(8, '0'));
  r.raw("返還同枠情報(枠番1～8)", std::string(8, '0'));
  auto number = [](std::size_t i) { return Two(static_cast<int>(i + 1)); };
  PutTable(r, VoteFields(r, "単勝票数", "馬番"), std::vector<BetEntry>(m.win.begin() + 1, m.win.end()), number);
  PutTable(r, VoteFields(r, "複勝票数", "馬番"), std::vector<BetEntry>(m.place.begin() + 1, m.place.end()), number);
  PutTable(r, VoteFields(r, "枠連票数", "馬番"), m.bracket, BracketCombo);
  PutTable(r, VoteFields(r, "馬連票数", "組番"), m.quinella, [](std::size_t i) { return ComboAt(UnorderedPairs(), i); });
  PutTable(r, VoteFields(r, "ワイド票数", "組番"), m.wide, [](std::size_t i) { return ComboAt(UnorderedPairs(), i); });
  PutTable(r, VoteFields(r, "馬単票数", "組番"), m.exacta, [](std::size_t i) { return ComboAt(OrderedPairs(), i); });
  PutTable(r, VoteFields(r, "3連複票数", "組番"), m.trio, [](std::size_t i) { return ComboAt(UnorderedTriples(), i); });
  // Totals 1 to 7 take Market::totals in its order (win, place, bracket, quinella, wide, exacta,
  // trio); totals 8 to 14 are always zero.
  for (int n = 1; n <= 7; ++n) r.num("票数合計", n, "", m.totals[n - 1]);
  for (int n = 8; n <= 14; ++n) r.num("票数合計", n, "", 0);
  return r.record();
}

// Trifecta votes, whose refund flags cover 18 horse numbers rather than the 28 of H1.
std::string H6Record(const World& world, const Race& race, const Market& m, char dataKind, int madeDay) {
  RecordBuilder r("H6");
  PutHeader(r, dataKind, madeDay);
  PutRaceKey(r, race);
  r.num("登録頭数", m.registered);
  r.num("出走頭数", m.starters);
  r.raw("発売フラグ", "7");
  r.raw("返還馬番情報(馬番01～18)", RefundFlags(world, race, 18));
  PutTable(r, VoteFields(r, "3連単票数", "組番"), m.trifecta, [](std::size_t i) { return ComboAt(OrderedTriples(), i); });
  r.num("票数合計", 1, "", m.trifectaTotal);
  r.num("票数合計", 2, "", 0);
  return r.record();
}
