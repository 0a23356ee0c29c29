// ostravel-cli legacy convert, run as a separate program on hand-made per-record files in a
// home's working folder.

#include "card_week.h"
#include "record_builder.h"
#include "support/cli_runner.h"
#include "support/lha_reader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class LegacyCommandsTest : public ::testing::Test {
 protected:
  // Temp must exist before WriteRecords writes into it; Data is left missing, so the first
  // conversion of a test meets a missing output folder and asks whether to create it.
  LegacyCommandsTest() { fs::create_directories(home.file("Temp")); }

  // Puts --home and --store in front of every command line; the store is a path inside home that
  // these tests never create, and the scratch folder is the program's working directory.
  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path(), "--store", home.file("no-store")});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }
  // The records are joined with nothing between them, so the file holds exactly their bytes in
  // order; for example "RACE_RA" becomes Temp/RACE_RA.txt.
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
  // A failed step gives status 9 here and in the later tests, while refused arguments give status
  // 2.
  EXPECT_EQ(declined.status, 9);
  EXPECT_TRUE(Has(declined.err, "新しく作成しますか？"));

  // With --yes the folder question is answered Yes; with --mode 3 the test expects two archives,
  // one with lowercase names and one with uppercase names.
  CliRun converted = run({"--yes", "legacy", "convert", "card", "--date", kCardDate, "--mode",
                          "3"});
  ASSERT_EQ(converted.status, 0) << converted.err;
  // The archive names below end in the card day as yymmdd, here 260613.
  EXPECT_EQ(converted.out, "\n> 出馬表 変換処理 （13日分）\n\n> データ = OK\n\n"
                           "> 出馬表出力 = 2件\n> 競走馬出力 = 1件\n");
  // LZH packing is on by default.
  EXPECT_EQ(ListedNames(output("dy260613.lzh")),
            (std::vector<std::string>{"JracDen1.dat", "JracUmaj.dat"}));
  EXPECT_EQ(ListedNames(output("DU260613.LZH")),
            (std::vector<std::string>{"jra#den1.dat", "jra#umaj.dat"}));

  // This run has no --yes and still succeeds, because the card run above has already created Data.
  CliRun firstRun = run({"legacy", "convert", "first-run", "--date", kCardDate});
  ASSERT_EQ(firstRun.status, 0) << firstRun.err;
  EXPECT_EQ(firstRun.out, "\n> 競走馬 変換処理 （13日分）\n\n> データ = OK\n"
                          "> 競走馬（中央初出走）出力 = 1件\n");
  EXPECT_EQ(ListedNames(output("a6260613.lzh")), std::vector<std::string>{"JracUmaj.dat"});
}

TEST_F(LegacyCommandsTest, ConvertsTheResultsOfTheWorkingFolderWeeklyAndAsPastResults) {
  // Two races on the same day at courses 05 and 08, and one runner that belongs to the first race
  // only.
  WriteRecords("RACE_RA", {PlainRace(kCardDate, "05", 1, "7"), PlainRace(kCardDate, "08", 1, "7")});
  WriteRecords("RACE_SE", {PlainRunner(kCardDate, "05", 1, 3, kHorse1, "7")});
  // Only the key fields of the payout record are filled: year, month and day, course, meeting, day
  // of meeting and race number.
  RecordBuilder payouts("HR");
  payouts.raw("開催年", "2026").raw("開催月日", "0613").raw("競馬場コード", "05")
      .raw("開催回[第N回]", "01").raw("開催日目[N日目]", "01").raw("レース番号", "01");
  WriteRecords("RACE_HR", {payouts.record()});
  WriteRecords("RCVN_RC", {CourseRecordA()});

  // With --results-only and --mode 1, a single results archive is expected.
  CliRun weekly = run({"--yes", "legacy", "convert", "results", "--results-only", "--mode", "1"});
  ASSERT_EQ(weekly.status, 0) << weekly.err;
  EXPECT_EQ(weekly.out, "\n> 成績 変換処理\n\n> データ = OK\n\n> 成績出力 = 2件\n");
  // Results alone on a day of two courses.
  EXPECT_EQ(ListedNames(output("s2260613.lzh")),
            (std::vector<std::string>{"JracSei1.dat", "JracSeih.dat"}));

  // The past results need no course records.
  fs::remove(home.file("Temp/RCVN_RC.txt"));
  CliRun past = run({"legacy", "convert", "results", "--past", "--results-only"});
  ASSERT_EQ(past.status, 0) << past.err;
  EXPECT_EQ(past.out, "\n> 変換処理\n\n> データ = OK\n\n> 成績出力 = 2件\n");
  // Without vote counts the results with them cannot be loaded.
  CliRun withVotes = run({"legacy", "convert", "results"});
  // The log stops at the data check: nothing after the NG line is printed.
  EXPECT_EQ(withVotes.status, 9);
  EXPECT_EQ(withVotes.out, "\n> 成績 変換処理\n\n> データ = NG\n");
}

// Any type other than "KS" gets the trainer field names; every record shares the same
// deregistration date, and only the flag and the affiliation vary.
std::string Person(const char* type, const std::string& code, const std::string& made,
                   const std::string& deregistered, const std::string& affiliation) {
  const bool jockey = std::string(type) == "KS";
  RecordBuilder r(type);
  r.raw("データ区分", "1").raw("データ作成年月日", made);
  r.raw(jockey ? "騎手コード" : "調教師コード", code);
  r.raw(jockey ? "騎手抹消区分" : "調教師抹消区分", deregistered);
  r.raw(jockey ? "騎手免許抹消年月日" : "調教師免許抹消年月日", "20260531");
  r.raw(jockey ? "騎手東西所属コード" : "調教師東西所属コード", affiliation);
  return r.record();
}

