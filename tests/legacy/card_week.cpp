/*
 * Builds fixed-width test records as strings with RecordBuilder: race ("RA"), runner ("SE"),
 * course record ("RC") and horse ("UM") records, each field set by name either as raw characters
 * or as text passed through Sjis. RaceOf and RunnerOf write the same seven key fields from the
 * same arguments, so a runner built with a race's arguments carries that race's key values. Race A
 * (course "05", race "11") has runners A1, A16 and A17; race B (course "08", race "01") has runner
 * B2. The Plain helpers make minimal records for bulk cases. Horse1PastRuns supplies rows that
 * PastRace and PastRunner turn into data-kind "7" records.
 */
#include "card_week.h"

#include "record_builder.h"
#include "util/cp932.h"

namespace {

// date must be YYYYMMDD: "20260510" is split into year "2026" and month-day "0510". A date shorter
// than four characters makes substr(4, 4) throw std::out_of_range.
RecordBuilder RaceOf(const std::string& dataKind, const std::string& date,
                     const std::string& course, const std::string& meeting,
                     const std::string& day, const std::string& race) {
  RecordBuilder r("RA");
  r.raw("データ区分", dataKind)
      .raw("開催年", date.substr(0, 4))
      .raw("開催月日", date.substr(4, 4))
      .raw("競馬場コード", course)
      .raw("開催回[第N回]", meeting)
      .raw("開催日目[N日目]", day)
      .raw("レース番号", race);
  return r;
}

// Writes the same seven key fields as RaceOf, then adds the bracket, horse number and horse
// registration number.
RecordBuilder RunnerOf(const std::string& dataKind, const std::string& date,
                       const std::string& course, const std::string& meeting,
                       const std::string& day, const std::string& race,
                       const std::string& bracket, const std::string& number,
                       const std::string& horse) {
  RecordBuilder r("SE");
  r.raw("データ区分", dataKind)
      .raw("開催年", date.substr(0, 4))
      .raw("開催月日", date.substr(4, 4))
      .raw("競馬場コード", course)
      .raw("開催回[第N回]", meeting)
      .raw("開催日目[N日目]", day)
      .raw("レース番号", race)
      .raw("枠番", bracket)
      .raw("馬番", number)
      .raw("血統登録番号", horse);
  return r;
}

// Zero-pads to two digits, e.g. 7 gives "07" and 12 gives "12"; only 0 to 99 give two digits.
std::string Two(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + char('0' + n % 10); }

}  // namespace

// dataKind is the only varying field, so callers can produce the same race under different data
// kinds. Six main prizes and four added prizes are filled, the last of each set being all nines.
std::string RaceA(const std::string& dataKind) {
  RecordBuilder r = RaceOf(dataKind, kCardDate, "05", "03", "04", "11");
  r.raw("曜日コード", "6")
      .text("競走名本題", Sjis("東京優駿"))
      .text("競走名略称3文字", Sjis("ダービ"))
      .raw("重賞回次[第N回]", "093")
      .raw("グレードコード", "A")
      .raw("競走種別コード", "14")
      .raw("競走記号コード", "A01")
      .raw("重量種別コード", "3")
      .raw("競走条件コード 2歳条件", "000")
      .raw("競走条件コード 3歳条件", "010")
      .raw("競走条件コード 4歳条件", "703")
      .raw("競走条件コード 5歳以上条件", "704")
      .raw("競走条件コード 最若年条件", "705")
      .raw("距離", "2400")
      .raw("トラックコード", "11")
      .raw("本賞金(1)", "30000000")
      .raw("本賞金(2)", "12000000")
      .raw("本賞金(3)", "07500000")
      .raw("本賞金(4)", "04500000")
      .raw("本賞金(5)", "03000000")
      .raw("本賞金(6)", "99999999")
      .raw("付加賞金(1)", "12345678")
      .raw("付加賞金(2)", "00234567")
      .raw("付加賞金(3)", "00034567")
      .raw("付加賞金(4)", "99999999")
      .raw("発走時刻", "1540")
      .raw("登録頭数", "16");
  return r.record();
}

