// The results, vote counts and odds of a race date, byte for byte: hand-built JV-Data records
// in, and the expected records spelled out field by field from the layouts of the old and
// old-old files.

#include "card_week.h"
#include "legacy/results_writer.h"
#include "legacy_fixture.h"
#include "record_builder.h"
#include "support/lha_reader.h"
#include "util/file_io.h"
#include "util/result_codes.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The first race date of the week; the output file names end in it, as in JracSei1_20260613.dat.
constexpr const char* kDay1 = "20260613";
constexpr const char* kDay2 = "20260614";
// The 16-byte race key that RaceKeyed cuts apart: year 2026, month-day 0613, course 05, meeting
// 03, day 04, race number 11.
constexpr const char* kKey1 = "2026061305030411";  // race 1: Tokyo, 14 registered
// Nine NUL bytes. Every use passes the length 9 explicitly, because a plain C-string read would
// stop at the first NUL and see an empty text.
constexpr const char* kNul9 = "\0\0\0\0\0\0\0\0\0";

// Left-pads with zeros, so Num(35, 4) gives "0035". The width must be at least the digit count,
// because the subtraction is done in an unsigned size.
std::string Num(long long value, int width) {
  std::string digits = std::to_string(value);
  return std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
}

// Pads the converted text up to `bytes` with Fw units, one unit per two missing bytes. For
// example, a 10-byte name padded to 36 bytes gets Fw(13); an odd shortfall loses its last byte to
// the integer division.
std::string FwPad(const std::string& utf8, int bytes) {
  std::string text = Sj(utf8);
  return text + Fw((bytes - static_cast<int>(text.size())) / 2);
}

std::string Nul(int n) { return std::string(static_cast<std::size_t>(n), '\0'); }

// Starts a record of the given type and data kind, and spreads the 16-byte key over the six key
// fields in order: 4 + 4 + 2 + 2 + 2 + 2 bytes.
RecordBuilder RaceKeyed(const std::string& type, const std::string& kind, const std::string& key) {
  RecordBuilder r(type);
  r.raw("データ区分", kind)
      .raw("開催年", key.substr(0, 4))
      .raw("開催月日", key.substr(4, 4))
      .raw("競馬場コード", key.substr(8, 2))
      .raw("開催回[第N回]", key.substr(10, 2))
      .raw("開催日目[N日目]", key.substr(12, 2))
      .raw("レース番号", key.substr(14, 2));
  return r;
}

// Race 1: Tokyo, turf, with a course record, 14 registered.
std::string Race1(const std::string& name = "東京優駿") {
  // Kind "7" on each RA and SE record here. The values below reappear in ExpectedResults1 and
  // ExpectedOldOldResults1, where they are traced byte for byte.
  RecordBuilder r = RaceKeyed("RA", "7", kKey1);
  r.raw("曜日コード", "6")
      .text("競走名本題", Sj(name))
      .text("競走名略称3文字", Sj("ダービ"))
      .raw("重賞回次[第N回]", "093")
      .raw("グレードコード", "A")
      .raw("競走種別コード", "14")
      .raw("競走記号コード", "A01")
      .raw("重量種別コード", "3")
      .raw("競走条件コード 3歳条件", "010")
      .raw("競走条件コード 最若年条件", "010")
      .raw("距離", "2400")
      .raw("トラックコード", "11")
      .raw("発走時刻", "1540")
      .raw("登録頭数", "14")
      .raw("出走頭数", "14")
      .raw("入線頭数", "13")
      .raw("天候コード", "1")
      .raw("芝馬場状態コード", "2")
      .raw("ダート馬場状態コード", "3")
      .raw("ラップタイム", 1, "", "123")
      .raw("ラップタイム", 2, "", "110");
  // Seven main prizes and five added prizes of 8 digits each. kPrizes1 expects each one one digit
  // shorter.
  const char* const prizes[] = {"30000000", "12000000", "07500000", "04500000",
                                "03000000", "01800000", "01200000"};
  for (int i = 0; i < 7; ++i) r.raw("本賞金", i + 1, "", prizes[i]);
  const char* const added[] = {"12345678", "00234567", "00034567", "00004567", "00000567"};
  for (int i = 0; i < 5; ++i) r.raw("付加賞金", i + 1, "", added[i]);
  return r.record();
}

// Race 2: Kyoto, dirt, no course record and no payouts.
std::string Race2() {
  RecordBuilder r = RaceKeyed("RA", "7", "2026061308030401");
  r.raw("曜日コード", "6")
      .text("競走名本題", Sj("メイクデビュー"))
      .raw("競走種別コード", "12")
      .raw("距離", "1200")
      .raw("トラックコード", "24")
      .raw("発走時刻", "1005")
      .raw("登録頭数", "08")
      .raw("出走頭数", "08")
      .raw("入線頭数", "08")
      .raw("天候コード", "2")
      .raw("芝馬場状態コード", "1")
      .raw("ダート馬場状態コード", "3");
  return r.record();
}

// Race 3, on the second day: one win payout.
std::string Race3() { return RaceKeyed("RA", "7", "2026061405030501").raw("登録頭数", "10").record(); }

// The SE fields of one runner, in the order RunnerRecord writes them. weightChange is never
// written. It is the value the writer is expected to derive from sign and change: "+" with "004"
// gives "+04", "-" with "012" gives "-12", and " " with "000" gives "000".
struct Runner {
  std::string key, number, bracket, horse, name, sex, carried, blinker, jockeyCode, jockeyName;
  std::string apprentice, trainerCode, trainerName, abnormality, body, sign, change, corners;
  std::string last4, last3, time, margin, arrival, placing, popularity, odds, prize, added;
  std::string weightChange;  // expected
};

