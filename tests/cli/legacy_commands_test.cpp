// ostravel-cli legacy convert, run as a separate program on the per-record files of a home's
// working folder: hand-made files, and a generated week fetched through the emulator and the
// session as the weekly run fetches it.

#include "calendar.h"
#include "card_week.h"
#include "generator.h"
#include "jvlink/jvlink_emulator.h"
#include "jvlink/jvlink_session.h"
#include "support/cli_runner.h"
#include "support/lha_reader.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class LegacyCommandsTest : public ::testing::Test {
 protected:
  LegacyCommandsTest() { fs::create_directories(home.file("Temp")); }

  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path(), "--store", home.file("no-store")});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }
  void WriteRecords(const std::string& name, const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& record : records) bytes += record;
    WriteAll(home.file("Temp/" + name + ".txt"), bytes);
  }
  std::string output(const std::string& name) const { return home.file("Data/" + name); }

  TempDir home;
  TempDir scratch;
};

TEST_F(LegacyCommandsTest, ConvertsTheRaceCardOfADayWithTheWeeklyRunsLog) {
  WriteRecords("RACE_RA", {RaceA(), RaceB()});
  WriteRecords("RACE_SE", {RunnerA1(), RunnerA16(), RunnerB2()});
  WriteRecords("RCVN_RC", {CourseRecordA()});
  WriteRecords("RCVN_RA", {PastRace(Horse1PastRuns()[0])});
  WriteRecords("RCVN_SE", {PastRunner(Horse1PastRuns()[0])});
  WriteRecords("RCVN_UM", {Horse1()});

  // The output folder does not exist: without --yes the question is answered No.
  CliRun declined = run({"legacy", "convert", "card", "--date", kCardDate});
  EXPECT_EQ(declined.status, 9);
  EXPECT_TRUE(Has(declined.err, "新しく作成しますか？"));

  CliRun converted = run({"--yes", "legacy", "convert", "card", "--date", kCardDate, "--mode",
                          "3"});
  ASSERT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(converted.out, "\n> 出馬表 変換処理 （13日分）\n\n> データ = OK\n\n"
                           "> 出馬表出力 = 2件\n> 競走馬出力 = 1件\n");
  // LZH packing is on by default.
  EXPECT_EQ(ListedNames(output("dy260613.lzh")),
            (std::vector<std::string>{"JracDen1.dat", "JracUmaj.dat"}));
  EXPECT_EQ(ListedNames(output("DU260613.LZH")),
            (std::vector<std::string>{"jra#den1.dat", "jra#umaj.dat"}));

  CliRun firstRun = run({"legacy", "convert", "first-run", "--date", kCardDate});
  ASSERT_EQ(firstRun.status, 0) << firstRun.err;
  EXPECT_EQ(firstRun.out, "\n> 競走馬 変換処理 （13日分）\n\n> データ = OK\n"
                          "> 競走馬（中央初出走）出力 = 1件\n");
  EXPECT_EQ(ListedNames(output("a6260613.lzh")), std::vector<std::string>{"JracUmaj.dat"});
}

TEST_F(LegacyCommandsTest, MissingFilesFailTheStepAndBadArgumentsAreRefused) {
  CliRun missing = run({"--yes", "legacy", "convert", "special-horses", "--date", "20260616"});
  EXPECT_EQ(missing.status, 9);
  EXPECT_EQ(missing.out, "\n> 競走馬（特別登録馬）変換処理\n\n> データ = NG\n");

  const std::vector<std::string> refused[] = {
      {"legacy"},
      {"legacy", "convert", "results"},
      {"legacy", "convert", "card", "--date", "20260231"},
      {"legacy", "convert", "first-run", "--date", kCardDate, "--mode", "2"},
      {"legacy", "convert", "card", "--date", kCardDate, "--mode", "4"},
      {"legacy", "convert", "card", "--when", kCardDate},
      // No date given and no schedule to take one from.
      {"legacy", "convert", "card"},
  };
  for (const auto& args : refused) {
    CliRun refusal = run(args);
    EXPECT_EQ(refusal.status, 2) << args.back();
    EXPECT_TRUE(refusal.out.empty()) << args.back();
  }
}

