// Jockeys and trainers byte for byte: hand-built KS and CH records in, the old and old-old
// records spelled out field by field from their layouts, and the choices the writer makes (first
// rides and wins, name and kana splits, results boxes, the latest record of a person).

#include "legacy/person_writer.h"
#include "legacy_fixture.h"
#include "record_builder.h"
#include "support/lha_reader.h"
#include "util/result_codes.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr const char* kKijunDate = "20260611";

std::string Six(long long n) {
  std::string digits = std::to_string(n);
  return std::string(6 - digits.size(), '0') + digits;
}

// The six placing counts of group `g` (0 flat, 1 jumps, 2 to 21 course groups, 22 to 27 distance
// groups) of year block `block`: small counts that differ from group to group.
std::vector<long long> CountsOf(int block, int g) {
  std::vector<long long> counts;
  for (int i = 0; i < 6; ++i) counts.push_back(block * 100 + g * 3 + i);
  return counts;
}

std::string Box(const std::vector<long long>& counts) {
  std::string box;
  for (long long c : counts) box += Six(c);
  return box;
}

// A placing group as the layout describes it: the last `digits` digits of the 1st to 3rd counts
// and the sum of the others in as many digits, all nines when it needs more.
std::string Group(const std::vector<long long>& counts, int digits) {
  std::string group;
  for (int i = 0; i < 3; ++i) group += Six(counts[static_cast<std::size_t>(i)]).substr(6 - digits);
  long long largest = digits == 3 ? 999 : 99999;
  long long sum = std::min(largest, counts[3] + counts[4] + counts[5]);
  std::string text = std::to_string(sum);
  return group + std::string(static_cast<std::size_t>(digits) - text.size(), '0') + text;
}

const char* const kGroupNames[] = {
    "平地着回数", "障害着回数",
    "競馬場別着回数 札幌芝", "競馬場別着回数 函館芝", "競馬場別着回数 福島芝",
    "競馬場別着回数 新潟芝", "競馬場別着回数 東京芝", "競馬場別着回数 中山芝",
    "競馬場別着回数 中京芝", "競馬場別着回数 京都芝", "競馬場別着回数 阪神芝",
    "競馬場別着回数 小倉芝", "競馬場別着回数 札幌ダート", "競馬場別着回数 函館ダート",
    "競馬場別着回数 福島ダート", "競馬場別着回数 新潟ダート", "競馬場別着回数 東京ダート",
    "競馬場別着回数 中山ダート", "競馬場別着回数 中京ダート", "競馬場別着回数 京都ダート",
    "競馬場別着回数 阪神ダート", "競馬場別着回数 小倉ダート",
    "距離別着回数 芝1200以下", "距離別着回数 芝1201-2200", "距離別着回数 芝2201以上",
    "距離別着回数 ダ1200以下", "距離別着回数 ダ1201-2200", "距離別着回数 ダ2201以上",
};
constexpr int kGroups = 28;  // CH has the first 22 of them
const char* const kBlock = "本年・前年・累計成績情報";

// Money of year block b: flat prize, jump prize, flat added, jump added, ten digits each.
std::string Money(int block, int field) {
  return std::to_string(block + 1) + std::to_string(field + 1) + "34567" + std::to_string(field) +
         "90";
}
const char* const kMoneyNames[] = {"平地本賞金合計", "障害本賞金合計", "平地付加賞金合計",
                                   "障害付加賞金合計"};

void PutYearBlocks(RecordBuilder& r, int groups) {
  for (int block = 0; block < 3; ++block) {
    for (int field = 0; field < 4; ++field) {
      r.raw(kBlock, block + 1, kMoneyNames[field], Money(block, field));
    }
    for (int g = 0; g < groups; ++g) r.raw(kBlock, block + 1, kGroupNames[g], Box(CountsOf(block, g)));
  }
}

// The full-width digit n, so that names stay full-width text.
std::string FwDigit(int n) { return Sj(std::string("０１２３").substr(static_cast<std::size_t>(3 * n), 3)); }

// A recent graded win n (1 to 3).
void PutGradedWin(RecordBuilder& r, int n) {
  const std::string g = "最近重賞勝利情報";
  const std::string d = std::to_string(n);
  r.raw(g, n, "開催年", "202" + d).raw(g, n, "開催月日", "050" + d).raw(g, n, "競馬場コード", "0" + d);
  r.raw(g, n, "開催回[第N回]", "0" + d).raw(g, n, "開催日目[N日目]", "1" + d);
  r.raw(g, n, "レース番号", "1" + d).text(g, n, "競走名略称3文字", Sj("重賞") + FwDigit(n));
  r.raw(g, n, "グレードコード", n == 1 ? "A" : "B").raw(g, n, "出走頭数", "1" + d);
  r.raw(g, n, "血統登録番号", "201910000" + d).text(g, n, "馬名", Sj("ショウリバ") + FwDigit(n));
}

