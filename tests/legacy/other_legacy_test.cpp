// The annual schedule, the special registrations, the deregistered masters and the local-race
// results: hand-built records in, the expected records spelled out from their layouts, and the
// archives read back by lhasa.

#include "card_week.h"
#include "legacy/dereg_writer.h"
#include "legacy/local_results_writer.h"
#include "legacy/schedule_writer.h"
#include "legacy/special_writer.h"
#include "legacy_fixture.h"
#include "record_builder.h"
#include "support/lha_reader.h"
#include "util/result_codes.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// End date passed to ConvertDeregistered. It is written after each deregistered horse, and its
// last six digits name the horse archive m1260616.lzh.
constexpr const char* kEndDate = "20260616";

// Text padded with full-width spaces to `bytes`.
std::string FwPad(const std::string& utf8, int bytes) {
  std::string text = Sj(utf8);
  // The pad count is (bytes - size) / 2, so integer division drops a left-over odd byte.
  return text + Fw((bytes - static_cast<int>(text.size())) / 2);
}

std::string Digits(int n, int width) {
  std::string text = std::to_string(n);
  // Left-pads with zeros, so Digits(7, 2) is "07"; n must not have more digits than width.
  return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

bool Logged(const std::vector<std::string>& log, const std::string& part) {
  for (const std::string& line : log) {
    // Matches a fragment anywhere in any line, so callers can pass just the part of a message they
    // care about.
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// --- Annual schedule ---

std::string YsRecord(const std::string& made, const std::string& date, const std::string& course,
                     bool graded, const std::string& dataKind = "1") {
  RecordBuilder r("YS");
  r.raw("データ区分", dataKind).raw("データ作成年月日", made);
  // The first four characters of date give the year, and the next four give month and day.
  r.raw("開催年", date.substr(0, 4)).raw("開催月日", date.substr(4, 4)).raw("競馬場コード", course);
  r.raw("開催回[第N回]", "03").raw("開催日目[N日目]", "02").raw("曜日コード", "1");
  // Only entry 2 of the group is filled, so the expected record shows entries 1 and 3 as 90 spaces
  // each.
  if (graded) {
    const std::string g = "重賞案内";
    r.raw(g, 2, "特別競走番号", "0123").text(g, 2, "競走名本題", Sj("東京優駿"));
    r.text(g, 2, "競走名略称3文字", Sj("ダービ")).raw(g, 2, "重賞回次[第N回]", "093");
    r.raw(g, 2, "グレードコード", "A").raw(g, 2, "距離", "2400").raw(g, 2, "トラックコード", "11");
  }
  return r.record();
}

TEST_F(LegacyTest, ScheduleOfAYearOneRecordPerDayAndCourse) {
  config.LegLzhOut = true;
  WriteRecords("YSCH_YS", {
      YsRecord("20260101", "20260607", "05", false),  // replaced by the later record of its day
      YsRecord("20251231", "20251228", "06", true),   // another year
      YsRecord("20260101", "20260606", "08", false),
      YsRecord("20260301", "20260607", "05", true),
  });
  // LoadSchedule takes the year to convert, so the record of the year before falls outside it.
  ASSERT_EQ(legacy.LoadSchedule("2026"), kResultOk);
  ASSERT_EQ(ConvertSchedule(legacy, "2026"), kResultOk);
  // Four records give two days: the record of the other year is dropped, and of the two records
  // for one day and course the later-made one stands.
  EXPECT_EQ(legacy.ScheduleCount, 2);
  EXPECT_FALSE(fs::exists(Temp("JracSch1.dat")));
  TempDir unpacked;
  // The archive name is yy, the year, then yy; the work file in Temp is removed once it is packed.
  ASSERT_EQ(RunCommand("lha xw='" + unpacked.path() + "' '" + Out("yy2026yy.lzh") + "'").status, 0);
  // Each record is the 15-byte day key (8 + 2 + 2 + 2 + 1) followed by three 90-byte entries, 285
  // bytes compared.
  std::vector<std::string> days = FileRecords(unpacked.file("JracSch1.dat"), 287);
  ASSERT_EQ(days.size(), 2u);
  // Entries of distance "0000" are no graded races: 90 spaces each.
  EXPECT_EQ(days[0], "20260606" "08" "03" "02" "1" + Rep(' ', 270));
  EXPECT_EQ(days[1], "20260607" "05" "03" "02" "1" + Rep(' ', 90) + FwPad("東京優駿", 60) +
                         Sj("ダービ") + "093" "A" + Rep('0', 20) + Rep(' ', 90));

  // No source record belongs to 2027, so the load itself reports failure.
  EXPECT_EQ(legacy.LoadSchedule("2027"), kResultFailed);
}

// --- Special registrations ---

// A TK record of race `race` on 13 June 2026 at Tokyo with `nominated` horses; horse h (from 1)
// is 2023100000 + h, all of one trainer.
std::string TkRecord(int race, int nominated, const std::string& made = "20260607") {
  RecordBuilder r("TK");
  r.raw("データ区分", "1").raw("データ作成年月日", made);
  r.raw("開催年", "2026").raw("開催月日", "0613").raw("競馬場コード", "05");
  r.raw("開催回[第N回]", "03").raw("開催日目[N日目]", "04").raw("レース番号", Digits(race, 2));
  r.raw("曜日コード", "6").text("競走名本題", Sj("東京優駿")).text("競走名略称3文字", Sj("ダービ"));
  r.raw("重賞回次[第N回]", "093").raw("グレードコード", "A").raw("競走種別コード", "14");
  r.raw("競走記号コード", "A01").raw("重量種別コード", "3");
  r.raw("競走条件コード 2歳条件", "000").raw("競走条件コード 3歳条件", "010");
  r.raw("競走条件コード 4歳条件", "703").raw("競走条件コード 5歳以上条件", "704");
  r.raw("競走条件コード 最若年条件", "705").raw("距離", "2400").raw("トラックコード", "11");
  r.raw("ハンデ発表日", "20260608").raw("登録頭数", Digits(nominated, 3));
  const std::string g = "登録馬毎情報";
  // All 300 nominee slots are set; those past nominated get empty values in every sub-field, so
  // none of them carries horse data.
  for (int n = 1; n <= 300; ++n) {
    if (n > nominated) {
      for (const char* sub : {"連番", "血統登録番号", "馬名", "性別コード", "調教師コード",
                              "調教師名略称", "負担重量"}) {
        r.raw(g, n, sub, "");
      }
      continue;
    }
    // Horse n gets 2023100 followed by n in three digits.
    r.raw(g, n, "連番", Digits(n, 3)).raw(g, n, "血統登録番号", "2023100" + Digits(n, 3));
    r.text(g, n, "馬名", Sj("トクベツ")).raw(g, n, "性別コード", "1");
    r.raw(g, n, "調教師コード", "01090").text(g, n, "調教師名略称", Sj("鹿戸雄"));
    r.raw(g, n, "負担重量", "570");
  }
  return r.record();
}

std::string NomineeSlot(int h) {
  // One 48-byte slot: 3 + 10 + 18 + 1 + 3 + 5 + 8 bytes. The weight comes before the trainer code
  // here, unlike the order in the source record.
  return Digits(h, 3) + "2023100" + Digits(h, 3) + FwPad("トクベツ", 18) + "1" "570" "01090" +
         FwPad("鹿戸雄", 8);
}

// Positions 1 to 327 of a special-registration record of race 11, carrying `number` and `count`.
std::string SpecialHead(const std::string& number, int count) {
  // The race number sits at offset 14, which the tests read with substr(14, 2).
  std::string r = "20260613" "05" "03" "04" + number + "6";
  r += FwPad("東京優駿", 40) + Fw(10) + Sj("ダービ") + "093" "A" "14" "A01" "3" "000010703704705";
  r += Fw(12) + "2400" "11" + Rep('0', 10) + Rep('0', 84);
  // No course record of the race: the defaults of the course-record part.
  r += Rep('0', 35) + Fw(9) + Rep('0', 9) + Fw(4) + Rep('0', 6) + Fw(4);
  // The nominee count is the last head field, at offset 324, right before the first slot at 327.
  r += "20260608" + Digits(count, 3);
  return r;
}

class SpecialTest : public LegacyTest {
 protected:
  // Races 1 to 11 of the day with one nominee each, race 5 with none, and race `big` with
  // `nominated` horses.
  void WriteDay(int big, int nominated, int lastRace = 11) {
    std::vector<std::string> records;
    for (int race = 1; race <= lastRace; ++race) {
      // Every race of the day is written as a record, race 5 included, so each number up to
      // lastRace counts as used.
      records.push_back(TkRecord(race, race == big ? nominated : race == 5 ? 0 : 1));
    }
    WriteRecords("TOKU_TK", records);
    // A course record of another course: the races have none.
    RecordBuilder rc("RC");
    // Course 08 differs from the races' course 05, so SpecialHead's defaults for a missing course
    // record apply.
    rc.raw("データ区分", "1").raw("競馬場コード", "08").raw("競走種別コード", "13");
    rc.raw("距離", "2400").raw("トラックコード", "11");
    WriteRecords("TCVN_RC", {rc.record()});
  }
};

TEST_F(SpecialTest, HundredFiftyNomineesTakeTheHighestFreeRaceNumberOfTheirDay) {
  config.LegLzhOut = true;
  WriteDay(11, 150);
  ASSERT_EQ(LoadSpecialSources(legacy), kResultOk);
  ASSERT_EQ(ConvertSpecial(legacy), kResultOk);
  // Races 1 to 4 and 6 to 10, and race 11 in two blocks; race 5 has no nominee.
  EXPECT_EQ(legacy.SpecialCount, 11);
  EXPECT_FALSE(fs::exists(Temp("JracTok1.dat")));
  TempDir unpacked;
  ASSERT_EQ(RunCommand("lha xw='" + unpacked.path() + "' '" + Out("tt260607.lzh") + "'").status, 0);
  // The head is 327 bytes and each of the 100 slots is 48 bytes, so 327 + 100 × 48 = 5127 bytes of
  // each record are compared.
  std::vector<std::string> records = FileRecords(unpacked.file("JracTok1.dat"), 5129);
  ASSERT_EQ(records.size(), 11u);
  for (int i = 0; i < 9; ++i) {
    // The first nine records are races 1 to 4 and 6 to 10, so index i maps to race i + 1 before
    // race 5 and to i + 2 after it.
    EXPECT_EQ(records[static_cast<std::size_t>(i)].substr(14, 2), Digits(i < 4 ? i + 1 : i + 2, 2));
  }
  std::string first = SpecialHead("11", 100);
  for (int h = 1; h <= 100; ++h) first += NomineeSlot(h);
  EXPECT_EQ(records[9], first);
  // The second block carries horses 101 to 150 with a count of 50, under number 12, the only
  // number above the day's races.
  std::string second = SpecialHead("12", 50);
  for (int h = 101; h <= 150; ++h) second += NomineeSlot(h);
  // Its 50 unused slots are 48 spaces each.
  second += Rep(' ', 48 * 50);
  EXPECT_EQ(records[10], second);
}

TEST_F(SpecialTest, BlocksWithoutAFreeRaceNumberAreLeftOutAndLogged) {
  // Race 10 has 250 nominees: its second block takes 12, its third finds every number in use.
  WriteDay(10, 250);
  ASSERT_EQ(LoadSpecialSources(legacy), kResultOk);
  ASSERT_EQ(ConvertSpecial(legacy), kResultOk);
  EXPECT_EQ(legacy.SpecialCount, 11);
  std::vector<std::string> records = FileRecords(Out("JracTok1.dat"), 5129);
  ASSERT_EQ(records.size(), 11u);
  // Race 10 keeps its number for the first 100 horses; the second block moves to 12 and starts
  // with nominee 101.
  EXPECT_EQ(records[8].substr(14, 2) + records[8].substr(324, 3), "10100");
  EXPECT_EQ(records[9].substr(14, 2) + records[9].substr(324, 3), "12100");
  EXPECT_EQ(records[9].substr(327, 3), "101");
  EXPECT_EQ(records[10].substr(14, 2), "11");
  // Horses 201 to 250 find no number, so they are logged under the record key ending in race 10
  // and not written. The conversion still reports success.
  EXPECT_TRUE(Logged(Log(), "TK 2026061305030410（空きレース番号がないため201～250頭目を出力できません）"));

  // Twelve races on the day: no number is free for the second block of race 12.
  WriteDay(12, 101, 12);
  ASSERT_EQ(LoadSpecialSources(legacy), kResultOk);
  ASSERT_EQ(ConvertSpecial(legacy), kResultOk);
  // Races 1 to 4 and 6 to 12 give 11 records again; the 101st horse of race 12 is the one logged.
  EXPECT_EQ(legacy.SpecialCount, 11);
  EXPECT_TRUE(Logged(Log(), "TK 2026061305030412（空きレース番号がないため101～101頭目を出力できません）"));
}

TEST_F(SpecialTest, TheLatestRecordOfARaceStands) {
  // Both records are race 11 of the same day; the one made later, with two nominees, must replace
  // the other.
  std::vector<std::string> records = {TkRecord(11, 3, "20260607"), TkRecord(11, 2, "20260608")};
  WriteRecords("TOKU_TK", records);
  WriteRecords("TCVN_RC", {RecordBuilder("RC").record()});
  ASSERT_EQ(LoadSpecialSources(legacy), kResultOk);
  ASSERT_EQ(ConvertSpecial(legacy), kResultOk);
  std::vector<std::string> written = FileRecords(Out("JracTok1.dat"), 5129);
  ASSERT_EQ(written.size(), 1u);
  // The nominee count at offset 324 shows which record stood.
  EXPECT_EQ(written[0].substr(324, 3), "002");
}

// --- Deregistered masters ---

std::string UmRecord(const std::string& dataKind, const std::string& horse,
                     const std::string& name) {
  RecordBuilder r("UM");
  r.raw("データ区分", dataKind).raw("血統登録番号", horse).text("馬名", Sj(name));
  return r.record();
}

std::string PersonRecord(const char* type, const std::string& code, const std::string& flag,
                         const std::string& affiliation) {
  const bool jockey = std::string(type) == "KS";
  RecordBuilder r(type);
  r.raw("データ区分", "1").raw(jockey ? "騎手コード" : "調教師コード", code);
  r.raw(jockey ? "騎手抹消区分" : "調教師抹消区分", flag);
  // A deregistered person gets a date built from the last two digits of the code, so 01002 yields
  // 20260502; the others get zeros.
  r.raw(jockey ? "騎手免許抹消年月日" : "調教師免許抹消年月日", flag == "1" ? "202605" + code.substr(3) : "00000000");
  r.raw(jockey ? "騎手東西所属コード" : "調教師東西所属コード", affiliation);
  return r.record();
}

TEST_F(LegacyTest, DeregisteredHorsesJockeysAndTrainers) {
  config.LegLzhOut = true;
  // Data kind 9 marks the horses to write; the kind-1 horse stays out, as the HorseCount of 2
  // shows.
  WriteRecords("DIFN_UM", {UmRecord("9", "2020105555", "ヨンジュウハチバイトノナマエ"),
                           UmRecord("1", "2023100001", "アタラシイウマ"),
                           UmRecord("9", "2019101234", "マッショウ")});
  ASSERT_EQ(LoadDeregistered(legacy, DeregisteredKind::Horses), kResultOk);
  ASSERT_EQ(ConvertDeregistered(legacy, DeregisteredKind::Horses, kEndDate), kResultOk);
  EXPECT_EQ(legacy.HorseCount, 2);
  // Horses come out sorted by number. The long name is cut to its first nine characters, and the
  // short one is padded to 18 bytes.
  ExpectLhaReadsBack(Out("m1260616.lzh"),
                     {{"JracDelu.dat", "2019101234" + FwPad("マッショウ", 18) + kEndDate + "\r\n" +
                                           "2020105555" + Sj("ヨンジュウハチバイ") + kEndDate +
                                           "\r\n"}});
  EXPECT_FALSE(fs::exists(Temp("JracDelu.dat")));

  // With packing off, the file lands directly in Out.
  config.LegLzhOut = false;
  // Of the four jockeys only 01001 and 01002 are written, sorted by code. 01003 with affiliation 3
  // and 01004 with flag 0 drop out.
  WriteRecords("DIFN_KS", {PersonRecord("KS", "01002", "1", "2"), PersonRecord("KS", "01001", "1", "1"),
                           PersonRecord("KS", "01003", "1", "3"), PersonRecord("KS", "01004", "0", "1")});
  ASSERT_EQ(LoadDeregistered(legacy, DeregisteredKind::Jockeys), kResultOk);
  ASSERT_EQ(ConvertDeregistered(legacy, DeregisteredKind::Jockeys, kEndDate), kResultOk);
  EXPECT_EQ(legacy.JockeyCount, 2);
  EXPECT_EQ(ReadAll(Out("JracDelk.dat")), "01001" "20260501\r\n" "01002" "20260502\r\n");

  // No trainer qualifies: no file, and that is no failure.
  WriteRecords("DIFN_CH", {PersonRecord("CH", "01005", "0", "1"), PersonRecord("CH", "01006", "1", "4")});
  ASSERT_EQ(LoadDeregistered(legacy, DeregisteredKind::Trainers), kResultOk);
  ASSERT_EQ(ConvertDeregistered(legacy, DeregisteredKind::Trainers, kEndDate), kResultOk);
  EXPECT_EQ(legacy.TrainerCount, 0);
  EXPECT_FALSE(fs::exists(Out("JracDelc.dat")));
  EXPECT_FALSE(fs::exists(Temp("JracDelc.dat")));

  // Removing the trainers' source makes the load fail, unlike a source that simply has no
  // qualifying record.
  fs::remove(Temp("DIFN_CH.txt"));
  EXPECT_EQ(LoadDeregistered(legacy, DeregisteredKind::Trainers), kResultFailed);
}

// --- Local-race results ---

TEST_F(LegacyTest, LocalResultsLeaveOutRacesWithInconsistentCountsWhenAsked) {
  const std::string date = "20260611";
  // Races 1 and 2 share course 30; race 3 at course 05 must never reach the output.
  std::vector<std::string> races = {PlainRace(date, "30", 1, "A"), PlainRace(date, "30", 2, "A"),
                                    PlainRace(date, "05", 3, "7")};  // a central race
  // This record keeps its creation date at offset 3, eight bytes long.
  races[1].replace(3, 8, "20260612");  // the latest creation date names the archive
  std::vector<std::string> runners;
  for (int horse = 1; horse <= 18; ++horse) {
    // Race 1 gets 18 runners, and race 2 gets only horses 1 to 17.
    runners.push_back(PlainRunner(date, "30", 1, horse, "20201000" + Digits(horse, 2), "A"));
    // Race 2 registered 18 horses and has 17 runners.
    if (horse < 18) runners.push_back(PlainRunner(date, "30", 2, horse, "20211000" + Digits(horse, 2), "A"));
  }
  WriteRecords("DIFN_RA", races);
  WriteRecords("DIFN_SE", runners);

  // With the switch on, race 2, whose runner count disagrees with its registration, is left out.
  config.LegChihoHuseigoYokusei = true;
  ASSERT_EQ(LoadLocalSources(legacy), kResultOk);
  ASSERT_EQ(ConvertLocalResults(legacy), kResultOk);
  EXPECT_EQ(legacy.LocalCount, 1);
  std::vector<std::string> results = FileRecords(Out("JracSei1.dat"), 3048);
  ASSERT_EQ(results.size(), 1u);
  // The one result is race 1 of course 30 on the date.
  EXPECT_EQ(results[0].substr(0, 16), "2026" "06" "11" "30" "01" "01" "01");
  // Local races have no payouts: every payout group is zeros.
  EXPECT_EQ(results[0].substr(333, 271), Rep('0', 271));

  config.LegChihoHuseigoYokusei = false;
  config.LegLzhOut = true;
  // Loads again from the same sources with the switch off, so both local races are written and
  // packed.
  ASSERT_EQ(LoadLocalSources(legacy), kResultOk);
  ASSERT_EQ(ConvertLocalResults(legacy), kResultOk);
  EXPECT_EQ(legacy.LocalCount, 2);
  // The archive is named s6 plus the last six digits of the latest creation date, not of the race
  // date.
  EXPECT_EQ(ListedNames(Out("s6260612.lzh")), std::vector<std::string>{"JracSei1.dat"});
  EXPECT_FALSE(fs::exists(Temp("JracSei1.dat")));

  // No local race in the differences.
  WriteRecords("DIFN_RA", {races[2]});
  // Only the central race remains, and a source without any local race makes the load fail.
  EXPECT_EQ(LoadLocalSources(legacy), kResultFailed);
}

}  // namespace