// Horse 1 of race 1. It is placed first with the top prize and all the added prize, and each of
// its values shows up again in ExpectedSlot and ExpectedOldOldSlot.
const Runner kRunner1{kKey1, "01", "1", "2023100001", "アイウエオカキクケコ", "1", "570", "1",
                      "01126", "横山武", "0", "01090", "鹿戸雄", "0", "480", "+", "004",
                      "01010101", "470", "345", "2231", "000", "01", "01", "01", "0035",
                      "30000000", "12345678", "+04"};
// A dead heat with horse 1.
const Runner kRunner3{kKey1, "03", "2", "2023100003", "サンバン", "2", "550", "0", "05339",
                      "ルメール", "0", "01126", "木村", "0", "460", "-", "012", "03030202",
                      "468", "340", "2231", "000", "01", "01", "02", "0052", "30000000",
                      "00000000", "-12"};
// Horse 14 has zeros for its times and places and a margin of spaces. It checks that a runner
// without a result still fills slot 14.
const Runner kRunner14{kKey1, "14", "8", "2023100014", "ジュウヨン", "1", "570", "0", "01032",
                       "浜中", "1", "01053", "森秀", "1", "000", " ", "000", "00000000", "000",
                       "000", "0000", "   ", "00", "00", "00", "0000", "00000000", "00000000",
                       "000"};
// The only runner of race 2. It sits as horse 2, and its jockey and trainer names are empty, so
// their slot fields are all padding.
const Runner kRunnerB2{"2026061308030401", "02", "2", "2024100002", "ニバン", "0", "550", "0",
                       "00000", "", "0", "00000", "", "0", "000", " ", "000", "00000000",
                       "000", "000", "0000", "000", "00", "00", "00", "0000", "00000000",
                       "00000000", "000"};

// The key comes from the runner, so one helper serves both races. The eight corner digits are cut
// into four two-digit positions, one per corner.
std::string RunnerRecord(const Runner& s, const std::string& kind = "7") {
  RecordBuilder r = RaceKeyed("SE", kind, s.key);
  r.raw("枠番", s.bracket)
      .raw("馬番", s.number)
      .raw("血統登録番号", s.horse)
      .text("馬名", Sj(s.name))
      .raw("性別コード", s.sex)
      .raw("負担重量", s.carried)
      .raw("ブリンカー使用区分", s.blinker)
      .raw("騎手コード", s.jockeyCode)
      .text("騎手名略称", Sj(s.jockeyName))
      .raw("騎手見習コード", s.apprentice)
      .raw("調教師コード", s.trainerCode)
      .text("調教師名略称", Sj(s.trainerName))
      .raw("異常区分コード", s.abnormality)
      .raw("馬体重", s.body)
      .raw("増減符号", s.sign)
      .raw("増減差", s.change)
      .raw("1コーナーでの順位", s.corners.substr(0, 2))
      .raw("2コーナーでの順位", s.corners.substr(2, 2))
      .raw("3コーナーでの順位", s.corners.substr(4, 2))
      .raw("4コーナーでの順位", s.corners.substr(6, 2))
      .raw("後4ハロンタイム", s.last4)
      .raw("後3ハロンタイム", s.last3)
      .raw("走破タイム", s.time)
      .raw("着差コード", s.margin)
      .raw("入線順位", s.arrival)
      .raw("確定着順", s.placing)
      .raw("単勝人気順", s.popularity)
      .raw("単勝オッズ", s.odds)
      .raw("獲得本賞金", s.prize)
      .raw("獲得付加賞金", s.added);
  return r.record();
}

// The 129-byte horse slot of "JracSei1.dat".
std::string ExpectedSlot(const Runner& s) {
  // Adds up to 129 bytes: 31 for number, bracket, horse and the first 18 bytes of the name padded
  // to 36; 32 for sex to trainer; 25 for abnormality to time; 27 for margin to the prizes, each
  // prize cut to its first 7 digits; then 14 zeros.
  std::string r = s.number + s.bracket + s.horse + FwPad(s.name, 36).substr(0, 18);
  r += s.sex + s.carried + s.blinker + s.jockeyCode + FwPad(s.jockeyName, 8) + s.apprentice;
  r += s.trainerCode + FwPad(s.trainerName, 8);
  r += s.abnormality + s.body + s.weightChange + s.corners + s.last4 + s.last3 + s.time;
  r += s.margin + s.arrival + s.placing + s.popularity + s.odds + s.prize.substr(0, 7) +
       s.added.substr(0, 7) + Rep('0', 14);
  return r;
}

// The 52-byte horse slot of "JRA#SEI1.DAT".
std::string ExpectedOldOldSlot(const Runner& s) {
  // 52 bytes with no names. The registration number loses its first two digits, and the jockey and
  // trainer codes lose their first digit, leaving 8 + 4 + 4 bytes.
  return s.bracket + s.arrival + s.placing + s.abnormality + s.margin + s.time + s.carried +
         s.body + s.corners + s.last4 + s.last3 + s.horse.substr(2) + s.sex +
         s.jockeyCode.substr(1) + s.trainerCode.substr(1) + s.popularity;
}
// The old-old slot of a horse number without a runner, also 52 bytes. It has zeros where numbers
// go and spaces where the horse, sex, jockey and trainer codes go.
const std::string kEmptyOldOldSlot = "0" "00" "00" "0" "   " "0000" "000" "000" "00000000"
                                     "000" "000" + Rep(' ', 8) + " " + Rep(' ', 8) + "00";