// Race key, starters, horse and name of a first ride or win.
void PutFirst(RecordBuilder& r, const std::string& group, int n, const std::string& key,
              const std::string& starters, const std::string& horse, const std::string& name) {
  r.raw(group, n, "開催年", key.substr(0, 4)).raw(group, n, "開催月日", key.substr(4, 4));
  r.raw(group, n, "競馬場コード", key.substr(8, 2)).raw(group, n, "開催回[第N回]", key.substr(10, 2));
  r.raw(group, n, "開催日目[N日目]", key.substr(12, 2)).raw(group, n, "レース番号", key.substr(14, 2));
  r.raw(group, n, "出走頭数", starters).raw(group, n, "血統登録番号", horse).text(group, n, "馬名", Sj(name));
}

const char* const kRide = "初騎乗情報(平地,障害)";
const char* const kWin = "初勝利情報(平地,障害)";

struct Jockey {
  std::string code = "01126";
  std::string made = "20260610";
  std::string name = "横山　武史";
  std::string kana = Pad(Sj("ﾖｺﾔﾏ"), 15) + Sj("ﾀｹｼ");
  std::string affiliation = "4";
  // First rides: flat (entry 0) and jumps (entry 1).
  std::string rideKey0 = "2016030506010203", rideKey1 = "2017040105020304";
  std::string winKey0 = "2016042405030405", winKey1 = "2018010108010112";
};

std::string KsRecord(const Jockey& j) {
  RecordBuilder r("KS");
  r.raw("データ区分", "2").raw("データ作成年月日", j.made).raw("騎手コード", j.code);
  r.raw("騎手抹消区分", "0").raw("騎手免許交付年月日", "20160301");
  r.raw("騎手免許抹消年月日", "20301231").raw("生年月日", "19981205");
  r.text("騎手名", Sj(j.name)).raw("騎手名半角カナ", j.kana).text("騎手名略称", Sj("横山武"));
  r.raw("騎乗資格コード", "1").raw("騎手見習コード", "2").raw("騎手東西所属コード", j.affiliation);
  r.text("招待地域名", Sj("香港")).raw("所属調教師コード", "01090").text("所属調教師名略称", Sj("鹿戸雄"));
  PutFirst(r, kRide, 1, j.rideKey0, "16", "2013100001", "ハツキジョウ");
  r.raw(kRide, 1, "確定着順", "05").raw(kRide, 1, "異常区分コード", "0");
  PutFirst(r, kRide, 2, j.rideKey1, "12", "2012100002", "ショウガイ");
  r.raw(kRide, 2, "確定着順", "03").raw(kRide, 2, "異常区分コード", "0");
  PutFirst(r, kWin, 1, j.winKey0, "18", "2013100003", "ハツショウリ");
  PutFirst(r, kWin, 2, j.winKey1, "14", "2012100004", "ショウガイカチ");
  for (int n = 1; n <= 3; ++n) PutGradedWin(r, n);
  PutYearBlocks(r, kGroups);
  return r.record();
}

// Cuts `len` bytes at 1-based `pos`.
std::string At(const std::string& record, int pos, int len) {
  return record.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
}

// The 54-byte recent graded win n of the old records.
std::string OldGradedWin(int n) {
  const std::string d = std::to_string(n);
  return "202" + d + "050" + d + "0" + d + "0" + d + "1" + d + "1" + d + Sj("重賞") + FwDigit(n) +
         (n == 1 ? "A" : "B") + "0" + "1" + d + "201910000" + d + Sj("ショウリバ") + FwDigit(n) +
         Fw(3);
}

// The 65-byte graded win n of the old-old records.
std::string OldOldGradedWin(int n) {
  const std::string d = std::to_string(n);
  return "0" + d + "2" + d + d + d + "1" + d + Sj("重賞") + FwDigit(n) + Fw(7) + Sj("ショウリバ") +
         FwDigit(n) + Fw(3) + Fw(9) + (n == 1 ? "A" : "B");
}

