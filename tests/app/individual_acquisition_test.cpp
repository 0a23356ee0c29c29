// Individual acquisition through the run driver and the emulator: run kinds 5 and 6 with the
// inputs of their pages.

#include "run/individual_acquisition.h"
#include "app/number_field.h"
#include "support/core_fixture.h"
#include "support/temp_dir.h"
#include "util/local_time.h"
#include "util/result_codes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The question a stored run asks when its start date is more than 31 days back; the tests compare
// the Ask texts with it.
constexpr const char* kLongAgoQuestion =
    "31日以上前の日付が指定されました。\r\n\r\nデータ種別によってはDLするデータ量が多くなる\r\n"
    "可能性があります。\r\nよろしいですか？";

// True when any line starts with prefix; rfind starting at 0 matches only at the beginning.
bool Logged(const Lines& log, const std::string& prefix) {
  return std::any_of(log.begin(), log.end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// The names are sorted because directory_iterator gives no fixed order.
Lines Entries(const std::string& folder) {
  Lines names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class IndividualTest : public CoreTest {
 protected:
  // Each fixture has its own output folders under the store root, set as OutDir[18] and
  // OutDir[19]; the tests expect the stored run and the realtime run to write there.
  IndividualTest()
      : storedDir(store.root.file("stored-out")), realtimeDir(store.root.file("rt-out")) {
    fs::create_directories(storedDir);
    fs::create_directories(realtimeDir);
    TConfig& config = core.Config();
    config.OutDir[18] = storedDir;
    config.OutDir[19] = realtimeDir;
    config.NamingPattern = 0;
    // A clock fixed at 0 ms makes every elapsed time zero, so the logs show 0.000 sec.
    core.Context().SetClock([] { return std::chrono::milliseconds{0}; });
  }

  RunOutcome RunStored(const std::string& code, int option, const std::string& year,
                       const std::string& month, const std::string& day) {
    core.Inputs.activePage = RunPage::Chikuseki;
    // The page keeps the option zero-based, so option 1 is stored as 0; this helper always sets
    // the time fields to 00.
    core.Inputs.stored = {DataSpecIndex(kIndividualStoredKinds, code), year, month, day,
                          "00", "00", "00", option - 1};
    return core.StartRun(kRunByPage);
  }

  RunOutcome RunRealtime(const std::string& code, int course = 1, int race = 1) {
    core.Inputs.activePage = RunPage::Sokuho;
    // Course and race are zero-based in the inputs; the date is always 2023-01-05, the day the
    // test data use.
    core.Inputs.realtime = {DataSpecIndex(kIndividualRealtimeKinds, code), "2023", "01", "05",
                            course - 1, race - 1};
    return core.StartRun(kRunByPage);
  }

  std::string storedDir;
  std::string realtimeDir;
};

// yyyy, mm, dd of the day `days` before today.
std::array<std::string, 3> DaysAgo(int days) {
  // Subtracting through sys_days crosses month and year ends: 5 days before 2023-01-03 is
  // 2022-12-29.
  std::chrono::year_month_day date{std::chrono::sys_days{LocalToday()} - std::chrono::days{days}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  std::string all = text;
  return {all.substr(0, 4), all.substr(4, 2), all.substr(6, 2)};
}

TEST_F(IndividualTest, StoredRunWritesIntoItsFolderAndTheSameRequestTwiceRepeatsTheRecords) {
  const std::string ra = Record("RA", "20230105", "ra");
  const std::string se = Record("SE", "20230105", "se");
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {ra, se});
  core.Config().IgnoreShuseiData = true;
  host.answers = {Answer::Yes, Answer::Yes};  // the 31-day question, twice

  EXPECT_TRUE(RunStored("RACE", 1, "2023", "01", "01").Succeeded());
  EXPECT_EQ(Log(), (Lines{"《 個別取得（蓄積系） 》", "", "> ダウンロード", "",
                          "> 蓄積(RACE) …… OK", "", "> 処理終了", "  ﾀﾞｳﾝﾛｰﾄﾞ : 0.000 sec", "",
                          kDashes, ""}));
  const JVLINK_PARA& request = core.Context().LastRequest();
  // The request starts at the page's date with time 000000, and option 1 is passed through as 1.
  EXPECT_EQ(request.FromTime, "20230101000000");
  EXPECT_EQ(request.Option, 1);
  EXPECT_EQ(request.OutDir, storedDir);
  EXPECT_TRUE(request.StopAfterDateTo);
  EXPECT_EQ(core.Figures().OkCount, 1);

  // The same request again adds the records to the files already there, so each file ends up
  // holding its record twice.
  EXPECT_TRUE(RunStored("RACE", 1, "2023", "01", "01").Succeeded());
  EXPECT_EQ(ReadAll(storedDir + "/RACE_RA_1_2301010000.txt"), ra + ra);
  EXPECT_EQ(ReadAll(storedDir + "/RACE_SE_1_2301010000.txt"), se + se);
}

TEST_F(IndividualTest, StoredDateIsCheckedAndAnOldOneAskedAbout) {
  store.AddStored("RACE", "RARA", "20230105", "29991231000000", {Record("RA", "20230105", "a")});
  const auto day31 = DaysAgo(31);
  const auto day32 = DaysAgo(32);
  // A date 31 days back runs without a question. A date 32 days back asks, and the answer is No.
  // Impossible, non-numeric, empty and year-zero dates get a warning and no question.
  struct Case {
    std::array<std::string, 3> date;
    bool bad;
    bool asked;
    bool runs;
  } cases[] = {
      {day31, false, false, true},
      {day32, false, true, false},  // answered No
      {{"2023", "02", "30"}, true, false, false},
      {{"2023", "13", "01"}, true, false, false},
      {{"20x3", "01", "01"}, true, false, false},
      {{"2023", "01", ""}, true, false, false},
      {{"0000", "01", "01"}, true, false, false},
  };
  for (const Case& c : cases) {
    ClearRecords();
    std::string name = c.date[0] + "-" + c.date[1] + "-" + c.date[2];
    RunOutcome outcome = RunStored("RACE", 1, c.date[0], c.date[1], c.date[2]);

    EXPECT_EQ(outcome.Succeeded(), c.runs) << name;
    EXPECT_EQ(host.texts(HostMessage::Warn), c.bad ? Lines{"日付が不正です"} : Lines{}) << name;
    EXPECT_EQ(host.texts(HostMessage::Ask), c.asked ? Lines{kLongAgoQuestion} : Lines{}) << name;
    EXPECT_EQ(Logged(Log(), "> 蓄積(RACE)"), c.runs) << name;
    // Either refusal asks once for the focus to return to the page; a run that goes ahead asks for
    // none.
    bool refused = c.bad || c.asked;
    EXPECT_EQ(events.focusRequests.size(), refused ? 1u : 0u) << name;
    EXPECT_EQ(Logged(Log(), "*** 正常に取得できませんでした"), !c.runs) << name;
  }
}

TEST_F(IndividualTest, DataSpecAndOptionMustGoTogether) {
  store.AddStored("RACE", "RARA", "20230105", "29991231000000", {Record("RA", "20230105", "a")});
  store.WriteStoreIni("[Store]\r\nThisWeekFrom=20230101\r\n");
  const auto today = DaysAgo(0);

  // DIFN with option 2 is refused by the consistency check before any download is logged, while
  // RACE with option 2 on today's date runs.
  EXPECT_FALSE(RunStored("DIFN", 2, today[0], today[1], today[2]).Succeeded());
  EXPECT_EQ(host.texts(HostMessage::Warn),
            Lines{"パラメタ整合性エラー\r\n\r\nデータ種別「DIFN」にオプション「2」は指定できません"});
  EXPECT_FALSE(Logged(Log(), "> 蓄積"));

  EXPECT_TRUE(RunStored("RACE", 2, today[0], today[1], today[2]).Succeeded());

  // OptionAllowed is checked directly: each data spec takes only certain options, for example TCVN
  // takes 2 but not 1, and MING takes 4.
  struct Case {
    const char* kind;
    int option;
    bool allowed;
  } cases[] = {
      {"RACE", 1, true},  {"TCVN", 1, false}, {"RCVN", 1, false}, {"RACE", 2, true},
      {"TCVN", 2, true},  {"YSCH", 2, false}, {"COMM", 2, false}, {"DIFN", 3, true},
      {"TOKU", 3, false}, {"RCVN", 4, false}, {"MING", 4, true},  {"RACE", 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OptionAllowed(c.kind, c.option), c.allowed) << c.kind << " " << c.option;
  }
}

TEST_F(IndividualTest, StoredFolderDeclinedFetchesNothing) {
  core.Config().OutDir[18] = store.root.file("missing");
  // The folder question comes first and is answered No, so the run stops before the date question
  // and before any download.
  EXPECT_FALSE(RunStored("RACE", 1, "2023", "01", "01").Succeeded());
  EXPECT_EQ(host.texts(HostMessage::Ask).size(), 1u) << "only the folder question";
  EXPECT_FALSE(Logged(Log(), "> ダウンロード"));
}

TEST_F(IndividualTest, RaceLevelKindTakesCourseAndRaceIntoKeyAndFileNames) {
  Lines odds;
  for (int i = 1; i <= 6; ++i) {
    odds.push_back(Record("O" + std::to_string(i), "20230105", "odds" + std::to_string(i)));
  }
  // The key is the date followed by course 05 and race 11, which matches RunRealtime with course 5
  // and race 11.
  store.AddRealtime("0B30", "202301050511", odds);
  // Pattern 0 builds names from S_, the data spec, the record type and the key; pattern 1 uses
  // SOKUHO_, the date, the record type, and course and race.
  struct Case {
    std::uint8_t namingPattern;
    std::string prefix;
    std::string suffix;
  } cases[] = {
      {0, "S_0B30_O", "_202301050511.txt"},
      {1, "SOKUHO_20230105_O", "_0511.txt"},
  };
  for (const Case& c : cases) {
    ClearRecords();
    // The folder is created again for each case so that Entries sees only that case's files.
    fs::remove_all(realtimeDir);
    fs::create_directories(realtimeDir);
    core.Config().NamingPattern = c.namingPattern;

    EXPECT_TRUE(RunRealtime("0B30", 5, 11).Succeeded());  // 東京, race 11
    EXPECT_EQ(core.Context().LastRequest().Key, "202301050511");
    Lines expected;
    for (int i = 1; i <= 6; ++i) {
      std::string name = c.prefix + std::to_string(i) + c.suffix;
      expected.push_back(name);
      EXPECT_EQ(ReadAll(realtimeDir + "/" + name), odds[i - 1]) << name;
    }
    EXPECT_EQ(Entries(realtimeDir), expected);
    EXPECT_EQ(Log(), (Lines{"《 個別取得（速報系） 》", "", "> ダウンロード", "",
                            "> 速報オッズ（全賭式）(0B30)", "> 202301050511 …… OK", "",
                            "> 処理終了", "  ﾀﾞｳﾝﾛｰﾄﾞ : 0.000 sec", "", kDashes, ""}));
  }
}

TEST_F(IndividualTest, DayLevelKindTakesTheDateAlone) {
  const std::string ra = Record("RA", "20230105", "ra");
  store.AddRealtime("0B12", "20230105", {ra});

  EXPECT_TRUE(RunRealtime("0B12", 5, 11).Succeeded());
  EXPECT_EQ(core.Context().LastRequest().Key, "20230105");
  // A day-level kind sends the date alone as the key and leaves RtJyo empty, even though a course
  // and a race were given.
  EXPECT_EQ(core.Context().LastRequest().RtJyo, "");
  EXPECT_EQ(Entries(realtimeDir), Lines{"S_0B12_RA_20230105.txt"});
  EXPECT_EQ(ReadAll(realtimeDir + "/S_0B12_RA_20230105.txt"), ra);
}

TEST_F(IndividualTest, NoRealtimeDataCopiesNothing) {
  WriteAll(core.Config().TempDir + "/S_0B12_RA_20230104.txt", "left by an earlier run\r\n");

  RunOutcome outcome = RunRealtime("0B12");
  EXPECT_EQ(outcome.result, kResultNoData);
  EXPECT_TRUE(Logged(Log(), "> 20230105 …… 該当データなし"));
  EXPECT_TRUE(Logged(Log(), "*** 正常に取得できませんでした"));
  EXPECT_TRUE(Entries(realtimeDir).empty());
  EXPECT_TRUE(Entries(core.Config().TempDir).empty()) << "the work folder is emptied first";
}

TEST_F(IndividualTest, AFailedCopyFailsTheRun) {
  store.AddRealtime("0B12", "20230105", {Record("RA", "20230105", "ra")});
  // A folder with the output file's name makes the copy fail, and the fetched file stays in
  // TempDir.
  fs::create_directories(realtimeDir + "/S_0B12_RA_20230105.txt");  // a folder in the way

  RunOutcome outcome = RunRealtime("0B12");
  EXPECT_EQ(outcome.result, kResultFailed);
  EXPECT_TRUE(Logged(Log(), "> ファイルコピーエラー （" + realtimeDir + "）"));
  EXPECT_TRUE(fs::exists(core.Config().TempDir + "/S_0B12_RA_20230105.txt"));
}

TEST(NumberFieldText, PadsNumbersAndRefusesOtherText) {
  // Only text shorter than width is checked: digits are padded with zeros ("23" at width 4 gives
  // "0023") and anything else, empty text included, gives nullopt; text at least width bytes long
  // comes back unchanged.
  struct Case {
    const char* text;
    std::size_t width;
    std::optional<std::string> expected;
  } cases[] = {
      {"7", 2, "07"},   {"07", 2, "07"},     {"123", 2, "123"}, {"x", 2, std::nullopt},
      {"", 2, std::nullopt}, {"ab", 2, "ab"},  // the right length is not examined
      {"23", 4, "0023"}, {"2023", 4, "2023"}, {"1x", 4, std::nullopt}, {"１２", 2, "１２"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFieldText(c.text, c.width), c.expected) << c.text;
}

}  // namespace