// Every payout group starts blank, as JV-Link delivers the groups nobody was paid.
RecordBuilder BlankPayouts(const std::string& key) {
  // Counts per group are 3, 5, 3, 3, 7, 3, 6, 3, 6. The first three groups take a horse-number
  // sub-field and the others a combination sub-field, as in Paid. Each entry gets an empty value.
  RecordBuilder r = RaceKeyed("HR", "2", key);
  const char* const groups[] = {"単勝払戻", "複勝払戻", "枠連払戻", "馬連払戻", "ワイド払戻",
                                "予備", "馬単払戻", "3連複払戻", "3連単払戻"};
  const int counts[] = {3, 5, 3, 3, 7, 3, 6, 3, 6};
  for (int g = 0; g < 9; ++g) {
    for (const char* sub : {g <= 2 ? "馬番" : "組番", "払戻金", "人気順"}) {
      for (int n = 1; n <= counts[g]; ++n) r.raw(groups[g], n, sub, "");
    }
  }
  return r;
}

// Picks the sub-field name by the same split as BlankPayouts: the win, place and bracket groups
// use the horse number, every other group the combination. The payout goes through num so it is
// laid out as a number.
RecordBuilder& Paid(RecordBuilder& r, const char* group, int n, const char* combination,
                    long long payout, const char* popularity) {
  const bool number = std::string(group) == "単勝払戻" || std::string(group) == "複勝払戻" ||
                      std::string(group) == "枠連払戻";
  return r.raw(group, n, number ? "馬番" : "組番", combination)
      .num(group, n, "払戻金", payout)
      .raw(group, n, "人気順", popularity);
}

// Race 1 pays two win entries, three place entries, and one bracket, quinella and trio entry each.
// It also pays three wide and two exacta entries, so the converted layout shows both paid and
// unpaid entries in each group.
std::string Payouts1() {
  RecordBuilder r = BlankPayouts(kKey1);
  Paid(r, "単勝払戻", 1, "01", 350, "01");
  Paid(r, "単勝払戻", 2, "03", 520, "02");
  Paid(r, "複勝払戻", 1, "01", 130, "01");
  Paid(r, "複勝払戻", 2, "03", 150, "02");
  Paid(r, "複勝払戻", 3, "05", 220, "04");
  Paid(r, "枠連払戻", 1, "12", 410, "01");
  Paid(r, "馬連払戻", 1, "0103", 1230, "001");
  Paid(r, "ワイド払戻", 1, "0103", 500, "001");
  Paid(r, "ワイド払戻", 2, "0105", 800, "003");
  Paid(r, "ワイド払戻", 3, "0305", 900, "004");
  Paid(r, "馬単払戻", 1, "0103", 2000, "002");
  Paid(r, "馬単払戻", 2, "0301", 2100, "003");
  Paid(r, "3連複払戻", 1, "010305", 4500, "005");
  return r.record();
}

std::string Payouts3() {
  RecordBuilder r = BlankPayouts("2026061405030501");
  Paid(r, "単勝払戻", 1, "05", 280, "01");
  return r.record();
}

// One unpaid entry: 2 + 7 + 2 bytes for the win, place and bracket groups, and 4 + 8 + 3 bytes for
// the combination groups. A delivered HR record turns its blank entries into these zeros.
const std::string kZero11 = "00" "0000000" "00";
const std::string kZero15 = "0000" "00000000" "000";

// 271 bytes: win 3, place 5 and bracket 3 entries of 11 bytes each make 121, and quinella 3 and
// wide 7 entries of 15 bytes each make 150. Payouts widen to 7 or 8 digits, so 350 becomes
// "0000350" and 1230 becomes "00001230".
std::string ExpectedPayouts1() {
  std::string r = "01" "0000350" "01" "03" "0000520" "02" + kZero11;
  r += "01" "0000130" "01" "03" "0000150" "02" "05" "0000220" "04" + kZero11 + kZero11;
  r += "12" "0000410" "01" + kZero11 + kZero11;
  r += "0103" "00001230" "001" + kZero15 + kZero15;
  r += "0103" "00000500" "001" "0105" "00000800" "003" "0305" "00000900" "004";
  for (int i = 0; i < 4; ++i) r += kZero15;
  return r;
}

// Positions 1 to 148 of race 1 in "JracSei1.dat".
std::string ExpectedRace1Head() {
  std::string r = std::string(kKey1) + "6" + FwPad("東京優駿", 60) + Sj("ダービ");
  r += "093" "A" "14" "A01" "3" "000" "010" "000" "000" "010" + Fw(12) + "2400" "11";
  r += Rep('0', 10);
  return r;
}

// Each 8-digit prize loses its last digit: 30000000 becomes 3000000 and 12345678 becomes 1234567.
// Twelve amounts of 7 bytes give the 84-byte prize block, which race 2 has as 84 zeros.
const std::string kPrizes1 = "3000000" "1200000" "0750000" "0450000" "0300000" "0180000"
                             "0120000" "1234567" "0023456" "0003456" "0000456" "0000056";

// The course-record block race 1 gets when the RC record is loaded.
std::string CourseRecordOfA() {
  return "1" "2231" "2019" "05" "26" "05" "02" "12" "11" "2" "1" "00" "2016104532" +
         FwPad("ロジャーバローズ", 18) + "1" "570" "01032" + Fw(4) + "0" "01053" + Sj("森秀行") +
         Fw(1);
}
// The course-record block with nothing to take it from, 84 bytes long, as checked at offset 232 of
// a local race.
const std::string kNoCourseRecord = "0" "0000" "0000" "00" "00" "00" "00" "00" "00" "0" "0" "00"
                                    "0000000000" + Fw(9) + "0" "000" "00000" + Fw(4) + "0"
                                    "00000" + Fw(4);