// Characters 3 to 9 of the four money fields of year block b, in the order flat prize, flat
// added, jump prize, jump added.
std::string OldMoney(int block) {
  std::string money;
  for (int field : {0, 2, 1, 3}) money += Money(block, field).substr(2, 7);
  return money;
}

std::string Groups(int block, int from, int to, int digits = 3) {
  std::string groups;
  for (int g = from; g < to; ++g) groups += Group(CountsOf(block, g), digits);
  return groups;
}

std::string ExpectedOldJockey(const Jockey& j, const std::string& name32, const std::string& kana18,
                              const std::string& firstRide, const std::string& firstWin) {
  std::string r = j.code + j.made + "0" + "20301231";
  r += name32 + kana18;
  r += Sj("横山武") + Fw(1);
  r += "19981205";
  r += j.affiliation == "4" ? "3" : j.affiliation;
  r += "1" "2" "01090" + Sj("鹿戸雄") + Fw(1);
  r += j.affiliation == "3" ? "1" : j.affiliation == "4" ? "2" : "0";
  r += Sj("香港") + Fw(8) + Fw(2);
  r += "2016";
  r += firstRide + firstWin;
  for (int n = 1; n <= 3; ++n) r += OldGradedWin(n);
  r += OldMoney(0) + OldMoney(1);
  r += Group(CountsOf(2, 0), 5) + Group(CountsOf(2, 1), 5);
  r += Groups(0, 0, kGroups) + Groups(1, 0, kGroups);
  return r;
}

// First ride (49 bytes) and first win (47 bytes) of the old jockey record.
std::string Ride(const std::string& key, const std::string& which) {
  const bool flat = which == "0";
  return key + which + (flat ? "16" "2013100001" + Sj("ハツキジョウ") + Fw(3) + "05"
                             : "12" "2012100002" + Sj("ショウガイ") + Fw(4) + "03");
}
std::string Win(const std::string& key, const std::string& which) {
  const bool flat = which == "0";
  return key + which + (flat ? "18" "2013100003" + Sj("ハツショウリ") + Fw(3)
                             : "14" "2012100004" + Sj("ショウガイカチ") + Fw(2));
}

std::string ChRecord(const std::string& code, const std::string& made, const std::string& name,
                     const std::string& affiliation) {
  RecordBuilder r("CH");
  r.raw("データ区分", "2").raw("データ作成年月日", made).raw("調教師コード", code);
  r.raw("調教師抹消区分", "0").raw("調教師免許交付年月日", "19960301");
  r.raw("調教師免許抹消年月日", "00000000").raw("生年月日", "19650102");
  r.text("調教師名", Sj(name)).raw("調教師名半角カナ", Pad(Sj("ｼｶﾄ"), 15) + Sj("ﾕｳｲﾁ"));
  r.text("調教師名略称", Sj("鹿戸雄")).raw("調教師東西所属コード", affiliation);
  r.text("招待地域名", Sj("英国"));
  for (int n = 1; n <= 3; ++n) PutGradedWin(r, n);
  PutYearBlocks(r, 22);
  return r.record();
}

class PersonWriterTest : public LegacyTest {
 protected:
  std::string Jockeys() const { return ReadAll(Out("JracKisi.dat")); }
};