TEST_F(LegacyCommandsTest, ConvertsJockeysTrainersAndMastersWithTheWeeklyRunsLog) {
  // Jockey 01126 is active in every file; 00999 is the only record with the deregistration flag
  // "1".
  WriteRecords("RCVN_KS", {Person("KS", "01126", "20260610", "0", "1")});
  WriteRecords("DIFN_KS", {Person("KS", "01126", "20260101", "0", "1"),
                           Person("KS", "01126", "20260603", "0", "1"),
                           Person("KS", "00999", "20260605", "1", "2")});
  WriteRecords("DIFN_CH", {Person("CH", "01090", "20260601", "0", "2")});

  CliRun jockeys = run({"--yes", "legacy", "convert", "jockeys", "--date", "20260611", "--mode", "3"});
  ASSERT_EQ(jockeys.status, 0) << jockeys.err;
  EXPECT_EQ(jockeys.out, "\n> 騎手 変換処理\n\n> データ = OK\n\n> 騎手出力 = 1件\n");
  // Named by the switch date; both layouts' folders are the representative one, so the old file
  // joins the old-old one in the same archive.
  EXPECT_EQ(ListedNames(output("kk260611.lzh")),
            (std::vector<std::string>{"jra#kisi.dat", "JracKisi.dat"}));

  // Every active jockey: the latest record of each, the archive named by its date.
  CliRun active = run({"legacy", "convert", "jockeys", "--all-active"});
  ASSERT_EQ(active.status, 0) << active.err;
  EXPECT_EQ(active.out, "\n> 変換処理\n\n> データ = OK\n\n> 騎手出力 = 1件\n");
  // The archive date matches 01126's DIFN_KS record of 20260603, not the RCVN_KS one of 20260610;
  // 00999 is flagged as deregistered, so the count stays at 1.
  EXPECT_EQ(ListedNames(output("kk260603.lzh")), std::vector<std::string>{"JracKisi.dat"});

  // The single flagged jockey, 00999, gives the one record counted here.
  CliRun deregistered = run({"legacy", "convert", "dereg-jockeys", "--date", "20260616"});
  ASSERT_EQ(deregistered.status, 0) << deregistered.err;
  EXPECT_EQ(deregistered.out, "\n> 抹消騎手 変換処理\n\n> データ = OK\n> 抹消騎手出力 = 1件\n");
  EXPECT_EQ(ListedNames(output("m2260616.lzh")), std::vector<std::string>{"JracDelk.dat"});
  // No deregistered trainer: nothing is written, and the step succeeds.
  CliRun none = run({"legacy", "convert", "dereg-trainers", "--date", "20260616"});
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out, "\n> 抹消調教師 変換処理\n\n> データ = OK\n> 抹消調教師出力 = 0件\n");
  EXPECT_FALSE(fs::exists(output("m3260616.lzh")));

  // No schedule or local results input was written to Temp, so both steps fail with status 9.
  CliRun schedule = run({"legacy", "convert", "schedule", "--year", "2026"});
  EXPECT_EQ(schedule.status, 9);
  EXPECT_EQ(schedule.out, "\n> 年間スケジュール 変換処理\n\n> データ = NG\n");
  CliRun local = run({"legacy", "convert", "local"});
  EXPECT_EQ(local.status, 9);
  EXPECT_EQ(local.out, "\n> 地方成績 変換処理\n\n> データ = NG\n");
}

TEST_F(LegacyCommandsTest, MissingFilesFailTheStepAndBadArgumentsAreRefused) {
  // Temp is empty in this test, so the step fails at its data check.
  CliRun missing = run({"--yes", "legacy", "convert", "special-horses", "--date", "20260616"});
  EXPECT_EQ(missing.status, 9);
  EXPECT_EQ(missing.out, "\n> 競走馬（特別登録馬）変換処理\n\n> データ = NG\n");

  // The cases include an impossible date (20260231), modes 0, 2 and 4, a two-digit year, an
  // unknown option, and options that do not belong to the chosen kind.
  const std::vector<std::string> refused[] = {
      {"legacy"},
      {"legacy", "convert", "results", "--date", kCardDate},
      {"legacy", "convert", "results", "--mode", "0"},
      {"legacy", "convert", "card", "--date", kCardDate, "--past"},
      {"legacy", "convert", "first-run", "--date", kCardDate, "--results-only"},
      {"legacy", "convert", "card", "--date", "20260231"},
      {"legacy", "convert", "first-run", "--date", kCardDate, "--mode", "2"},
      {"legacy", "convert", "card", "--date", kCardDate, "--mode", "4"},
      {"legacy", "convert", "card", "--when", kCardDate},
      {"legacy", "convert", "card", "--date", kCardDate, "--all-active"},
      {"legacy", "convert", "jockeys", "--all-active", "--date", kCardDate},
      {"legacy", "convert", "special", "--mode", "1"},
      {"legacy", "convert", "schedule", "--year", "26"},
      {"legacy", "convert", "schedule", "--date", kCardDate},
      {"legacy", "convert", "trainers", "--year", "2026", "--date", kCardDate},
      // No date given and no schedule to take one from.
      {"legacy", "convert", "card"},
  };
  for (const auto& args : refused) {
    CliRun refusal = run(args);
    // args.back() labels which case failed; a refusal prints nothing to stdout.
    EXPECT_EQ(refusal.status, 2) << args.back();
    EXPECT_TRUE(refusal.out.empty()) << args.back();
  }
}

}  // namespace