std::string ExpectedResults1(const std::string& courseRecord) {
  std::string r = ExpectedRace1Head() + kPrizes1 + courseRecord;
  // One going byte precedes the weather. Race 1, on turf track 11, takes its turf going 2 and then
  // weather 1. Race 2, on track 24, takes its dirt going 3 and then weather 2.
  r += "000" "1540" "0" "14" "0" "14" "13" "2" "1";
  // 45 zeros, then 25 laps of 3 digits: two given laps and 69 zeros, 75 bytes in all.
  r += ExpectedPayouts1() + Rep('0', 45) + "123" "110" + Rep('0', 69);
  // Eighteen 129-byte slots indexed by horse number. Horses 1, 3 and 14 fill slots 1, 3 and 14.
  // Slot 2, slots 4 to 13 (ten of them) and slots 15 to 18 (four) stay spaces.
  r += ExpectedSlot(kRunner1) + Rep(' ', 129) + ExpectedSlot(kRunner3) + Rep(' ', 129 * 10) +
       ExpectedSlot(kRunner14) + Rep(' ', 129 * 4);
  return r;
}

std::string ExpectedResults2() {
  std::string r = "2026061308030401" "6" + FwPad("メイクデビュー", 60) + Fw(3) + "000" " " "12";
  r += "000" "0" + Rep('0', 15) + Fw(12) + "1200" "24" + Rep('0', 10) + Rep('0', 84);
  r += kNoCourseRecord + "000" "1005" "0" "08" "0" "08" "08" "3" "2";
  // Without an HR record the whole 271-byte payout block is spaces rather than zeros. The 45 zeros
  // and 75 lap zeros stay.
  r += Rep(' ', 271) + Rep('0', 45) + Rep('0', 75);  // no HR record: no payouts
  r += Rep(' ', 129) + ExpectedSlot(kRunnerB2) + Rep(' ', 129 * 16);
  return r;
}

std::string ExpectedOldOldResults1() {
  // The old-old record starts with its own ordering of race values.
  std::string r = "05" "26" "3" "4" "11" "06" "13" "6" "14" "A01" "009" "3" "2400" "11";
  r += FwPad("東京優駿", 60) + "093" "A" "1" "2" "14";
  // The first 49 bytes are the seven main prizes at 7 digits. The five added prizes keep only
  // their last 6 of 7 digits, so 1234567 becomes 234567.
  r += kPrizes1.substr(0, 49) + "234567" "023456" "003456" "000456" "000056";
  // Old-old payouts have no popularity: win 3 × 9, place 5 × 9, bracket 3 × 9 and quinella 3 × 12
  // bytes. That makes the 135 bytes that race 2 has as spaces.
  r += "01" "0000350" "03" "0000520" "00" "0000000";
  r += "01" "0000130" "03" "0000150" "05" "0000220" "00" "0000000" "00" "0000000";
  r += "12" "0000410" "00" "0000000" "00" "0000000";
  r += "0103" "00001230" "0000" "00000000" "0000" "00000000";
  r += "123" "110" + Rep('0', 69);
  // Eighteen 52-byte slots by horse number, laid out as in ExpectedResults1, with kEmptyOldOldSlot
  // in place of spaces.
  r += ExpectedOldOldSlot(kRunner1) + kEmptyOldOldSlot + ExpectedOldOldSlot(kRunner3);
  for (int i = 4; i <= 13; ++i) r += kEmptyOldOldSlot;
  r += ExpectedOldOldSlot(kRunner14);
  for (int i = 15; i <= 18; ++i) r += kEmptyOldOldSlot;
  return r;
}

// Vote counts of race 1: every horse of the 14 and combination has its own count; the entries
// of horses 15 and on, and the last four quinella entries, do not exist (spaces).
const long long kTotals[] = {12345678901LL, 98765432, 11111, 22222, 33333, 44444, 55555};
// Of the 153 quinella entries, 149 get numbers and votes and the last four are left blank.
constexpr int kQuinellaGiven = 149;

// The refund flags mark horse 14, bracket 8 and same-bracket 7. Seven totals follow, and each pool
// table fills its first `given` entries with number n and votes step × n.
std::string Votes1() {
  RecordBuilder r = RaceKeyed("H1", "5", kKey1);
  r.raw("返還馬番情報(馬番01～28)", "0000000000000100000000000000")
      .raw("返還枠番情報(枠番1～8)", "00000001")
      .raw("返還同枠情報(枠番1～8)", "00000010");
  for (int n = 1; n <= 7; ++n) r.num("票数合計", n, "", kTotals[n - 1]);
  // The number is zero-padded to the field's own length, taken from the RepeatedField, so one
  // lambda fits both 2-digit horse numbers and longer combination numbers.
  auto table = [&](const char* group, const char* numberSub, int given, int count,
                   long long step) {
    RepeatedField number = r.repeated(group, numberSub);
    RepeatedField votes = r.repeated(group, "票数");
    for (int n = 1; n <= count; ++n) {
      if (n <= given) {
        r.raw(number, n, Num(n, number.len));
        r.num(votes, n, step * n);
      } else {
        r.blank(number, n);
        r.blank(votes, n);
      }
    }
  };
  // The win and place tables have 28 entries, of which 14 are given. The bracket, wide, exacta and
  // trio tables are full.
  table("単勝票数", "馬番", 14, 28, 1000);
  table("複勝票数", "馬番", 14, 28, 500);
  table("枠連票数", "馬番", 36, 36, 100);
  table("馬連票数", "組番", kQuinellaGiven, 153, 7);
  table("ワイド票数", "組番", 153, 153, 3);
  table("馬単票数", "組番", 306, 306, 11);
  table("3連複票数", "組番", 816, 816, 13);
  return r.record();
}