TEST_F(PersonWriterTest, JockeyOfTheWeekInBothLayouts) {
  Jockey jockey;
  WriteRecords("RCVN_KS", {KsRecord(jockey)});
  ASSERT_EQ(legacy.LoadPersons("RCVN_KS", false), kResultOk);
  ASSERT_EQ(ConvertJockeys(legacy, false, kModeOld | kModeOldOld, kKijunDate), kResultOk);
  EXPECT_EQ(legacy.JockeyCount, 1);

  std::vector<std::string> old = FileRecords(Out("JracKisi.dat"), 1161);
  ASSERT_EQ(old.size(), 1u);
  // The flat first ride (2016) and the flat first win (2016) are the earlier ones.
  const std::string expected =
      ExpectedOldJockey(jockey, Sj("横山") + Fw(6) + Sj("武史") + Fw(6),
                        Sj("ﾖｺﾔﾏ") + "     " + Sj("ﾀｹｼ") + "      ",
                        Ride(jockey.rideKey0, "0"), Win(jockey.winKey0, "0"));
  ASSERT_EQ(expected.size(), 1159u);
  EXPECT_EQ(old[0], expected);

  std::vector<std::string> oldOld = FileRecords(Out("JRA#KISI.DAT"), 1065);
  ASSERT_EQ(oldOld.size(), 1u);
  const std::string& k = old[0];
  auto yymmdd = [&](int pos) { return At(k, pos + 2, 6); };
  auto fourDigits = [&](int pos) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += At(k, pos + 5 * i + 1, 4);
    return out;
  };
  std::string e = "1126" "0" "301231" + At(k, 23, 32) + At(k, 55, 18) + "981205" + "16";
  e += "160424" "05" "3" "4" "05" + Sj("ハツショウリ") + Fw(3) + Fw(9) + "18" "0";
  e += "160305" "06" "1" "2" "03" + Sj("ハツキジョウ") + Fw(3) + Fw(9) + "16" "05" "0";
  e += "3" "1090" "1" "2";
  for (int n = 1; n <= 3; ++n) e += OldOldGradedWin(n);
  e += At(k, 392, 7) + At(k, 400, 6) + At(k, 406, 7) + At(k, 414, 6);
  e += At(k, 488, 12) + At(k, 500, 12) + fourDigits(448) + fourDigits(468);
  for (int d : {0, 3, 1, 4, 2, 5}) e += At(k, 752 + 12 * d, 12);
  e += At(k, 512, 12) + At(k, 536, 12) + At(k, 560, 192) + yymmdd(6);
  e += At(k, 824, 12) + At(k, 836, 12);
  for (int d : {0, 3, 1, 4, 2, 5}) e += At(k, 1088 + 12 * d, 12);
  e += At(k, 848, 12) + At(k, 872, 12) + At(k, 896, 192);
  ASSERT_EQ(e.size(), 1063u);
  EXPECT_EQ(oldOld[0], e);
  // Course groups 1 and 3 stay out of the old-old record; the dates became yymmdd.
  EXPECT_EQ(oldOld[0].find(At(k, 524, 12)), std::string::npos);
  EXPECT_EQ(yymmdd(6), "260610");
}

TEST_F(PersonWriterTest, FirstRideAndWinChoices) {
  struct Case {
    const char* what;
    std::string ride0, ride1, win0, win1;
    std::string ride, win;  // the chosen entry
  };
  const Case cases[] = {
      // An entry of the year "0000" is no ride: the other is taken, whichever it is.
      {"second ride of year 0000", "2016030506010203", "0000000000000000", "2016042405030405",
       "2018010108010112", "0", "0"},
      {"first ride of year 0000", "0000000000000000", "2017040105020304", "2016042405030405",
       "2018010108010112", "1", "0"},
      // Two first wins of the same date and race number: entry 1.
      {"wins on one date and race", "2016030506010203", "2017040105020304", "2016042405030405",
       "2016042409010405", "0", "1"},
      {"jumps first", "2017040105020304", "2016030506010203", "2018010108010112",
       "2016042405030405", "1", "1"},
  };
  for (const Case& c : cases) {
    Jockey jockey;
    jockey.rideKey0 = c.ride0;
    jockey.rideKey1 = c.ride1;
    jockey.winKey0 = c.win0;
    jockey.winKey1 = c.win1;
    WriteRecords("RCVN_KS", {KsRecord(jockey)});
    ASSERT_EQ(legacy.LoadPersons("RCVN_KS", false), kResultOk);
    ASSERT_EQ(ConvertJockeys(legacy, false, kModeOld, kKijunDate), kResultOk);
    std::vector<std::string> old = FileRecords(Out("JracKisi.dat"), 1161);
    ASSERT_EQ(old.size(), 1u) << c.what;
    EXPECT_EQ(At(old[0], 134, 49), Ride(c.ride == "0" ? c.ride0 : c.ride1, c.ride)) << c.what;
    EXPECT_EQ(At(old[0], 183, 47), Win(c.win == "0" ? c.win0 : c.win1, c.win)) << c.what;
  }
}

