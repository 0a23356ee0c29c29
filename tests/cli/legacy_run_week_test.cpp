// The legacy page's runs end to end on this week's generated store: every box of the weekly run
// fetched from the emulator, converted and packed, the presets, the past results, every active
// jockey and trainer, and the window started with "AUTO" closing itself after its run.

#include "support/cli_runner.h"
#include "support/generated_stores.h"
#include "support/lha_reader.h"
#include "support/temp_dir.h"
#include "util/date_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kEveryBox =
    "card,card-kk,jockeys,jockeys-kk,trainers,trainers-kk,local,first-run,results,results-kk,"
    "dereg-horses,dereg-jockeys,dereg-trainers,special,special-horses,schedule";

// The lines of `text` that match `pattern`, in order.
Lines Matching(const std::string& text, const std::string& pattern) {
  Lines lines;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it) {
    lines.push_back(it->str());
  }
  return lines;
}

class LegacyRunWeekTest : public ::testing::Test {
 protected:
  LegacyRunWeekTest() : store(ThisWeeksStore()) {}

  void SetUp() override {
    ASSERT_FALSE(store.empty());
    ASSERT_EQ(run({"schedule", "update"}).status, 0);
    std::smatch day;
    const std::string shown = run({"schedule", "show"}).out;
    if (!std::regex_search(shown, day, std::regex("\n1: (\\d\\d)年 (\\d\\d)月 (\\d\\d)日"))) {
      GTEST_SKIP() << "this week holds no race day of this year:\n" << shown;
    }
    firstDay = "20" + day[1].str() + day[2].str() + day[3].str();
  }

  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path(), "--store", store, "--yes"});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }
  Lines Archives() const {
    Lines names;
    for (const auto& entry : fs::directory_iterator(home.file("Data"))) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".lzh" || extension == ".LZH") names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  const std::string& store;
  TempDir home;
  TempDir scratch;
  std::string firstDay;
};

TEST_F(LegacyRunWeekTest, EveryBoxFetchesConvertsAndPacksTheWeek) {
  ASSERT_EQ(run({"settings", "set", "LEGACY.LegKyuKyu", "1"}).status, 0);
  ASSERT_EQ(run({"settings", "set", "LEGACY.LegDenmaType", "1"}).status, 0);
  CliRun week = run({"legacy", "run", "--all-days", "--boxes", kEveryBox});
  ASSERT_EQ(week.status, 0) << week.out << week.err;

  // Requests 0 to 8 in order, the two differences' requests whatever they hold.
  Lines requests = Matching(week.out, "> 蓄積\\([A-Z]+\\)");
  EXPECT_EQ(requests, (Lines{"> 蓄積(TOKU)", "> 蓄積(RACE)", "> 蓄積(DIFN)", "> 蓄積(YSCH)",
                             "> 蓄積(TCVN)", "> 蓄積(RCVN)", "> 蓄積(DIFN)"}));
  // The conversions in their order, the per-day ones once a race day.
  Lines steps = Matching(week.out, "> [^\n]*変換処理[^\n]*");
  Lines kinds;
  for (const std::string& step : steps) kinds.push_back(step.substr(2, step.find(' ', 2) - 2));
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  EXPECT_EQ(kinds, (Lines{"出馬表", "騎手", "調教師", "地方成績", "競走馬", "成績", "抹消競走馬",
                          "抹消騎手", "抹消調教師", "特別登録馬", "競走馬（特別登録馬）変換処理",
                          "年間スケジュール"}));
  EXPECT_EQ(Matching(week.out, "> データ = NG").size(), 0u);
  EXPECT_NE(week.out.find("  変換処理 : "), std::string::npos);

  // Every archive holds what lhasa can list; the old and old-old race cards of the first day.
  const Lines archives = Archives();
  EXPECT_GE(archives.size(), 15u);
  for (const std::string& archive : archives) {
    EXPECT_FALSE(ListedNames(home.file("Data/" + archive)).empty()) << archive;
  }
  const std::string yymmdd = firstDay.substr(2);
  EXPECT_NE(std::find(archives.begin(), archives.end(), "DU" + yymmdd + ".LZH"), archives.end());
}

TEST_F(LegacyRunWeekTest, PresetsPastResultsAndEveryActivePerson) {
  CliRun stored = run({"legacy", "preset", "store", "1", "--name", "出馬表", "--boxes", "card"});
  ASSERT_EQ(stored.status, 0) << stored.err;
  EXPECT_NE(stored.err.find("記憶しました"), std::string::npos);
  EXPECT_NE(run({"legacy", "preset", "show"}).out.find("1: 出馬表 10000000000000000\n"),
            std::string::npos);

  CliRun card = run({"legacy", "run", "--preset", "1", "--day", "1"});
  ASSERT_EQ(card.status, 0) << card.out << card.err;
  EXPECT_EQ(Matching(card.out, "> 出馬表 変換処理[^\n]*"),
            Lines{"> 出馬表 変換処理 （" + firstDay.substr(6) + "日分）"});

  // Last week's race days are in the store as its setup data.
  const std::string lastWeek = FormatDate8(AddDays(*ParseDate8(firstDay), -7));
  const std::string lastWeekEnd = FormatDate8(AddDays(*ParseDate8(firstDay), -6));
  CliRun past = run({"legacy", "past", "--from", lastWeek, "--to", lastWeekEnd});
  ASSERT_EQ(past.status, 0) << past.out << past.err;
  EXPECT_EQ(Matching(past.out, "> 成績出力 = [1-9][0-9]*件").size(), 1u) << past.out;
  EXPECT_EQ(Matching(run({"legacy", "past", "--from", lastWeek, "--to", "x"}).err,
                     "値が不正です").size(), 1u);

  CliRun persons = run({"legacy", "active-persons"});
  ASSERT_EQ(persons.status, 0) << persons.out << persons.err;
  EXPECT_EQ(Matching(persons.out, "> (騎手|調教師)出力 = [1-9][0-9]*件").size(), 2u);
}

#ifdef OSTRAVEL_WINDOW_EXE
TEST_F(LegacyRunWeekTest, AutoRunsPresetOneOnRaceDayOneAndClosesTheWindow) {
  ASSERT_EQ(run({"legacy", "preset", "store", "1", "--boxes", "card,results"}).status, 0);
  // The output folder is there: the window would ask whether to create it.
  fs::create_directories(home.file("Data"));
  // The window ends by itself after a successful run; `timeout` keeps a fault from hanging.
  CliRun window = RunCli("timeout", {"120", OSTRAVEL_WINDOW_EXE, "--home", home.path(), "--store",
                                     store, "AUTO", "1", "1"},
                         scratch.path());
  EXPECT_EQ(window.status, 0) << window.err;
  // Race day 1's race cards, and the results of the week.
  Lines ofTheDay;
  for (const std::string& archive : Archives()) {
    if (archive.find(firstDay.substr(2) + ".lzh") != std::string::npos) ofTheDay.push_back(archive);
  }
  EXPECT_GE(ofTheDay.size(), 2u) << ::testing::PrintToString(Archives());
}
#endif

}  // namespace
