// ostravel-cli legacy convert on this week's generated store (tools/jvgen), fetched once through
// the emulator and the session as the weekly run fetches it: every race day converts, and every
// line of every file has its layout's length.

#include "jvlink/jvlink_emulator.h"
#include "jvlink/jvlink_session.h"
#include "support/cli_runner.h"
#include "support/generated_stores.h"
#include "support/lha_reader.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/date_text.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// The suite fetches the week once into a shared folder; each test copies its Temp into its own
// fresh home, so the conversions never touch the fetched files.
class GeneratedWeekTest : public ::testing::Test {
 protected:
  // An ASSERT inside this static void function only returns from it, which leaves the later
  // requests unmade and the tests that follow without their input.
  static void SetUpTestSuite() {
    // Heap-allocated so that it lives across all tests until TearDownTestSuite; being static,
    // RaceDays can also read it.
    fetched_ = new TempDir;
    fs::create_directories(fetched_->file("program"));
    fs::create_directories(fetched_->file("Temp"));
    RecordingHost host;
    TJVLinkSession session(
        std::make_unique<JvLinkEmulator>(fetched_->file("program"), ThisWeeksStore()), host);
    // A poll interval of 0 keeps the emulated fetch from waiting between polls.
    session.SetPollInterval(std::chrono::milliseconds(0));
    ASSERT_EQ(session.InitLink("SA000000/SD000000/Ostravel/Ver.4.01"), kJvOk);
    // As the weekly run asks: this week's race data and its supplements.
    // The masters' differences, the special registrations and the year's schedule as well.
    const std::pair<const char*, int> requests[] = {
        {"RACE", 2}, {"RCVN", 2}, {"TCVN", 2}, {"TOKU", 2}, {"DIFN", 1}, {"YSCH", 1}};
    // Option 2 is used for the week's data kinds and option 1 for DIFN and YSCH; each request must
    // end with kRequestDone, and all of them write into the shared Temp.
    for (const auto& [kind, option] : requests) {
      JVLINK_PARA request;
      request.DataSpec = kind;
      request.FromTime = "20000101000000";
      request.Option = option;
      request.OutDir = fetched_->file("Temp");
      request.NameParts = {"DS", "RS", "", "", ""};
      ASSERT_EQ(session.OpenStored(request), kRequestDone) << kind;
    }
  }
  static void TearDownTestSuite() {
    delete fetched_;
    fetched_ = nullptr;
  }

  GeneratedWeekTest() {
    // Home is fresh, so the recursive copy creates its Temp with every fetched file.
    fs::copy(fetched_->file("Temp"), home.file("Temp"), fs::copy_options::recursive);
  }
  CliRun run(std::vector<std::string> args) {
    // --yes answers the question about creating Data, which the first conversion of each test
    // asks.
    args.insert(args.begin(), {"--home", home.path(), "--store", ThisWeeksStore(), "--yes"});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }
  // Every line of an output file has the layout's length; the number of lines.
  std::size_t ExpectLines(const std::string& name, std::size_t length) {
    // A missing file fails the test, and the loop below is skipped, so the result is 0.
    std::optional<std::string> bytes = ReadFileBytes(home.file("Data/" + name));
    EXPECT_TRUE(bytes) << name;
    std::size_t lines = 0;
    // lines is incremented only after a line passes through the loop body, so a trailing piece
    // with no CRLF breaks out of the loop uncounted.
    for (std::size_t start = 0; bytes && start < bytes->size(); ++lines) {
      std::size_t end = bytes->find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << name;
      if (end == std::string::npos) break;
      // The length counts the CRLF: a line starting at 0 whose CRLF is at 1461 measures 1461 + 2 -
      // 0 = 1463.
      EXPECT_EQ(end + 2 - start, length) << name << " line " << lines + 1;
      start = end + 2;
    }
    return lines;
  }
  // The race days of the fetched week; with `kind`, only those with races of that data kind.
  static std::set<std::string> RaceDays(char kind = 0) {
    // Character 2 of each RACE_RA line is compared with kind, and characters 11 to 18 are taken as
    // the date; a kind of 0 takes every line.
    std::set<std::string> days;
    std::optional<std::vector<std::string>> lines = ReadTextLines(fetched_->file("Temp/RACE_RA.txt"));
    // A missing file gives an empty set, which is why each test asserts that days is not empty.
    for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
      if (kind == 0 || line[2] == kind) days.insert(line.substr(11, 8));
    }
    return days;
  }

  TempDir home;
  TempDir scratch;
  static TempDir* fetched_;
};

TempDir* GeneratedWeekTest::fetched_ = nullptr;