// The race part shared by every vote and odds record of race 1: key, weekday, padded name, short
// name, codes, start time and the three head counts.
std::string ExpectedRacePart1() {
  return std::string(kKey1) + "6" + FwPad("東京優駿", 60) + Sj("ダービ") + "093" "A" "1540" "0"
                                                                            "14" "14" "13";
}
// Only the first 18 of the 28 horse refund flags, so horse 14's flag is at position 14.
const std::string kRefunds = "000000000000010000";

// `count` votes of `width` digits, vote n being step * n; those above `given` are spaces.
std::string VoteRun(int count, int given, long long step, int width) {
  std::string r;
  // Entry n is step × n at `width` digits. VoteRun(3, 2, 1000, 9) gives "000001000", "000002000"
  // and then nine spaces.
  for (int n = 1; n <= count; ++n) r += n <= given ? Num(step * n, width) : Rep(' ', width);
  return r;
}

// Entries 15 to 28 are blanked, so they differ from the zeros left in entries 4 to 14. Several
// odds are larger than their fields in the old file, as OddsOfTheDate expects.
std::string Odds1() {
  RecordBuilder r = RaceKeyed("O1", "5", kKey1);
  RepeatedField win = r.repeated("単勝オッズ", "オッズ");
  for (int n = 15; n <= 28; ++n) r.blank(win, n);
  r.raw("単勝オッズ", 1, "オッズ", "0035")
      .raw("単勝オッズ", 2, "オッズ", "1234")
      .raw("単勝オッズ", 3, "オッズ", "0052")
      .raw("複勝オッズ", 1, "最低オッズ", "1234")
      .raw("複勝オッズ", 1, "最高オッズ", "0987")
      .raw("複勝オッズ", 2, "最低オッズ", "0013")
      .raw("複勝オッズ", 2, "最高オッズ", "0020")
      .raw("枠連オッズ", 1, "オッズ", "12345")
      .raw("枠連オッズ", 2, "オッズ", "00123")
      .raw("単勝票数合計", "00000105000")
      .raw("複勝票数合計", "00000020000")
      .raw("枠連票数合計", "00000003000");
  return r.record();
}

std::string Odds2() {
  return RaceKeyed("O2", "5", kKey1)
      .raw("馬連オッズ", 1, "オッズ", "------")
      .raw("馬連オッズ", 2, "オッズ", "123456")
      .raw("馬連オッズ", 3, "オッズ", "012345")
      .raw("馬連票数合計", "00000022222")
      .record();
}

std::string Odds3() {
  return RaceKeyed("O3", "5", kKey1)
      .raw("ワイドオッズ", 1, "最低オッズ", "00123")
      .raw("ワイドオッズ", 1, "最高オッズ", "00456")
      .raw("ワイド票数合計", "00000033333")
      .record();
}

std::string Odds4() {
  return RaceKeyed("O4", "5", kKey1)
      .raw("馬単オッズ", 1, "オッズ", "100000")
      .raw("馬単オッズ", 2, "オッズ", "001234")
      .raw("馬単票数合計", "00000044444")
      .record();
}

std::string Odds5() {
  return RaceKeyed("O5", "5", kKey1)
      .raw("3連複オッズ", 1, "オッズ", "999999")
      .raw("3連複オッズ", 816, "オッズ", "000123")
      .raw("3連複票数合計", "00000055555")
      .record();
}

// Each test writes the JV-Data files the load step reads, runs load and conversion, and compares
// the fixed-length records of the output files.
class ResultsTest : public LegacyTest {
 protected:
  // Two days: races 1 and 2 (two courses) on the first, race 3 on the second.
  void WriteWeek() {
    // Race 2 shares the first date with race 1 on another course. Race 3 is alone on the second
    // date.
    WriteRecords("RACE_RA", {Race1(), Race2(), Race3()});
    WriteRecords("RACE_SE", {RunnerRecord(kRunner1), RunnerRecord(kRunner3),
                             RunnerRecord(kRunner14), RunnerRecord(kRunnerB2)});
    WriteRecords("RACE_HR", {Payouts1(), Payouts3()});
    WriteRecords("RCVN_RC", {CourseRecordA()});
    WriteRecords("RACE_H1", {Votes1()});
    WriteRecords("RACE_O1", {Odds1()});
    WriteRecords("RACE_O2", {Odds2()});
    WriteRecords("RACE_O3", {Odds3()});
    WriteRecords("RACE_O4", {Odds4()});
    WriteRecords("RACE_O5", {Odds5()});
  }
  // Conversion only runs once loading succeeds; otherwise the load result is returned as is.
  int Convert(bool resultsOnly, bool weekly, int mode) {
    int loaded = LoadResultSources(legacy, resultsOnly, weekly, mode);
    if (loaded != kResultOk) return loaded;
    return ConvertResults(legacy, resultsOnly, weekly, mode);
  }
  // Records of the first date's output file for a file stem, split at the layout's length.
  std::vector<std::string> Day1(const std::string& stem, int length) {
    return FileRecords(Out(stem + "_" + kDay1 + ".dat"), length);
  }
};

