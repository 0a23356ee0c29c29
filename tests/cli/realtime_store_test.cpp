// ostravel-cli realtime end to end on the generated store of this week: the schedule fetched,
// then every race of the first race day in the old layout and one race a course in the JV-Data
// layout, checked against the store's answers.

#include "support/cli_runner.h"
#include "support/generated_stores.h"
#include "support/temp_dir.h"
#include "util/fixed_width.h"
#include "util/jvdata_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The records of a file, each with its CR LF, by record type.
std::map<std::string, Lines> RecordsByType(const std::string& path) {
  std::map<std::string, Lines> byType;
  std::string text = ReadAll(path);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) break;
    byType[text.substr(at, 2)].push_back(text.substr(at, end + 2 - at));
    at = end + 2;
  }
  return byType;
}

// Lines of a ".rtd" file without their CR LF; a failure when one lacks `length` bytes.
Lines RtdLines(const std::string& path, std::size_t length) {
  Lines lines;
  std::string text = ReadAll(path);
  for (std::size_t at = 0; at < text.size(); at += length) {
    EXPECT_EQ(text.substr(at + length - 2, 2), "\r\n") << path;
    lines.push_back(text.substr(at, length - 2));
  }
  return lines;
}

std::string Field(const std::string& record, const char* type, const std::string& name) {
  const JvField* field = FindJvRecordLayout(type)->field(name);
  return std::string(CutField(record, field->pos, field->len));
}

// The ".rtd" name of a race of the store: year, course, meeting, day, race one character each.
std::string RtdName(const std::string& prefix, const std::string& o1) {
  const char races[] = "0123456789abc";
  std::string course = Field(o1, "O1", "競馬場コード");
  return prefix + Field(o1, "O1", "開催年").substr(2) + (course == "10" ? "a" : course.substr(1)) +
         Field(o1, "O1", "開催回[第N回]").substr(1) + Field(o1, "O1", "開催日目[N日目]").substr(1) +
         races[std::stoi(Field(o1, "O1", "レース番号"))] + ".rtd";
}

class RealtimeStoreTest : public ::testing::Test {
 protected:
  RealtimeStoreTest() : store(ThisWeeksStore()) {}

  CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.path(), "--store", store, "--yes"});
    return RunCli(OSTRAVEL_CLI, args, scratch.path());
  }
  std::string output(const std::string& name = "") const {
    return home.file("Data") + (name.empty() ? "" : "/" + name);
  }
  // The store's answers of `kind` on `date`, by key.
  std::map<std::string, std::string> Answers(const std::string& kind, const std::string& date) {
    std::map<std::string, std::string> answers;
    for (const auto& entry : fs::directory_iterator(store + "/realtime/" + kind)) {
      std::string key = entry.path().stem().string();
      if (key.rfind(date, 0) == 0) answers[key] = entry.path().string();
    }
    return answers;
  }

  const std::string& store;
  TempDir home;
  TempDir scratch;
};

TEST_F(RealtimeStoreTest, TheFirstRaceDayInBothLayouts) {
  ASSERT_FALSE(store.empty());
  ASSERT_EQ(run({"schedule", "update"}).status, 0);
  CliRun shown = run({"schedule", "show"});
  std::smatch day;
  if (!std::regex_search(shown.out, day, std::regex("\n1: (\\d\\d)年 (\\d\\d)月 (\\d\\d)日"))) {
    GTEST_SKIP() << "this week holds no race day of this year:\n" << shown.out;
  }
  const std::string date = "20" + day[1].str() + day[2].str() + day[3].str();
  const std::map<std::string, std::string> odds = Answers("0B30", date);
  ASSERT_FALSE(odds.empty()) << date;

  CliRun old = run({"realtime", "--day", "1", "--old", "--odds", "--series1", "--series2",
                    "--all-courses", "--races", "1-12", "--payouts"});
  ASSERT_EQ(old.status, 0) << old.err;
  const std::string races = std::to_string(odds.size());
  for (const char* summary : {"> 速報オッズ出力 = ", "> 時系列（単複枠）出力 = ",
                              "> 時系列（馬連）出力 = ", "> 速報払戻金出力 = "}) {
    EXPECT_NE(old.out.find(summary + races + "ファイル\n"), std::string::npos) << summary;
  }
  int withoutTrio = 0;
  for (const auto& [key, path] : odds) {
    SCOPED_TRACE(key);
    std::map<std::string, Lines> answer = RecordsByType(path);
    const std::string& o1 = answer["O1"].at(0);
    Lines oo = RtdLines(output(RtdName("oo", o1)), 8343);
    ASSERT_EQ(oo.size(), 1u);
    // The race's win odds, horse by horse, and its header.
    std::string win;
    for (int n = 1; n <= 18; ++n) win += Field(o1, "O1", "単勝オッズ(" + std::to_string(n) + ") オッズ");
    EXPECT_EQ(oo[0].substr(112, 72), win);
    EXPECT_EQ(oo[0].substr(0, 16), o1.substr(11, 16));
    if (answer["O5"].empty()) {
      ++withoutTrio;
      EXPECT_EQ(oo[0].substr(101, 11), std::string(11, '0'));
      EXPECT_EQ(oo[0].substr(4261), std::string(4080, ' '));
    }
    EXPECT_EQ(RtdLines(output(RtdName("z1", o1)), 394).size(),
              RecordsByType(Answers("0B41", date).at(key))["O1"].size());
    EXPECT_EQ(RtdLines(output(RtdName("z3", o1)), 813).size(),
              RecordsByType(Answers("0B42", date).at(key))["O2"].size());
    EXPECT_EQ(RtdLines(output(RtdName("pp", o1)), 434).size(), 1u);
  }
  EXPECT_GT(withoutTrio, 0);

  // Race 11 of every course in the JV-Data layout: every record type received is copied.
  CliRun jvData = run({"realtime", "--day", "1", "--odds", "--all-courses", "--races", "11",
                       "--payouts"});
  ASSERT_EQ(jvData.status, 0) << jvData.err;
  int copied = 0;
  for (const auto& [key, path] : odds) {
    if (key.substr(10) != "11") continue;
    for (const auto& [type, records] : RecordsByType(path)) {
      EXPECT_EQ(ReadAll(output("S_0B30_" + type + "_" + key + ".txt")), records[0]) << key;
      ++copied;
    }
  }
  EXPECT_NE(jvData.out.find("> 速報オッズ出力 = " + std::to_string(copied) + "ファイル\n"),
            std::string::npos);
  Lines payouts = RecordsByType(Answers("0B12", date).begin()->second)["HR"];
  std::string hr;
  for (const std::string& record : payouts) hr += record;
  EXPECT_EQ(ReadAll(output("S_0B12_HR_" + date + ".txt")), hr);
}

}  // namespace