TEST_F(GeneratedWeekTest, EveryRaceDayConvertsAndEveryLineHasItsLayoutsLength) {
  // With the setting at 0 the tests read unpacked files named with the day; later, at 1, they read
  // .lzh archives.
  ASSERT_EQ(run({"settings", "set", "LEGACY.LegLzhOut", "0"}).status, 0);
  std::set<std::string> days = RaceDays();
  ASSERT_FALSE(days.empty());
  for (const std::string& day : days) {
    CliRun card = run({"legacy", "convert", "card", "--date", day, "--mode", "3"});
    ASSERT_EQ(card.status, 0) << day << "\n" << card.out << card.err;
    // Mode 3 writes both layouts; the second layout's names are uppercase with a .DAT extension.
    EXPECT_GT(ExpectLines("JracDen1_" + day + ".dat", 1463), 0u) << day;
    EXPECT_GT(ExpectLines("JracUmaj_" + day + ".dat", 2881), 0u) << day;
    EXPECT_GT(ExpectLines("JRA#DEN1_" + day + ".DAT", 584), 0u) << day;
    EXPECT_GT(ExpectLines("JRA#UMAJ_" + day + ".DAT", 1825), 0u) << day;

    CliRun firstRun = run({"legacy", "convert", "first-run", "--date", day});
    ASSERT_EQ(firstRun.status, 0) << day << "\n" << firstRun.out << firstRun.err;
    // first-run rewrites JracUmaj for the day; only its line lengths are checked here, because an
    // empty file passes.
    ExpectLines("JracUmaj_" + day + ".dat", 2881);
  }
  // The week ends the day after its last race day.
  const std::string end = FormatDate8(AddDays(*ParseDate8(*days.rbegin()), 1));
  // For example, a last race day of 20260614 gives 20260615; this output's file name carries no
  // day.
  CliRun special = run({"legacy", "convert", "special-horses", "--date", end});
  ASSERT_EQ(special.status, 0) << special.out << special.err;
  EXPECT_GT(ExpectLines("JracUmaj.dat", 2881), 0u);
}

TEST_F(GeneratedWeekTest, ResultsVoteCountsAndOddsConvertInBothLayouts) {
  // Only days with a line whose character 2 is '7'.
  std::set<std::string> days = RaceDays('7');
  ASSERT_FALSE(days.empty());
  ASSERT_EQ(run({"settings", "set", "LEGACY.LegLzhOut", "0"}).status, 0);
  // No --date is given, so every day's results are converted in one run.
  CliRun copied = run({"legacy", "convert", "results", "--mode", "3"});
  ASSERT_EQ(copied.status, 0) << copied.out << copied.err;
  const std::pair<const char*, std::size_t> files[] = {
      {"JracSei1", 3048}, {"JracSeih", 159},  {"JracHyo1", 815},  {"JracHyo3", 1506},
      {"JracHyo4", 1506}, {"JracHyo5", 3495}, {"JracHyo6", 9105}, {"JracOds1", 491},
      {"JracOds3", 894},  {"JracOds4", 1659}, {"JracOds5", 1659}, {"JracOds6", 4209},
      {"JRA#SEI1", 1323}, {"JRA#HYO1", 685},  {"JRA#HYO3", 1396}};
  std::size_t results = 0;
  for (const std::string& day : days) {
    for (const auto& [stem, length] : files) {
      std::size_t lines = ExpectLines(std::string(stem) + "_" + day + ".dat", length);
      // The JracSei1 lines are summed over all days; the total must equal the count the run logs.
      if (std::string(stem) == "JracSei1") results += lines;
      EXPECT_GT(lines, 0u) << stem << " " << day;
    }
  }
  EXPECT_NE(copied.out.find("> 成績出力 = " + std::to_string(results) + "件"), std::string::npos)
      << copied.out;

  // Packed: one archive of each layout a day, which lhasa lists whole.
  ASSERT_EQ(run({"settings", "set", "LEGACY.LegLzhOut", "1"}).status, 0);
  CliRun packed = run({"legacy", "convert", "results", "--mode", "3"});
  ASSERT_EQ(packed.status, 0) << packed.out << packed.err;
  for (const std::string& day : days) {
    const std::string yymmdd = day.substr(2);
    // Each day needs an SH archive listing 3 names, and exactly one of the four old-layout names
    // must exist, listing 12.
    EXPECT_EQ(ListedNames(home.file("Data/SH" + yymmdd + ".LZH")).size(), 3u) << day;
    std::size_t oldArchives = 0;
    for (const char* prefix : {"so", "sp", "sq", ""}) {
      const std::string archive = home.file("Data/" + std::string(prefix) + yymmdd + ".lzh");
      if (!fs::exists(archive)) continue;
      ++oldArchives;
      EXPECT_EQ(ListedNames(archive).size(), 12u) << archive;
    }
    EXPECT_EQ(oldArchives, 1u) << day;
  }
}