// A generated week, fetched once for the whole suite.
class GeneratedWeekTest : public ::testing::Test {
 protected:
  static constexpr const char* kToday = "20260615";  // a Monday: the results are in
  static constexpr const char* kEndDate = "20260615";

  static void SetUpTestSuite() {
    root_ = new TempDir;
    GeneratorOptions options;
    options.outDir = root_->file("store");
    ASSERT_TRUE(ParseYyyymmdd(kToday, options.today));
    options.minuteOfDay = 12 * 60;
    GenerateStore(options);
    fs::create_directories(root_->file("fetch"));
    fs::create_directories(root_->file("fetched"));
    RecordingHost host;
    TJVLinkSession session(std::make_unique<JvLinkEmulator>(root_->file("fetch"),
                                                            root_->file("store")),
                           host);
    session.SetPollInterval(std::chrono::milliseconds(0));
    ASSERT_EQ(session.InitLink("SA000000/SD000000/Ostravel/Ver.4.01"), kJvOk);
    // As the weekly run asks: this week's race data and its supplements.
    for (const char* kind : {"RACE", "RCVN", "TCVN"}) {
      JVLINK_PARA request;
      request.DataSpec = kind;
      request.FromTime = "20260611000000";
      request.Option = 2;
      request.OutDir = root_->file("fetched");
      request.NameParts = {"DS", "RS", "", "", ""};
      ASSERT_EQ(session.OpenStored(request), kRequestDone) << kind;
    }
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }

  GeneratedWeekTest() {
    fs::copy(root_->file("fetched"), home.file("Temp"), fs::copy_options::recursive);
  }
  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path(), "--store", root_->file("store"), "--yes"});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }
  // Every line of an output file has the layout's length; the number of lines.
  std::size_t ExpectLines(const std::string& name, std::size_t length) {
    std::optional<std::string> bytes = ReadFileBytes(home.file("Data/" + name));
    EXPECT_TRUE(bytes) << name;
    std::size_t lines = 0;
    for (std::size_t start = 0; bytes && start < bytes->size(); ++lines) {
      std::size_t end = bytes->find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << name;
      if (end == std::string::npos) break;
      EXPECT_EQ(end + 2 - start, length) << name << " line " << lines + 1;
      start = end + 2;
    }
    return lines;
  }
  // The race days of the fetched week.
  static std::set<std::string> RaceDays() {
    std::set<std::string> days;
    std::optional<std::vector<std::string>> lines =
        ReadTextLines(root_->file("fetched/RACE_RA.txt"));
    for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
      days.insert(line.substr(11, 8));
    }
    return days;
  }

  TempDir home;
  TempDir scratch;
  static TempDir* root_;
};

TempDir* GeneratedWeekTest::root_ = nullptr;

TEST_F(GeneratedWeekTest, EveryRaceDayConvertsAndEveryLineHasItsLayoutsLength) {
  ASSERT_EQ(run({"settings", "set", "LEGACY.LegLzhOut", "0"}).status, 0);
  std::set<std::string> days = RaceDays();
  ASSERT_FALSE(days.empty());
  for (const std::string& day : days) {
    CliRun card = run({"legacy", "convert", "card", "--date", day, "--mode", "3"});
    ASSERT_EQ(card.status, 0) << day << "\n" << card.out << card.err;
    EXPECT_GT(ExpectLines("JracDen1_" + day + ".dat", 1463), 0u) << day;
    EXPECT_GT(ExpectLines("JracUmaj_" + day + ".dat", 2881), 0u) << day;
    EXPECT_GT(ExpectLines("JRA#DEN1_" + day + ".DAT", 584), 0u) << day;
    EXPECT_GT(ExpectLines("JRA#UMAJ_" + day + ".DAT", 1825), 0u) << day;

    CliRun firstRun = run({"legacy", "convert", "first-run", "--date", day});
    ASSERT_EQ(firstRun.status, 0) << day << "\n" << firstRun.out << firstRun.err;
    if (fs::exists(home.file("Data/JracUmaj_" + day + ".dat"))) {
      ExpectLines("JracUmaj_" + day + ".dat", 2881);
    }
  }
  CliRun special = run({"legacy", "convert", "special-horses", "--date", kEndDate});
  ASSERT_EQ(special.status, 0) << special.out << special.err;
  EXPECT_GT(ExpectLines("JracUmaj.dat", 2881), 0u);
}

}  // namespace