TEST_F(ResultsTest, ResultsOfEachDateWithPayoutsRunnersAndTheOldOldRecord) {
  WriteWeek();
  ASSERT_EQ(Convert(false, true, kModeOld | kModeOldOld), kResultOk);
  // Three races over both dates.
  EXPECT_EQ(legacy.ResultCount, 3);

  // Race 1 before race 2, both on the first date's file.
  std::vector<std::string> results = Day1("JracSei1", 3048);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0], ExpectedResults1(CourseRecordOfA()));
  EXPECT_EQ(results[1], ExpectedResults2());

  // Race 2 has no HR record and no record here. Race 1's record holds the exacta entries (6 × 15
  // bytes) and the trio entries (3 × 17 bytes) after the key.
  std::vector<std::string> extra = Day1("JracSeih", 159);
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra[0], std::string(kKey1) + "0103" "00002000" "002" "0301" "00002100" "003" +
                          kZero15 + kZero15 + kZero15 + kZero15 + "010305" "00004500" "005" +
                          "000000" "00000000" "000" + "000000" "00000000" "000");

  std::vector<std::string> oldOld = Day1("JRA#SEI1", 1323);
  ASSERT_EQ(oldOld.size(), 2u);
  EXPECT_EQ(oldOld[0], ExpectedOldOldResults1());
  // Race 2: track 24 stays, one runner in slot 2, the other slots their defaults.
  EXPECT_EQ(oldOld[1].substr(386 - 1, 104),
            kEmptyOldOldSlot + ExpectedOldOldSlot(kRunnerB2));
  // Offset 175 is the 135-byte old-old payout block. Race 2 has no HR record, so it is all spaces.
  EXPECT_EQ(oldOld[1].substr(175, 135), Rep(' ', 135));  // no HR record: its payout spaces

  // The second day: its own files; one win payout, then two zero groups.
  std::vector<std::string> day2 = FileRecords(Out("JracSei1_20260614.dat"), 3048);
  ASSERT_EQ(day2.size(), 1u);
  // Offset 333 is the 271-byte payout block. The one win payout fills 11 bytes, two unpaid win
  // entries follow, and the remaining 238 bytes of the blank HR groups are zeros.
  EXPECT_EQ(day2[0].substr(333, 271), "05" "0000280" "01" + kZero11 + kZero11 +
                                          Rep('0', 271 - 33));
  EXPECT_EQ(FileRecords(Out("JracSeih_20260614.dat"), 159).size(), 1u);
}

TEST_F(ResultsTest, VoteCountsOfTheDateAndTheirOldOldFilesWithNulForMissingVotes) {
  WriteWeek();
  ASSERT_EQ(Convert(false, true, kModeOld | kModeOldOld), kResultOk);
  EXPECT_EQ(legacy.VoteCount, 1);
  const std::string head = ExpectedRacePart1();

  std::vector<std::string> win = Day1("JracHyo1", 815);
  ASSERT_EQ(win.size(), 1u);
  // The totals are widened to 11 digits, so 98765432 becomes "00098765432". Only 18 of the 28 win
  // and place entries are kept, and entries 15 to 18 stay spaces.
  EXPECT_EQ(win[0], head + "12345678901" "00098765432" "00000011111" + kRefunds + "00000001" +
                        "00000010" + VoteRun(18, 14, 1000, 9) + VoteRun(18, 14, 500, 9) +
                        VoteRun(36, 36, 100, 9));
  std::vector<std::string> quinella = Day1("JracHyo3", 1506);
  ASSERT_EQ(quinella.size(), 1u);
  EXPECT_EQ(quinella[0], head + "00000022222" + kRefunds + VoteRun(153, kQuinellaGiven, 7, 9));
  EXPECT_EQ(Day1("JracHyo4", 1506).at(0), head + "00000033333" + kRefunds + VoteRun(153, 153, 3, 9));
  // Exacta and trio votes are 11 digits wide; the other pools use 9.
  EXPECT_EQ(Day1("JracHyo5", 3495).at(0), head + "00000044444" + kRefunds + VoteRun(306, 306, 11, 11));
  EXPECT_EQ(Day1("JracHyo6", 9105).at(0), head + "00000055555" + kRefunds + VoteRun(816, 816, 13, 11));

  // The old-old files: a vote the old file leaves blank stays NUL.
  auto nulFor = [](std::string votes) {
    // Walks the votes in 9-byte steps and turns each all-space vote into nine NULs.
    for (std::size_t at = 0; at < votes.size(); at += 9) {
      if (votes.compare(at, 9, "         ") == 0) votes.replace(at, 9, kNul9, 9);
    }
    return votes;
  };
  std::vector<std::string> oldOldWin = Day1("JRA#HYO1", 685);
  ASSERT_EQ(oldOldWin.size(), 1u);
  // The old-old win file keeps 14 votes per pool and NUL for horses 15 to 18 (4 × 9 = 36 bytes).
  // Totals are cut to their last 9 digits: 12345678901 becomes 345678901.
  EXPECT_EQ(oldOldWin[0], "05" "26" "3" "4" "11" + VoteRun(14, 14, 1000, 9) + Nul(36) +
                              VoteRun(14, 14, 500, 9) + Nul(36) + VoteRun(36, 36, 100, 9) +
                              "345678901" "098765432" "000011111");
  std::vector<std::string> oldOldQuinella = Day1("JRA#HYO3", 1396);
  ASSERT_EQ(oldOldQuinella.size(), 1u);
  // Only the quinella total follows here, also cut to 9 digits.
  EXPECT_EQ(oldOldQuinella[0], "05" "26" "3" "4" "11" +
                                   nulFor(VoteRun(153, kQuinellaGiven, 7, 9)) + "000022222");
}