// Race B is fixed at data kind "2" and sets only a handful of fields, with two registered runners
// to match RunnerB2 at horse number "02".
std::string RaceB() {
  RecordBuilder r = RaceOf("2", kCardDate, "08", "03", "04", "01");
  r.raw("曜日コード", "6")
      .text("競走名本題", Sjis("メイクデビュー"))
      .raw("競走種別コード", "15")
      .raw("距離", "1200")
      .raw("トラックコード", "10")
      .raw("発走時刻", "1005")
      .raw("登録頭数", "02");
  return r.record();
}

namespace {

// A race-A runner with the fields of its horse slot.
std::string RaceARunner(const std::string& dataKind, const std::string& bracket,
                        const std::string& number, const std::string& horse,
                        const std::string& name, const std::string& sex,
                        const std::string& carried, const std::string& blinker,
                        const std::string& jockeyCode, const std::string& jockeyName,
                        const std::string& apprentice, const std::string& trainerCode,
                        const std::string& trainerName) {
  // Uses race A's keys (course "05", meeting "03", day "04", race "11"), so each runner built here
  // matches RaceA.
  return RunnerOf(dataKind, kCardDate, "05", "03", "04", "11", bracket, number, horse)
      .text("馬名", Sjis(name))
      .raw("性別コード", sex)
      .raw("負担重量", carried)
      .raw("ブリンカー使用区分", blinker)
      .raw("騎手コード", jockeyCode)
      .text("騎手名略称", Sjis(jockeyName))
      .raw("騎手見習コード", apprentice)
      .raw("調教師コード", trainerCode)
      .text("調教師名略称", Sjis(trainerName))
      .record();
}

}  // namespace

// Uses kHorse1 and trainer code "01090", the same horse and trainer code that Horse1 writes into
// the UM record.
std::string RunnerA1(const std::string& dataKind) {
  return RaceARunner(dataKind, "1", "01", kHorse1, "アイウエオカキクケコ", "1", "570", "1", "01126",
                     "横山武", "1", "01090", "鹿戸雄");
}

std::string RunnerA16() {
  return RaceARunner("2", "8", "16", "2023100016", "ジュウロク", "2", "550", "0", "05339",
                     "ルメール", "0", "01126", "木村");
}

// Horse number 17 exceeds race A's 16 registered runners; apart from the key fields, only the name
// is set.
std::string RunnerA17() {
  RecordBuilder r =
      RunnerOf("2", kCardDate, "05", "03", "04", "11", "8", "17", "2023100017");
  r.text("馬名", Sjis("ジュウナナ"));
  return r.record();
}

std::string RunnerB2() {
  RecordBuilder r = RunnerOf("2", kCardDate, "08", "03", "04", "01", "2", "02", "2024100002");
  r.text("馬名", Sjis("ニバン")).raw("負担重量", "550");
  return r.record();
}

// Same course "05", distance "2400" and track code "11" as race A. The holder fields use the
// indexed overload with group name, occurrence 1 and field name.
std::string CourseRecordA() {
  RecordBuilder r("RC");
  r.raw("データ区分", "1")
      .raw("レコード識別区分", "2")
      .raw("開催年", "2019")
      .raw("開催月日", "0526")
      .raw("競馬場コード", "05")
      .raw("開催回[第N回]", "02")
      .raw("開催日目[N日目]", "12")
      .raw("レース番号", "11")
      .raw("競走種別コード", "13")
      .raw("距離", "2400")
      .raw("トラックコード", "11")
      .raw("レコード区分", "1")
      .raw("レコードタイム", "2231")
      .raw("天候コード", "1")
      .raw("芝馬場状態コード", "2")
      .raw("ダート馬場状態コード", "3")
      .raw("レコード保持馬情報", 1, "血統登録番号", "2016104532")
      .text("レコード保持馬情報", 1, "馬名", Sjis("ロジャーバローズ"))
      .raw("レコード保持馬情報", 1, "性別コード", "1")
      .raw("レコード保持馬情報", 1, "調教師コード", "01053")
      .text("レコード保持馬情報", 1, "調教師名", Sjis("森　秀行"))
      .raw("レコード保持馬情報", 1, "負担重量", "570")
      .raw("レコード保持馬情報", 1, "騎手コード", "01032")
      .text("レコード保持馬情報", 1, "騎手名", Sjis("　浜中俊"));
  return r.record();
}