TEST_F(PersonWriterTest, NamesAndKanaSplitWithoutCuttingACharacter) {
  struct Case {
    const char* what;
    std::string name;  // UTF-8, full width
    std::string kana;  // 30 bytes as given
    std::string name32, kana18;
  };
  const std::string kana = Pad(Sj("ﾖｺﾔﾏ"), 15) + Sj("ﾀｹｼ");
  const std::string kanaSplit = Sj("ﾖｺﾔﾏ") + "     " + Sj("ﾀｹｼ") + "      ";
  const Case cases[] = {
      {"space at character 9: the first 16 characters", "アイウエオカキク　ケコ", kana,
       Sj("アイウエオカキク") + Fw(1) + Sj("ケコ") + Fw(5), kanaSplit},
      {"given name cut to eight", "武　アイウエオカキクケコサシ", kana,
       Sj("武") + Fw(7) + Sj("アイウエオカキク"), kanaSplit},
      // No space to split at, or one that opens the name: the name from its first character,
      // at most 16 characters.
      {"no space", "アイウエオカキクケコサシスセソタチ", kana, Sj("アイウエオカキクケコサシスセソタ"),
       kanaSplit},
      {"leading space", "　ルメール", kana, Sj("ルメール") + Fw(12), kanaSplit},
      // A surname that fills its 15 kana bytes, or no given name: 18 spaces.
      {"15-byte kana surname", "横山　武史", Sj("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀｹｼ"), "", Rep(' ', 18)},
      {"no kana given name", "横山　武史", Pad(Sj("ﾖｺﾔﾏ"), 30), "", Rep(' ', 18)},
  };
  for (const Case& c : cases) {
    Jockey jockey;
    jockey.name = c.name;
    jockey.kana = c.kana;
    WriteRecords("RCVN_KS", {KsRecord(jockey)});
    ASSERT_EQ(legacy.LoadPersons("RCVN_KS", false), kResultOk);
    ASSERT_EQ(ConvertJockeys(legacy, false, kModeOld, kKijunDate), kResultOk);
    std::vector<std::string> old = FileRecords(Out("JracKisi.dat"), 1161);
    ASSERT_EQ(old.size(), 1u) << c.what;
    if (!c.name32.empty()) {
      EXPECT_EQ(At(old[0], 23, 32), c.name32) << c.what;
    }
    EXPECT_EQ(At(old[0], 55, 18), c.kana18) << c.what;
  }
}

TEST_F(PersonWriterTest, ResultsBoxSumsTooWideForTheirFieldAreAllNines) {
  RecordBuilder r("KS");
  r.raw("データ区分", "2").raw("データ作成年月日", "20260610").raw("騎手コード", "01126");
  r.raw(kBlock, 1, "平地着回数", Box({1234, 2, 3, 500, 400, 100}));  // 1000 others
  r.raw(kBlock, 1, "障害着回数", Box({1, 2, 3, 500, 400, 99}));      // 999 fits
  r.raw(kBlock, 3, "平地着回数", Box({123456, 2, 3, 50000, 40000, 10000}));
  r.raw(kBlock, 3, "障害着回数", Box({1, 2, 3, 50000, 40000, 9999}));
  WriteRecords("RCVN_KS", {r.record()});
  ASSERT_EQ(legacy.LoadPersons("RCVN_KS", false), kResultOk);
  ASSERT_EQ(ConvertJockeys(legacy, false, kModeOld, kKijunDate), kResultOk);
  std::vector<std::string> old = FileRecords(Out("JracKisi.dat"), 1161);
  ASSERT_EQ(old.size(), 1u);
  EXPECT_EQ(At(old[0], 488, 24), "234002003999" "001002003999");
  EXPECT_EQ(At(old[0], 448, 40), "23456000020000399999" "00001000020000399999");
}

TEST_F(PersonWriterTest, AllActiveKeepTheLatestRecordOfEachJockeyAndNameTheArchiveByIt) {
  config.LegLzhOut = true;
  Jockey early, latest, middle, other;
  early.made = "20250105";
  middle.made = "20251230";
  latest.made = "20260604";
  latest.affiliation = "1";
  other.code = "00666";
  other.made = "20260101";
  RecordBuilder deregistered("KS");
  deregistered.raw("データ区分", "1").raw("データ作成年月日", "20260701").raw("騎手コード", "00777");
  deregistered.raw("騎手抹消区分", "1");
  WriteRecords("DIFN_KS", {KsRecord(middle), KsRecord(latest), deregistered.record(),
                           KsRecord(early), KsRecord(other)});
  ASSERT_EQ(legacy.LoadPersons("DIFN_KS", true), kResultOk);
  ASSERT_EQ(ConvertJockeys(legacy, true, kModeOld, ""), kResultOk);
  EXPECT_EQ(legacy.JockeyCount, 2);
  // The deregistered jockey's later date names nothing: it was never loaded.
  const std::string archive = Out("kk260604.lzh");
  ASSERT_TRUE(fs::exists(archive));
  EXPECT_FALSE(fs::exists(Temp("JracKisi.dat")));
  TempDir unpacked;
  ASSERT_EQ(RunCommand("lha xw='" + unpacked.path() + "' '" + archive + "'").status, 0);
  std::vector<std::string> jockeys = FileRecords(unpacked.file("JracKisi.dat"), 1161);
  ASSERT_EQ(jockeys.size(), 2u);
  EXPECT_EQ(At(jockeys[0], 1, 13), "00666" "20260101");
  EXPECT_EQ(At(jockeys[1], 1, 13), "01126" "20260604");
  EXPECT_EQ(At(jockeys[1], 89, 1), "1");
  EXPECT_EQ(At(jockeys[1], 105, 1), "0");
}