TEST_F(ResultsTest, OddsOfTheDateCappedWhereTheyOutgrowTheirFields) {
  WriteWeek();
  ASSERT_EQ(Convert(false, true, kModeOld), kResultOk);
  // One odds record per file type.
  EXPECT_EQ(legacy.OddsCount, (std::array<std::int32_t, 5>{1, 1, 1, 1, 1}));
  const std::string head = ExpectedRacePart1();

  // Win odds 4 bytes: three given, eleven zero entries for horses 4 to 14, and the blanked horses
  // 15 to 18 as spaces.
  std::string win = "0035" "1234" "0052" + Rep('0', 4 * 11) + Rep(' ', 16);
  // Place odds shrink to 3 digits and cap at 999: "1234" becomes "999", "0987" becomes "987".
  // There are eight entries of 6 bytes.
  std::string place = "999" "987" "013" "020" + Rep('0', 6 * 16);
  // Bracket odds shrink to 4 digits with 9999 as the cap: "12345" becomes "9999", "00123" becomes
  // "0123".
  std::string bracket = "9999" "0123" + Rep('0', 4 * 34);
  EXPECT_EQ(Day1("JracOds1", 491).at(0), head + "00000105000" "00000020000" "00000003000" +
                                             kRefunds + "00000001" "00000010" + win + place +
                                             bracket);
  // Quinella odds are 5 digits: the dashes are cut to five, "123456" caps at "99999", and "012345"
  // becomes "12345".
  EXPECT_EQ(Day1("JracOds3", 894).at(0),
            head + "00000022222" + kRefunds + "-----" "99999" "12345" + Rep('0', 5 * 150));
  EXPECT_EQ(Day1("JracOds4", 1659).at(0),
            head + "00000033333" + kRefunds + "00123" "00456" + Rep('0', 10 * 152));
  EXPECT_EQ(Day1("JracOds5", 1659).at(0),
            head + "00000044444" + kRefunds + "99999" "01234" + Rep('0', 5 * 304));
  // Entry 816, the last trio entry, comes last after 814 zero entries.
  EXPECT_EQ(Day1("JracOds6", 4209).at(0),
            head + "00000055555" + kRefunds + "99999" + Rep('0', 5 * 814) + "00123");
}

// The past-results flavour: no course records, and of two deliveries of a race the later.
TEST_F(ResultsTest, PastResultsTakeTheLatestRaceAndTheCourseRecordDefaults) {
  // The first RA delivery of race 1, with the old name, is followed by the current one. The
  // expected record shows the later delivery wins.
  WriteWeek();
  WriteRecords("RACE_RA", {Race1("古い競走名"), Race1(), Race2(), Race3()});
  // Results alone and not weekly: no course record and no vote file.
  ASSERT_EQ(Convert(true, false, kModeOld), kResultOk);
  std::vector<std::string> results = Day1("JracSei1", 3048);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0], ExpectedResults1(kNoCourseRecord));
  EXPECT_FALSE(fs::exists(Out("JracHyo1_20260613.dat")));
}

TEST_F(ResultsTest, ArchivesAreNamedByTheDatesCoursesAndHoldTheirFiles) {
  // With archives on, the day files are packed. The one-letter-and-digit names carry the course
  // count of the date: two courses on 0613, one on 0614.
  config.LegLzhOut = true;
  WriteWeek();
  ASSERT_EQ(Convert(true, true, kModeOld | kModeOldOld), kResultOk);
  EXPECT_EQ(ListedNames(Out("s2260613.lzh")),
            (std::vector<std::string>{"JracSei1.dat", "JracSeih.dat"}));
  EXPECT_EQ(ListedNames(Out("s1260614.lzh")),
            (std::vector<std::string>{"JracSei1.dat", "JracSeih.dat"}));
  // The old-old archive is read back against the old-old files left in the temp directory, with
  // its member names in lower case.
  ExpectLhaReadsBack(Out("SH260614.LZH"),
                     {{"jra#sei1.dat", ReadAll(Temp("JRA#SEI1.DAT"))},
                      {"jra#hyo1.dat", ReadAll(Temp("JRA#HYO1.DAT"))},
                      {"jra#hyo3.dat", ReadAll(Temp("JRA#HYO3.DAT"))}});

  // With votes and odds, both dates' archives hold all twelve old files.
  ASSERT_EQ(Convert(false, true, kModeOld), kResultOk);
  const std::vector<std::string> all = {
      "JracSei1.dat", "JracSeih.dat", "JracHyo1.dat", "JracHyo3.dat", "JracHyo4.dat",
      "JracHyo5.dat", "JracHyo6.dat", "JracOds1.dat", "JracOds3.dat", "JracOds4.dat",
      "JracOds5.dat", "JracOds6.dat"};
  EXPECT_EQ(ListedNames(Out("sp260613.lzh")), all);
  EXPECT_EQ(ListedNames(Out("so260614.lzh")), all);

  // Four courses on a day: the archive has the date alone for a name.
  std::vector<std::string> races;
  std::vector<std::string> runners;
  // One race and one runner on each of four courses on a new date. This makes the archive name the
  // date alone.
  for (const char* course : {"01", "02", "03", "04"}) {
    races.push_back(PlainRace("20260620", course, 1, "7"));
    runners.push_back(PlainRunner("20260620", course, 1, 1, kHorse1, "7"));
  }
  WriteRecords("RACE_RA", races);
  WriteRecords("RACE_SE", runners);
  ASSERT_EQ(Convert(false, true, kModeOld), kResultOk);
  EXPECT_EQ(ListedNames(Out("260620.lzh")), all);
  // The temp JracSei1.dat holds one record per course.
  EXPECT_EQ(FileRecords(Temp("JracSei1.dat"), 3048).size(), 4u);
}