// trainerName lets callers vary the name while the trainer code stays "01090". The sire name is
// passed without Sjis. Each placing-count field holds six three-digit counts, e.g.
// "001002003004005006" is 1, 2, 3, 4, 5 and 6.
std::string Horse1(const std::string& trainerName) {
  RecordBuilder r("UM");
  r.raw("データ区分", "1")
      .raw("血統登録番号", kHorse1)
      .raw("競走馬抹消区分", "0")
      .raw("生年月日", "20230315")
      .text("馬名", Sjis("アイウエオカキクケコ"))
      .raw("馬記号コード", "01")
      .raw("性別コード", "1")
      .raw("品種コード", "1")
      .raw("毛色コード", "03")
      .text("3代血統 父 馬名", "Kitasan")
      .text("3代血統 母 馬名", Sjis("シュガーハート"))
      .text("3代血統 母父 馬名", Sjis("ｻﾄﾉﾀﾞｲﾔ"))
      .text("3代血統 母母 馬名", Sjis("ハートレディ"))
      .text("3代血統 母母父 馬名", Sjis("ノーザンテースト"))
      .text("3代血統 母母母 馬名", Sjis("ＡＢＣ"))
      .raw("東西所属コード", "3")
      .raw("調教師コード", "01090")
      .text("調教師名略称", Sjis(trainerName))
      .text("招待地域名", Sjis("大井"))
      .text("生産者名(法人格無)", Sjis("ノーザンファーム"))
      .text("産地名", Sjis("北海道安平町"))
      .raw("馬主コード", "123456")
      .text("馬主名(法人格無)", Sjis("サンデーレーシング"))
      .raw("平地本賞金累計", "000123456")
      .raw("障害本賞金累計", "000000789")
      .raw("平地付加賞金累計", "000004321")
      .raw("障害付加賞金累計", "000000100")
      .raw("平地収得賞金累計", "012345678")
      .raw("障害収得賞金累計", "000000000")
      .raw("中央合計着回数", "001002003004005006")
      .raw("馬場別着回数 芝右", "010000000001001001")
      .raw("馬場別着回数 障害", "000000000000000999")
      .raw("馬場状態別着回数 芝良", "003002001000000001")
      .raw("馬場状態別着回数 障害不良", "000000001000000000")
      .raw("距離別着回数 芝1201-2200", "002001000001001000")
      .raw("距離別着回数 ダート2201以上", "000000000000002000");
  return r.record();
}

// Meeting and day are fixed at "01", and the race number is padded by Two, so number 3 becomes
// "03".
std::string PlainRace(const std::string& date, const std::string& course, int number,
                      const std::string& dataKind) {
  RecordBuilder r = RaceOf(dataKind, date, course, "01", "01", Two(number));
  r.raw("競走種別コード", "12").raw("距離", "1600").raw("トラックコード", "23")
      .raw("登録頭数", "18");
  return r.record();
}

// The bracket is always "1"; race and horse numbers are padded by Two so they match PlainRace's
// keys for the same date and course.
std::string PlainRunner(const std::string& date, const std::string& course, int race,
                        int horseNumber, const std::string& horse, const std::string& dataKind) {
  return RunnerOf(dataKind, date, course, "01", "01", Two(race), "1", Two(horseNumber), horse)
      .record();
}

// Writes only the key, affiliation and central placing counts; every other UM field is left unset.
std::string PlainHorse(const std::string& horse, const std::string& affiliation,
                       const std::string& centralPlacings) {
  RecordBuilder r("UM");
  r.raw("データ区分", "1")
      .raw("血統登録番号", horse)
      .raw("東西所属コード", affiliation)
      .raw("中央合計着回数", centralPlacings);
  return r.record();
}

