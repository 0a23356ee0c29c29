/*
 * Builds the JV-Data records of one hand-made race and the ".rtd" bytes expected from them.
 * RaceRecord sets the key fields that every record shares, and OddsOf adds the announcement and
 * starters of an odds record. PutOdds fills each table entry by entry from a number pattern, and a
 * per-entry override replaces the pattern wherever it returns non-empty text. The Expected
 * functions rebuild the same patterns at the narrower widths of the old layout, so a pattern
 * changed in an Rtd function has to be changed in its Expected twin as well.
 */
#include "rtd_race.h"

#include "record_builder.h"

#include <cstdio>

namespace {

// Horse numbers above this come out blank in the win and place tables, so of the 18 entries,
// horses 17 and 18 are blank.
constexpr int kRegistered = 16;
constexpr int kBeforeSales = 3;  // scratched before the sales opened: dashes
constexpr int kAfterSales = 7;   // scratched after: asterisks

// `value` in `width` digits with leading zeros.
std::string Digits(int value, int width) {
  char text[16];
  // The `*` takes the width from the argument, so Digits(74, 4) gives "0074"; a value with more
  // digits than `width` is not cut, so Digits(12345, 4) gives "12345".
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

std::string Rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// The marks of a scratched horse's entries, or nothing.
char ScratchMark(int horse) {
  if (horse == kBeforeSales) return '-';
  if (horse == kAfterSales) return '*';
  // An unscratched horse gets the zero char, which the `if` in HorseEntry reads as false.
  return 0;
}

// A record of the race: its data kind and key.
RecordBuilder RaceRecord(const char* type, const std::string& dataKind, const std::string& race) {
  RecordBuilder r(type);
  // Only the data kind and the race number vary between records; 登録頭数 16 is what the starters fall
  // back on, less the two scratches.
  r.raw("データ区分", dataKind)
      .raw("データ作成年月日", kRtdDate)
      .raw("開催年", "2023")
      .raw("開催月日", "0611")
      .raw("競馬場コード", kRtdCourse)
      .raw("開催回[第N回]", "02")
      .raw("開催日目[N日目]", "03")
      .raw("レース番号", race)
      .num("登録頭数", kRegistered);
  return r;
}

RecordBuilder OddsOf(const char* type, const std::string& dataKind, const std::string& starters,
                     const std::string& announced) {
  RecordBuilder r = RaceRecord(type, dataKind, kRtdRace);
  r.raw("発表月日時分", announced).raw("出走頭数", starters);
  return r;
}

// Odds of the entries of a table: entry i reads `normal(i)` unless `special` names it.
template <class Normal, class Special>
void PutOdds(RecordBuilder& r, const char* group, const char* sub, Normal normal,
             Special special) {
  // `field.count` is the number of entries the builder gives this table, and the loop fills each
  // of them once, counting from 1.
  RepeatedField field = r.repeated(group, sub);
  for (int i = 1; i <= field.count; ++i) {
    // Empty text hands the entry to the pattern; any other text, whether a mark or a special
    // value, is written as it stands.
    std::string text = special(i);
    r.raw(field, i, text.empty() ? normal(i) : text);
  }
}

// Win and place entries of horse i: its scratch mark, blanks beyond the registered horses.
std::string HorseEntry(int horse, int width) {
  // The mark is checked first, so horse 3 reads "----" and horse 7 reads "****" at width 4.
  if (char mark = ScratchMark(horse)) return Rep(mark, width);
  if (horse > kRegistered) return Rep(' ', width);
  return "";
}

}  // namespace

std::string RtdO1(const std::string& dataKind, const std::string& starters,
                  const std::string& announced) {
  RecordBuilder r = OddsOf("O1", dataKind, starters, announced);
  // Horse i's win odds are i × 37 in four digits, so horse 2 gets "0074".
  PutOdds(r, "単勝オッズ", "オッズ", [](int i) { return Digits(i * 37, 4); },
          [](int i) { return HorseEntry(i, 4); });
  // Horse 1's place odds "1234" and "0987" test the narrowing to three digits: the first becomes
  // "999" and the second "987".
  PutOdds(r, "複勝オッズ", "最低オッズ", [](int i) { return Digits(i * 13, 4); },
          [](int i) { return i == 1 ? "1234" : HorseEntry(i, 4); });
  PutOdds(r, "複勝オッズ", "最高オッズ", [](int i) { return Digits(i * 29, 4); },
          [](int i) { return i == 1 ? "0987" : HorseEntry(i, 4); });
  // Entries 1 to 3 hold a value that narrows to nines and the two marks; the others follow i ×
  // 101, so entry 4 is "00404".
  PutOdds(r, "枠連オッズ", "オッズ", [](int i) { return Digits(i * 101, 5); }, [](int i) {
    switch (i) {
      case 1: return std::string("12345");
      case 2: return Rep('-', 5);
      case 3: return Rep('*', 5);
      default: return std::string();
    }
  });
  r.raw("単勝票数合計", "00000123456").raw("複勝票数合計", "00000234567");
  r.raw("枠連票数合計", "00000345678");
  return r.record();
}

std::string RtdO2(const std::string& dataKind, const std::string& starters,
                  const std::string& announced) {
  RecordBuilder r = OddsOf("O2", dataKind, starters, announced);
  // Entry 4, "010000", narrows to "10000" by its leading zero, while entry 1 narrows to nines.
  PutOdds(r, "馬連オッズ", "オッズ", [](int i) { return Digits(i * 7, 6); }, [](int i) {
    switch (i) {
      case 1: return std::string("123456");
      case 2: return Rep('-', 6);
      case 3: return Rep('*', 6);
      case 4: return std::string("010000");
      default: return std::string();
    }
  });
  r.raw("馬連票数合計", kRtdQuinellaVotes);
  return r.record();
}

std::string RtdO3(const std::string& dataKind) {
  RecordBuilder r = OddsOf("O3", dataKind, "00", "06111530");
  // Only the first wide entry is overridden, in both its lowest and its highest odds, so the
  // expected table opens with ten dashes.
  auto dashes = [](int i) { return i == 1 ? Rep('-', 5) : std::string(); };
  PutOdds(r, "ワイドオッズ", "最低オッズ", [](int i) { return Digits(i, 5); }, dashes);
  PutOdds(r, "ワイドオッズ", "最高オッズ", [](int i) { return Digits(i + 500, 5); }, dashes);
  r.raw("ワイド票数合計", kRtdWideVotes);
  return r.record();
}

std::string RtdO4(const std::string& dataKind) {
  RecordBuilder r = OddsOf("O4", dataKind, "00", "06111530");
  // Only entry 306, the last one of the table, leaves the pattern.
  PutOdds(r, "馬単オッズ", "オッズ", [](int i) { return Digits(i * 3, 6); },
          [](int i) { return i == 306 ? "100000" : ""; });
  r.raw("馬単票数合計", kRtdExactaVotes);
  return r.record();
}

std::string RtdO5(const std::string& dataKind) {
  RecordBuilder r = OddsOf("O5", dataKind, "00", "06111530");
  PutOdds(r, "3連複オッズ", "オッズ", [](int i) { return Digits(i, 6); },
          [](int i) { return i == 816 ? "654321" : ""; });
  r.raw("3連複票数合計", kRtdTrioVotes);
  return r.record();
}

std::string RtdHr(const std::string& dataKind, const std::string& race,
                  const std::string& winPayout) {
  RecordBuilder r = RaceRecord("HR", dataKind, race);
  // The 1s in the third and seventh of the 28 places flag horses 3 and 7, the scratched ones.
  r.num("出走頭数", 14)
      .raw("返還馬番情報(馬番01～28)", "0010001000000000000000000000")
      .raw("返還枠番情報(枠番1～8)", "00000000")
      .raw("返還同枠情報(枠番1～8)", "00000000");
  // The win payout has nine digits here but eight in the ".rtd" record, so "000000450" becomes
  // "00000450".
  r.raw("単勝払戻", 1, "馬番", "05").raw("単勝払戻", 1, "払戻金", winPayout);
  r.raw("複勝払戻", 1, "馬番", "05").raw("複勝払戻", 1, "払戻金", "000000150");
  r.raw("複勝払戻", 2, "馬番", "12").raw("複勝払戻", 2, "払戻金", "000000320");
  r.raw("複勝払戻", 3, "馬番", "01").raw("複勝払戻", 3, "払戻金", "000001230");
  r.raw("枠連払戻", 1, "馬番", "36").raw("枠連払戻", 1, "払戻金", "000001890");
  r.raw("馬連払戻", 1, "組番", "0512").raw("馬連払戻", 1, "払戻金", "000003560");
  r.raw("ワイド払戻", 1, "組番", "0512").raw("ワイド払戻", 1, "払戻金", "000001200");
  r.raw("ワイド払戻", 2, "組番", "0105").raw("ワイド払戻", 2, "払戻金", "000002340");
  r.raw("ワイド払戻", 3, "組番", "0112").raw("ワイド払戻", 3, "払戻金", "000005670");
  r.raw("馬単払戻", 1, "組番", "0512").raw("馬単払戻", 1, "払戻金", "000007890");
  r.raw("3連複払戻", 1, "組番", "010512").raw("3連複払戻", 1, "払戻金", "123456780");
  r.raw("3連単払戻", 1, "組番", "051201").raw("3連単払戻", 1, "払戻金", "000456780");
  return r.record();
}

std::string ExpectedRtdHeader(const std::string& starters, const std::string& state,
                              const std::string& announced) {
  // Gives 35 bytes: 18 of race key and 登録頭数, 2 of starters, the year, the eight characters of
  // `announced`, "00" and the one-character state.
  return "2023" "0611" "05" "02" "03" "11" "16" + starters + "2023" + announced + "00" + state;
}

std::string ExpectedRtdWinPlaceTotals() { return "00000123456" "00000234567" "00000345678"; }

std::string ExpectedRtdWin() {
  std::string r;
  for (int i = 1; i <= 18; ++i) {
    std::string entry = HorseEntry(i, 4);
    r += entry.empty() ? Digits(i * 37, 4) : entry;
  }
  return r;
}

std::string ExpectedRtdPlace() {
  // Horse 2 gets "026" + "058"; the scratched and blank horses get their four-character source cut
  // to three, repeated for the lowest and highest odds.
  std::string r = "999" "987";
  for (int i = 2; i <= 18; ++i) {
    std::string entry = HorseEntry(i, 3);
    r += entry.empty() ? Digits(i * 13, 3) + Digits(i * 29, 3) : entry + entry;
  }
  return r;
}

std::string ExpectedRtdBracket() {
  std::string r = "9999" "----" "****";
  // 36 × 101 = 3636 still fits in four digits, so each narrowed entry only loses its leading zero.
  for (int i = 4; i <= 36; ++i) r += Digits(i * 101, 4);
  return r;
}

std::string ExpectedRtdQuinella() {
  std::string r = "99999" "-----" "*****" "10000";
  // 153 × 7 = 1071, so no pattern entry is narrowed to nines.
  for (int i = 5; i <= 153; ++i) r += Digits(i * 7, 5);
  return r;
}

std::string ExpectedRtdWide() {
  std::string r = Rep('-', 10);
  // Each entry is the lowest and then the highest odds, so entry 2 gives "00002" followed by
  // "00502".
  for (int i = 2; i <= 153; ++i) r += Digits(i, 5) + Digits(i + 500, 5);
  return r;
}

std::string ExpectedRtdExacta() {
  std::string r;
  for (int i = 1; i <= 305; ++i) r += Digits(i * 3, 5);
  return r + "99999";
}

std::string ExpectedRtdTrio() {
  std::string r;
  for (int i = 1; i <= 815; ++i) r += Digits(i, 5);
  return r + "99999";
}

std::string ExpectedRtdPayout(const std::string& race, const std::string& winPayout) {
  // An empty payout slot: none2 has a two-digit horse or bracket number, and none4 has a
  // four-digit pair number, each followed by eight zeros of amount.
  const std::string none2 = "00" "00000000";
  const std::string none4 = "0000" "00000000";
  std::string r = "2023" "0611" "05" "02" "03" + race + "16";
  r += "05" + winPayout + none2 + none2;
  r += "05" "00000150" "12" "00000320" "01" "00001230" + none2 + none2;
  r += "36" "00001890" + none2 + none2;
  r += "0512" "00003560" + none4 + none4;
  r += "0512" "00001200" "0105" "00002340" "0112" "00005670" + none4 + none4 + none4 + none4;
  r += none4 + none4 + none4;  // reserved
  r += "0512" "00007890" + none4 + none4 + none4 + none4 + none4;
  // Trio numbers keep all six digits, but "123456780" loses its leading digit to fit into eight.
  r += "010512" "23456780" "000000" "00000000" "000000" "00000000";
  // The first 18 of the 28 horse refund flags come first, then the bracket and same-bracket flags.
  r += "001000100000000000" "00000000" "00000000";
  return r;
}
