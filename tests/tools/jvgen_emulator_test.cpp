// A generated store served through the JV-Link emulator and the real session: every stored and
// real-time data kind delivers records, and only record types that data kind carries.

#include "app/app_core.h"
#include "jvlink/jvlink_emulator.h"
#include "jvlink/jvlink_session.h"
#include "jvgen_weeks.h"
#include "support/generated_stores.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/file_io.h"
#include "util/jvdata_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// The generated stores are built once per suite; root_ lives from SetUpTestSuite to
// TearDownTestSuite, and requests_ keeps each Fetch's output folder apart.
class GeneratedStoreThroughEmulator : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    MakeGeneratedStores(kJvgenWeeks);
    root_ = new TempDir;
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  // Every request reads the store generated for kAfterHoliday.
  static std::string Store() { return GeneratedStore(kAfterHoliday); }

  // Runs one request into a fresh folder and returns the record types found there with their
  // record counts; `result` gets the session's result.
  std::map<std::string, int> Fetch(JVLINK_PARA request, bool realtime, int& result) {
    // The counter gives out-1, out-2 and so on, so no request sees files of an earlier one.
    std::string out = root_->file("out-" + std::to_string(++requests_));
    fs::create_directories(out);
    request.OutDir = out;
    request.NameParts = {"DS", "RS"};
    RecordingHost host;
    // A new emulator and session for each request, so no state carries over between data kinds.
    TJVLinkSession session(std::make_unique<JvLinkEmulator>(root_->file("program"), Store()),
                           host);
    session.SetPollInterval(std::chrono::milliseconds(0));
    EXPECT_EQ(session.InitLink(kSoftwareId), 0);
    result = realtime ? session.OpenRealtime(request) : session.OpenStored(request);
    std::map<std::string, int> types;
    for (const auto& entry : fs::directory_iterator(out)) {
      auto lines = ReadTextLines(entry.path().string());
      // Files that cannot be read as lines are skipped.
      if (!lines) continue;
      for (const std::string& line : *lines) {
        // Each line plus two bytes for its line end must match the layout length of its first two
        // characters, the record type.
        EXPECT_EQ(static_cast<int>(line.size()) + 2, JvRecordLength(line.substr(0, 2)))
            << entry.path().filename() << " holds a record of the wrong length";
        ++types[line.substr(0, 2)];
      }
    }
    // A request that logs any error fails the test even if records arrived.
    EXPECT_TRUE(host.texts(HostMessage::Error).empty());
    return types;
  }

  static TempDir* root_;
  static inline int requests_ = 0;
};

TempDir* GeneratedStoreThroughEmulator::root_ = nullptr;

TEST_F(GeneratedStoreThroughEmulator, EveryStoredKindDeliversItsRecords) {
  for (const JvDataSpec& kind : JvDataSpecs()) {
    if (kind.realtime) continue;
    JVLINK_PARA request;
    request.DataSpec = kind.code;
    request.FromTime = "20000101000000";
    // The supplementary kinds come only with this week's data; the others from setup.
    request.Option = kind.code == "TCVN" || kind.code == "RCVN" ? 2 : 4;
    if (kind.code == "TOKU") request.Option = 1;
    int result = -1;
    std::map<std::string, int> types = Fetch(request, false, result);
    EXPECT_EQ(result, kRequestDone) << kind.code;
    EXPECT_FALSE(types.empty()) << kind.code << " delivered nothing";
    std::set<std::string> allowed(kind.recordTypes.begin(), kind.recordTypes.end());
    for (const auto& [type, count] : types) {
      EXPECT_TRUE(allowed.count(type)) << kind.code << " delivered " << type;
    }
  }
}

TEST_F(GeneratedStoreThroughEmulator, EveryRealtimeKindAnswersForTheRaceDay) {
  for (const JvDataSpec& kind : JvDataSpecs()) {
    if (!kind.realtime) continue;
    JVLINK_PARA request;
    request.DataSpec = kind.code;
    // Race-level kinds are asked for race 11 of the first course of the day.
    request.Key = kind.code == "0B51" ? kAfterHolidayWin5Day : kAfterHolidayRaceDay;
    if (kind.keyLevel == "race") {
      std::string first;
      for (const auto& entry : fs::directory_iterator(Store() + "/realtime/" + kind.code)) {
        std::string key = entry.path().stem().string();
        // Keeps the smallest key beginning with the race day, so the first course in sort order.
        if (key.rfind(kAfterHolidayRaceDay, 0) == 0 && (first.empty() || key < first)) first = key;
      }
      ASSERT_FALSE(first.empty()) << kind.code << " has no answer on " << kAfterHolidayRaceDay;
      // Keeps the first ten characters and asks for race 11: for example 202308050503 becomes
      // 202308050511.
      request.Key = first.substr(0, 10) + "11";
    }
    int result = -1;
    std::map<std::string, int> types = Fetch(request, true, result);
    EXPECT_EQ(result, kRequestDone) << kind.code << " " << request.Key;
    EXPECT_FALSE(types.empty()) << kind.code;
    // Every type received must be among those the data kind lists.
    std::set<std::string> allowed(kind.recordTypes.begin(), kind.recordTypes.end());
    for (const auto& [type, count] : types) {
      EXPECT_TRUE(allowed.count(type)) << kind.code << " delivered " << type;
    }
  }
}

}  // namespace