// The function-local static is built once, on first call, so the returned reference stays valid
// for the whole test run.
const std::vector<PastRunCase>& Horse1PastRuns() {
  static const std::vector<PastRunCase> runs = {
      // A loser on turf (track 10, "11" in the old-old layout): the rival is the winner, 0.5
      // seconds ahead.
      {"20260510", "05", "02", "06", "11", "青葉賞", "B", "13", "A01", "2", "010", "３歳オープン",
       "2400", "10", "18", "17", "17", "1", "2", "3",
       "05", "3", "1", "560", "0", "01126", "横山武", "0", "01090", "鹿戸雄", "0", "480", "+",
       "012", "03030302", "473", "352", "1345", "Z05", "02", "02", "03", "0045", "04000000",
       "00120000", "2023100077", "ライバルワン", "+005",
       "2", "+12", "+05", "1340"},
      // The winner on dirt: the rival is the runner-up, 0.3 seconds behind.
      {"20260412", "09", "01", "04", "07", "春菜賞", " ", "12", "A00", "1", "701", "１勝クラス",
       "1800", "24", "10", "16", "16", "2", "1", "4",
       "12", "6", "1", "550", "1", "00660", "武豊", "1", "01090", "鹿戸雄", "0", "476", " ",
       "000", "01010101", "480", "360", "1523", "   ", "01", "01", "01", "0021", "00700000",
       "00000000", "2023100088", "ライバルツー", "-003",
       "4", "000", "-03", "1526"},
      // A track code of neither turf nor dirt: going "0"; no time difference.
      {"20260301", "10", "01", "02", "03", "早春賞", " ", "18", "000", "4", "010", "障害未勝利",
       "2860", "00", "14", "14", "12", "3", "2", "2",
       "07", "4", "1", "600", "0", "01001", "石神", "0", "01090", "鹿戸雄", "1", "470", "-",
       "008", "00000000", "000", "000", "0000", "   ", "00", "00", "09", "0121", "00000000",
       "00000000", "0000000000", "", "9999",
       "0", "-08", "000", "0000"},
  };
  return runs;
}

// Writes the race keys and race-level fields of a past-run row under data kind "7".
std::string PastRace(const PastRunCase& run) {
  RecordBuilder r = RaceOf("7", run.date, run.course, run.meeting, run.day, run.race);
  r.text("競走名略称3文字", Sjis(run.shortName))
      .raw("グレードコード", run.grade)
      .raw("競走種別コード", run.raceType)
      .raw("競走記号コード", run.symbol)
      .raw("重量種別コード", run.weightRule)
      .raw("競走条件コード 最若年条件", run.youngest)
      .text("競走条件名称", Sjis(run.conditionName))
      .raw("距離", run.distance)
      .raw("トラックコード", run.track)
      .raw("登録頭数", run.registered)
      .raw("出走頭数", run.starters)
      .raw("入線頭数", run.finishers)
      .raw("天候コード", run.weather)
      .raw("芝馬場状態コード", run.turfGoing)
      .raw("ダート馬場状態コード", run.dirtGoing);
  return r.record();
}

// corners holds four two-character positions, e.g. "03030302" gives "03", "03", "03" and "02". The
// rival is written as occurrence 1 of the rival group.
std::string PastRunner(const PastRunCase& run, const std::string& horse) {
  RecordBuilder r = RunnerOf("7", run.date, run.course, run.meeting, run.day, run.race,
                             run.bracket, run.number, horse);
  r.raw("性別コード", run.sex)
      .raw("負担重量", run.carried)
      .raw("ブリンカー使用区分", run.blinker)
      .raw("騎手コード", run.jockeyCode)
      .text("騎手名略称", Sjis(run.jockeyName))
      .raw("騎手見習コード", run.apprentice)
      .raw("調教師コード", run.trainerCode)
      .text("調教師名略称", Sjis(run.trainerName))
      .raw("異常区分コード", run.abnormality)
      .raw("馬体重", run.bodyWeight)
      .raw("増減符号", run.sign)
      .raw("増減差", run.change)
      .raw("1コーナーでの順位", run.corners.substr(0, 2))
      .raw("2コーナーでの順位", run.corners.substr(2, 2))
      .raw("3コーナーでの順位", run.corners.substr(4, 2))
      .raw("4コーナーでの順位", run.corners.substr(6, 2))
      .raw("後4ハロンタイム", run.last4)
      .raw("後3ハロンタイム", run.last3)
      .raw("走破タイム", run.time)
      .raw("着差コード", run.margin)
      .raw("入線順位", run.arrival)
      .raw("確定着順", run.placing)
      .raw("単勝人気順", run.popularity)
      .raw("単勝オッズ", run.odds)
      .raw("獲得本賞金", run.prize)
      .raw("獲得付加賞金", run.added)
      .raw("1着馬(相手馬)情報", 1, "血統登録番号", run.rivalId)
      .text("1着馬(相手馬)情報", 1, "馬名", Sjis(run.rivalName))
      .raw("タイム差", run.timeDifference);
  return r.record();
}