TEST_F(GeneratedWeekTest, JockeysTrainersScheduleSpecialsMastersAndLocalResultsConvert) {
  std::set<std::string> days = RaceDays();
  ASSERT_FALSE(days.empty());
  const std::string first = *days.begin();
  const std::string end = FormatDate8(AddDays(*ParseDate8(*days.rbegin()), 1));
  // args follows "legacy convert"; each file is paired with its record length, CRLF included, as
  // ExpectLines counts it.
  struct Kind {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::size_t>> files;  // name and record length
  };
  const std::vector<Kind> kinds = {
      {{"jockeys", "--date", first, "--mode", "3"}, {{"JracKisi.dat", 1161}, {"JRA#KISI.DAT", 1065}}},
      {{"trainers", "--date", first, "--mode", "3"}, {{"JracChok.dat", 906}, {"JRA#CHOK.DAT", 811}}},
      {{"jockeys", "--all-active"}, {{"JracKisi.dat", 1161}}},
      {{"trainers", "--all-active"}, {{"JracChok.dat", 906}}},
      {{"local"}, {{"JracSei1.dat", 3048}}},
      {{"schedule", "--year", first.substr(0, 4)}, {{"JracSch1.dat", 287}}},
      {{"special"}, {{"JracTok1.dat", 5129}}},
      {{"dereg-horses", "--date", end}, {{"JracDelu.dat", 38}}},
      {{"dereg-jockeys", "--date", end}, {{"JracDelk.dat", 15}}},
      {{"dereg-trainers", "--date", end}, {{"JracDelc.dat", 15}}},
  };
  ASSERT_EQ(run({"settings", "set", "LEGACY.LegLzhOut", "0"}).status, 0);
  for (const Kind& kind : kinds) {
    std::vector<std::string> args = {"legacy", "convert"};
    args.insert(args.end(), kind.args.begin(), kind.args.end());
    CliRun converted = run(args);
    ASSERT_EQ(converted.status, 0) << kind.args[0] << "\n" << converted.out << converted.err;
    for (const auto& [name, length] : kind.files) {
      EXPECT_GT(ExpectLines(name, length), 0u) << kind.args[0] << " " << name;
    }
  }
  // What the generator puts in for these layouts reaches them: graded races in the schedule,
  // first wins of jockeys, and a race of more than 100 nominees in two records.
  auto any = [&](const std::string& name, std::size_t length, auto test) {
    // Steps through whole records of the given length, so each chunk includes its CRLF; a trailing
    // partial chunk is ignored, and a missing file gives false.
    std::optional<std::string> bytes = ReadFileBytes(home.file("Data/" + name));
    for (std::size_t at = 0; bytes && at + length <= bytes->size(); at += length) {
      if (test(bytes->substr(at, length))) return true;
    }
    return false;
  };
  EXPECT_TRUE(any("JracSch1.dat", 287, [](const std::string& r) { return r[15] != ' '; }));
  EXPECT_TRUE(any("JracKisi.dat", 1161, [](const std::string& r) { return r.substr(182, 4) != "0000"; }));
  std::set<std::string> specialRaces;
  // Collects the distinct race keys (characters 11 to 26) of the TOKU_TK lines whose character 2
  // is not '0'.
  for (const std::string& line : ReadTextLines(home.file("Temp/TOKU_TK.txt")).value_or(std::vector<std::string>{})) {
    if (line[2] != '0') specialRaces.insert(line.substr(11, 16));
  }
  std::size_t specials = ExpectLines("JracTok1.dat", 5129);
  // JracTok1 must hold strictly more records than there are races, so at least one race takes more
  // than one record.
  EXPECT_GT(specials, specialRaces.size());

  // Packed: every archive holds its file, as lhasa lists it.
  ASSERT_EQ(run({"settings", "set", "LEGACY.LegLzhOut", "1"}).status, 0);
  for (const Kind& kind : kinds) {
    std::vector<std::string> args = {"legacy", "convert"};
    args.insert(args.end(), kind.args.begin(), kind.args.end());
    CliRun packed = run(args);
    ASSERT_EQ(packed.status, 0) << kind.args[0] << "\n" << packed.out << packed.err;
  }
  const std::string year = first.substr(0, 4);
  EXPECT_EQ(ListedNames(home.file("Data/yy" + year + "yy.lzh")), std::vector<std::string>{"JracSch1.dat"});
  // Each of m1, m2 and m3, named with the end day's yymmdd, lists a single file.
  for (const char* prefix : {"m1", "m2", "m3"}) {
    EXPECT_EQ(ListedNames(home.file("Data/" + std::string(prefix) + end.substr(2) + ".lzh")).size(), 1u)
        << prefix;
  }
  std::size_t archives = 0;
  for (const auto& entry : fs::directory_iterator(home.file("Data"))) {
    const std::string name = entry.path().filename().string();
    // A 12-character name such as kk260611.lzh is a 2-character prefix, 6 digits and ".lzh".
    if (name.size() != 12 || name.substr(8) != ".lzh") continue;
    const std::string prefix = name.substr(0, 2);
    if (prefix == "kk" || prefix == "cc" || prefix == "s6" || prefix == "tt") {
      ++archives;
      EXPECT_FALSE(ListedNames(entry.path().string()).empty()) << name;
    }
  }
  // At least one archive is expected for each of the four prefixes' runs.
  EXPECT_GE(archives, 4u);
}

}  // namespace
