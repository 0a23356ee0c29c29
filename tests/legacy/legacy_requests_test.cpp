// The weekly legacy run's requests: which slots the checked boxes fill and how record types of
// several boxes combine in one slot.

#include "config/tconfig.h"
#include "legacy/legacy_requests.h"
#include "legacy/tlegacy.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One filled slot as the test spells it: data kind, from-time, option, filter, record types by
// slot ("-" for an empty one, trailing empties left out).
struct Expected {
  std::string dataSpec;
  std::string fromTime;
  int option;
  bool filter;
  std::vector<std::string> types;
};

// An unused type slot prints as "-", and trailing unused slots are dropped, so an expectation
// lists types only up to its last used slot.
std::vector<std::string> TypesOf(const JVLINK_PARA& request) {
  std::vector<std::string> types;
  for (const std::string& type : request.RecSpec) types.push_back(type.empty() ? "-" : type);
  while (!types.empty() && types.back() == "-") types.pop_back();
  return types;
}

class LegacyRequestsTest : public ::testing::Test {
 protected:
  LegacyRequestsTest() : config(host, home.path()) {
    config.LegChihoFromTime = "20261201123456";
    config.IgnoreShuseiData = true;
  }

  // The requests are built for the week of 20261210 at the fixed time `now`. A slot missing from
  // the map must have no data kind, and every filled slot must share the same date range, output
  // folder, name parts and naming pattern.
  void Expect(const LegacyBoxes& boxes, const std::map<int, Expected>& expected) {
    const LegacyRequests requests = LegacyRequestsOf(boxes, config, "20261210", now);
    for (int slot = 0; slot < kLegacyRequestSlots; ++slot) {
      SCOPED_TRACE("request " + std::to_string(slot));
      const JVLINK_PARA& request = requests[static_cast<std::size_t>(slot)];
      auto found = expected.find(slot);
      if (found == expected.end()) {
        EXPECT_EQ(request.DataSpec, "");
        continue;
      }
      EXPECT_EQ(request.DataSpec, found->second.dataSpec);
      EXPECT_EQ(request.FromTime, found->second.fromTime);
      EXPECT_EQ(request.Option, found->second.option);
      EXPECT_EQ(request.UseRecFilter, found->second.filter);
      EXPECT_EQ(TypesOf(request), found->second.types);
      EXPECT_EQ(request.DateFrom, "00000000");
      EXPECT_EQ(request.DateTo, "99999999");
      EXPECT_TRUE(request.StopAfterDateTo);
      EXPECT_EQ(request.OutDir, config.TempDir);
      EXPECT_EQ(request.NameParts[0], "DS");
      EXPECT_EQ(request.NameParts[1], "RS");
      EXPECT_EQ(request.NameParts[2], "");
      EXPECT_EQ(request.NamingPattern, 0);
    }
  }

  TempDir home;
  RecordingHost host;
  TConfig config;
  // The clock is fixed at 12 December 2026, 09:30, so the derived from-times below are exact.
  const LocalDateTime now{std::chrono::year(2026) / 12 / 12, 9, 30, 0};
  // This is the from-time expected for most slots: the week date with a zero time.
  const std::string week = "20261210000000";
};

TEST_F(LegacyRequestsTest, BoxesSharingARequestCombineTheirRecordTypes) {
  LegacyBoxes cards;
  cards.checkLegDenma = true;
  // The race card needs horses, so RCVN also asks for UM, RA and SE alongside the course records.
  Expect(cards, {{1, {"RACE", week, 2, true, {"RA", "SE"}}},
                 {7, {"RCVN", week, 2, true, {"UM", "-", "-", "-", "-", "RC", "RA", "SE"}}}});
  config.LegDenmaType = 1;  // the race card alone needs no horses
  Expect(cards, {{1, {"RACE", week, 2, true, {"RA", "SE"}}},
                 {7, {"RCVN", week, 2, true, {"-", "-", "-", "-", "-", "RC"}}}});

  LegacyBoxes week1;
  week1.checkLegSeiseki = week1.checkLegKishu = week1.checkLegChokyoshiKK = true;
  week1.checkLegMasKyosoba = week1.checkLegMasChokyoshi = true;
  Expect(week1,
         {{1, {"RACE", week, 2, true, {"RA", "SE", "HR", "H1", "-", "O1", "O2", "O3", "O4", "O5", "O6"}}},
          {2, {"DIFN", week, 1, true, {"UM", "-", "CH"}}},
          {7, {"RCVN", week, 2, true, {"-", "KS", "CH", "-", "-", "RC"}}}});
  // With results only, no horses or odds are requested; RCVN still asks for course records.
  config.LegSeisekiType = 1;  // results alone
  LegacyBoxes results;
  results.checkLegSeiseki = results.checkLegSeisekiKK = true;
  Expect(results, {{1, {"RACE", week, 2, true, {"RA", "SE", "HR", "H1"}}},
                   {7, {"RCVN", week, 2, true, {"-", "-", "-", "-", "-", "RC"}}}});
}

TEST_F(LegacyRequestsTest, LocalResultsSpecialRegistrationsAndTheScheduleHaveTheirOwnFromTimes) {
  LegacyBoxes boxes;
  boxes.checkLegChiho = boxes.checkLegTokuUma = boxes.checkLegTokuKyosoba = true;
  boxes.checkLegSchedule = boxes.checkLegHatsu = true;
  // These slots do not change with LegChihoType; only slot 8, the local results, does.
  const std::map<int, Expected> common = {
      {0, {"TOKU", week, 2, false, {}}},
      {1, {"RACE", week, 2, true, {"RA", "SE"}}},
      {5, {"YSCH", "20251212000000", 1, false, {}}},
      {6, {"TCVN", week, 2, true, {"UM", "-", "-", "-", "RC", "RA", "SE"}}},
      {7, {"RCVN", week, 2, true, {"UM", "-", "-", "-", "-", "-", "RA", "SE"}}},
  };
  std::map<int, Expected> lastWeek = common;
  // By default local results start on 20261205, seven days before `now`'s date.
  lastWeek[8] = {"DIFN", "20261205000000", 1, true, {"-", "-", "-", "-", "-", "-", "RA", "SE"}};
  Expect(boxes, lastWeek);

  // Setting the type to 1 switches slot 8 to the stored LegChihoFromTime.
  config.LegChihoType = 1;  // since the last run
  std::map<int, Expected> sinceLast = common;
  sinceLast[8] = {"DIFN", "20261201123456", 1, true, {"-", "-", "-", "-", "-", "-", "RA", "SE"}};
  Expect(boxes, sinceLast);
}

TEST_F(LegacyRequestsTest, FoldersFollowTheBoxesAndNoBoxAsksForNothing) {
  // With no boxes checked, every slot must be empty.
  Expect(LegacyBoxes{}, {});
  LegacyBoxes boxes;
  boxes.checkLegDenmaKK = boxes.checkLegKishuKK = boxes.checkLegSchedule = true;
  boxes.checkLegDenma = boxes.checkLegSeisekiKK = true;
  // Folders come back in slot order, one per box that needs one, so two boxes that both use the
  // old-old card folder list it twice.
  EXPECT_EQ(LegacyFoldersOf(boxes), (std::vector<int>{kSlotCard, kSlotOldOldCard, kSlotOldOldCard,
                                                      kSlotOldOldResults, kSlotSchedule}));
}

}  // namespace