TEST_F(PersonWriterTest, TrainersOfTheWeekInBothLayoutsPackedUnderTheSwitchDate) {
  config.LegLzhOut = true;
  config.OutDir[kSlotOldOldCard] = Out("kk");
  fs::create_directories(Out("kk"));
  WriteRecords("RCVN_CH", {ChRecord("01090", "20260610", "鹿戸　雄一", "3")});
  ASSERT_EQ(legacy.LoadPersons("RCVN_CH", false), kResultOk);
  ASSERT_EQ(ConvertTrainers(legacy, false, kModeOld | kModeOldOld, kKijunDate), kResultOk);
  EXPECT_EQ(legacy.TrainerCount, 1);
  // Both layouts go into archives of the same name, in the trainers' and the old-old folders.
  EXPECT_EQ(ListedNames(Out("kk/cc260611.lzh")), std::vector<std::string>{"jra#chok.dat"});
  EXPECT_FALSE(fs::exists(Temp("JracChok.dat")));
  EXPECT_FALSE(fs::exists(Temp("JRA#CHOK.DAT")));
  TempDir unpacked;
  ASSERT_EQ(RunCommand("lha xw='" + unpacked.path() + "' '" + Out("cc260611.lzh") + "'").status, 0);
  std::vector<std::string> trainers = FileRecords(unpacked.file("JracChok.dat"), 906);
  ASSERT_EQ(trainers.size(), 1u);
  std::string e = "01090" "20260610" "0" "00000000";
  e += Sj("鹿戸") + Fw(6) + Sj("雄一") + Fw(6);
  e += Sj("ｼｶﾄ") + "      " + Sj("ﾕｳｲﾁ") + "     ";
  e += Sj("鹿戸雄") + Fw(1) + "19650102" "3" "1" + Sj("英国") + Fw(8) + Fw(2) + "1996";
  for (int n = 1; n <= 3; ++n) e += OldGradedWin(n);
  e += OldMoney(0) + OldMoney(1);
  e += Group(CountsOf(2, 0), 5) + Group(CountsOf(2, 1), 5);
  e += Groups(0, 0, 22) + Groups(1, 0, 22);
  ASSERT_EQ(e.size(), 904u);
  EXPECT_EQ(trainers[0], e);
}

TEST_F(PersonWriterTest, OldOldTrainerFromTheOldRecord) {
  WriteRecords("RCVN_CH", {ChRecord("01090", "20260610", "鹿戸　雄一", "2")});
  ASSERT_EQ(legacy.LoadPersons("RCVN_CH", false), kResultOk);
  ASSERT_EQ(ConvertTrainers(legacy, false, kModeOld | kModeOldOld, kKijunDate), kResultOk);
  const std::string c = FileRecords(Out("JracChok.dat"), 906).at(0);
  std::vector<std::string> oldOld = FileRecords(Out("JRA#CHOK.DAT"), 811);
  ASSERT_EQ(oldOld.size(), 1u);
  auto fourDigits = [&](int pos) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += At(c, pos + 5 * i + 1, 4);
    return out;
  };
  std::string e = "1090" "0" "000000" + At(c, 23, 32) + At(c, 55, 18) + "650102" "96" "2";
  for (int n = 1; n <= 3; ++n) e += OldOldGradedWin(n);
  e += At(c, 281, 7) + At(c, 289, 6) + At(c, 295, 7) + At(c, 303, 6);
  e += At(c, 377, 12) + At(c, 389, 12) + fourDigits(337) + fourDigits(357);
  e += At(c, 401, 12) + At(c, 425, 12) + At(c, 449, 192) + "260610";
  e += At(c, 641, 12) + At(c, 653, 12) + At(c, 665, 12) + At(c, 689, 12) + At(c, 713, 192);
  ASSERT_EQ(e.size(), 809u);
  EXPECT_EQ(oldOld[0], e);
}

}  // namespace