TEST_F(ResultsTest, WhatTheTablesCannotHoldFailsTheDateWithALogLineAndPlacesNothing) {
  struct Case {
    const char* what;
    std::string file;
    std::string record;
    std::string log;
  };
  // Horse number 19 is outside 01 to 18. The runner key in the log ends with bracket 8 and number
  // 19.
  Runner nineteen = kRunner14;
  nineteen.number = "19";
  RecordBuilder votes = RaceKeyed("H1", "5", kKey1);
  votes.raw("単勝票数", 19, "馬番", "19");
  RecordBuilder odds = RaceKeyed("O1", "5", kKey1);
  odds.raw("単勝オッズ", 19, "馬番", "19");
  const Case cases[] = {
      {"runner", "RACE_SE", RunnerRecord(nineteen),
       "> 変換できないデータ：SE 2026061305030411819（馬番が01～18ではありません）"},
      {"votes", "RACE_H1", votes.record(),
       "> 変換できないデータ：H1 2026061305030411（馬番が01～18ではありません）"},
      {"odds", "RACE_O1", odds.record(),
       "> 変換できないデータ：O1 2026061305030411（馬番が01～18ではありません）"},
  };
  for (const Case& c : cases) {
    // Emptying the output directory first means the final check sees only this case's output.
    fs::remove_all(store.outDir);
    fs::create_directories(store.outDir);
    WriteWeek();
    // Rewrites that one source file with the single bad record. Each case must then fail the whole
    // date, log its last line and leave the output empty.
    WriteRecords(c.file, {c.record});
    EXPECT_EQ(Convert(false, true, kModeOld | kModeOldOld), kResultFailed) << c.what;
    EXPECT_EQ(Log().back(), c.log) << c.what;
    EXPECT_TRUE(fs::is_empty(store.outDir)) << c.what;
  }
}

TEST_F(ResultsTest, LoadingNeedsTheFilesOfWhatIsWritten) {
  WriteWeek();
  // Without the wide odds, the full old run fails to load.
  fs::remove(Temp("RACE_O3.txt"));
  EXPECT_EQ(LoadResultSources(legacy, false, true, kModeOld), kResultFailed);
  // The odds are not wanted with the results alone, nor in the old-old layout.
  EXPECT_EQ(LoadResultSources(legacy, true, true, kModeOld), kResultOk);
  EXPECT_EQ(LoadResultSources(legacy, false, true, kModeOldOld), kResultOk);
  fs::remove(Temp("RACE_H1.txt"));
  // With results only, the old-old layout still needs the vote records, but the past-results old
  // run does not.
  EXPECT_EQ(LoadResultSources(legacy, true, true, kModeOldOld), kResultFailed);
  EXPECT_EQ(LoadResultSources(legacy, true, false, kModeOld), kResultOk);
  // The course records only for the weekly run's old layout.
  fs::remove(Temp("RCVN_RC.txt"));
  // The weekly old run needs the course records; the past-results run does not.
  EXPECT_EQ(LoadResultSources(legacy, true, true, kModeOld), kResultFailed);
  EXPECT_EQ(LoadResultSources(legacy, true, false, kModeOld), kResultOk);
}

// The local races: payouts of zeros, and with the setting a race whose runners do not match
// its registered count is left out.
TEST_F(ResultsTest, LocalRacesWithZeroPayoutsAndTheSuppressionOfInconsistentRaces) {
  const std::string date = "20260610";
  std::vector<std::string> races = {PlainRace(date, "30", 1, "A"), PlainRace(date, "30", 2, "A")};
  std::vector<std::string> runners;
  for (int n = 1; n <= 9; ++n) runners.push_back(PlainRunner(date, "30", 1, n, kHorse1, "A"));
  for (int n = 1; n <= 18; ++n) runners.push_back(PlainRunner(date, "30", 2, n, kHorse1, "A"));
  // Offset 881 is the registered count: race 1 claims ten while only nine runners are written.
  races[0].replace(881, 2, "10");  // ten registered, nine runners
  WriteRecords("DIFN_RA", races);
  WriteRecords("DIFN_SE", runners);

  for (bool suppress : {true, false}) {
    config.LegChihoHuseigoYokusei = suppress;
    ASSERT_EQ(legacy.LoadRaces("DIFN_RA", "A"), kResultOk);
    ASSERT_EQ(legacy.LoadRunners("DIFN_SE", "A"), kResultOk);
    // Reset so each pass counts only its own races.
    legacy.LocalCount = 0;
    ASSERT_EQ(WriteLocalResults(legacy), kResultOk);
    std::vector<std::string> written = FileRecords(Temp("JracSei1.dat"), 3048);
    ASSERT_EQ(written.size(), suppress ? 1u : 2u);
    EXPECT_EQ(legacy.LocalCount, suppress ? 1 : 2);
    const std::string& last = written.back();
    // The last record is race 2, on course 30, whichever setting is used.
    EXPECT_EQ(last.substr(0, 16), "2026061030010102");
    EXPECT_EQ(last.substr(232, 84), kNoCourseRecord);
    // The 271 payout bytes and the following 45 bytes are zeros, so 316 bytes from offset 333.
    EXPECT_EQ(last.substr(333, 316), Rep('0', 316));  // zero payouts, then the 45 zeros
  }
}

}  // namespace
