// The real-time odds page's rules and order on a schedule of this week (two courses on the
// first race day, three on the second), and its start button choosing run kind 3 or 4.

#include "app/page_orders.h"
#include "app/rtd_page_rules.h"
#include "legacy/rtd_writer.h"
#include "rtd_race.h"
#include "sets/schedule.h"
#include "support/core_fixture.h"
#include "support/test_week.h"
#include "util/result_codes.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The course code of each box, in box order.
Lines Codes(const RtdCourseBoxes& boxes) {
  Lines codes;
  for (const RtdCourseBox& box : boxes) codes.push_back(box.code);
  return codes;
}

// A hidden box shows as "-", so its position stays visible in the comparison.
Lines Captions(const RtdCourseBoxes& boxes) {
  Lines captions;
  for (const RtdCourseBox& box : boxes) captions.push_back(box.shown() ? box.caption : "-");
  return captions;
}

// Turns race numbers into twelve flags at index number minus 1, so numbers must be 1 to 12.
std::array<bool, 12> Races(std::initializer_list<int> numbers) {
  std::array<bool, 12> races{};
  for (int number : numbers) races[static_cast<std::size_t>(number - 1)] = true;
  return races;
}

// On this schedule day1 has courses "05" and "09" and day2 has "05", "09" and "10".
class RtdPageTest : public CoreTest {
 protected:
  RtdPageTest() : week(CurrentTestWeek()) {
    WriteTestSchedule(store.programDir,
                      {{week.day1, {"05", "09"}}, {week.day2, {"05", "09", "10"}}});
    TConfig& config = core.Config();
    config.KijunYobi = week.kijunYobi;
    config.KijunHH = 0;
    config.KijunNN = 0;
    TSchedule& schedule = core.Schedule();
    EXPECT_EQ(schedule.CalcKijunDate(), kResultOk);
    EXPECT_EQ(schedule.Load(), kResultOk);
    core.FillRaceDayLists();
  }

  TestWeek week;
};

// There are always three course boxes. Day 0 has two courses, so the third box has code "00" and
// is hidden. Indexes -1 and 2 name no race day and hide all three.
TEST_F(RtdPageTest, CourseBoxesFollowTheChosenRaceDay) {
  const TSchedule& schedule = core.Schedule();
  EXPECT_EQ(Codes(RtdCoursesOf(schedule, 0)), (Lines{"05", "09", "00"}));
  EXPECT_EQ(Captions(RtdCoursesOf(schedule, 0)), (Lines{"東京", "阪神", "-"}));
  EXPECT_EQ(Captions(RtdCoursesOf(schedule, 1)), (Lines{"東京", "阪神", "小倉"}));
  EXPECT_EQ(Captions(RtdCoursesOf(schedule, -1)), (Lines{"-", "-", "-"}));
  EXPECT_EQ(Captions(RtdCoursesOf(schedule, 2)), (Lines{"-", "-", "-"}));  // no such day
}

TEST_F(RtdPageTest, SelectAllLeavesAHiddenCourseUncheckedAndNeitherButtonTouchesThePayouts) {
  RtdPageInput input;
  input.checkRtdJo = {true, true, true};
  input.checkHaito = true;
  const RtdCourseBoxes twoCourses = RtdCoursesOf(core.Schedule(), 0);

  // ShowRtdJo unchecks the box of a course the day does not have.
  ShowRtdJo(input, twoCourses);
  EXPECT_EQ(input.checkRtdJo, (std::array<bool, 3>{true, true, false}));
  // Clearing resets kinds, courses and races but keeps the payouts box.
  ClearAllRtdPara(input);
  EXPECT_FALSE(input.checkRtdOdds || input.checkRtdJikei1 || input.checkRtdJikei2);
  EXPECT_EQ(input.checkRtdJo, (std::array<bool, 3>{}));
  EXPECT_EQ(input.checkRtdR, Races({}));
  EXPECT_TRUE(input.checkHaito);

  input.checkHaito = false;
  // Select-all checks every kind, the shown courses only and all twelve races; the payouts box
  // again stays as it was.
  SelectAllRtdPara(input, twoCourses);
  EXPECT_TRUE(input.checkRtdOdds && input.checkRtdJikei1 && input.checkRtdJikei2);
  EXPECT_EQ(input.checkRtdJo, (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(input.checkRtdR, Races({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_FALSE(input.checkHaito);
}

TEST_F(RtdPageTest, TheOrderPacksTheCheckedBoxesFromTheFront) {
  RtdPageInput input;
  input.selectedRaceDay = 1;
  input.checkRtdOdds = input.checkRtdJikei2 = true;
  input.checkRtdJo = {false, true, true};
  input.checkRtdR = Races({12, 3, 11});
  input.checkHaito = true;
  // Day index 1 gives day2. Kinds follow box order and skip the unchecked Jikei1. Courses come
  // from boxes 2 and 3 of day2. Races come out ascending and two-digit, whatever order they were
  // given in.
  RtdOrder order = RtdOrderOf(input, core.Schedule());
  EXPECT_EQ(order.date, week.day2);
  EXPECT_EQ(order.kinds, (std::vector<RtdDataKind>{RtdDataKind::Odds, RtdDataKind::Jikei2}));
  EXPECT_EQ(order.courses, (Lines{"09", "10"}));
  EXPECT_EQ(order.races, (Lines{"03", "11", "12"}));
  EXPECT_TRUE(order.payouts);
}

TEST_F(RtdPageTest, TheStartButtonRunsTheLayoutTheRadioChose) {
  const std::string jvData = store.root.file("rtd-jv");
  const std::string old = store.root.file("rtd-old");
  fs::create_directories(jvData);
  fs::create_directories(old);
  core.Config().OutDir[16] = jvData;
  core.Config().OutDir[kSlotRtdOld] = old;
  // One real-time record of day2 is stored for the chosen course and race to be written out in
  // either layout.
  store.AddRealtime("0B41", week.day2 + "1003", {RtdO1()});

  core.Inputs.activePage = RunPage::Rtd;
  RtdPageInput& input = core.Inputs.rtd;
  input.selectedRaceDay = 1;
  input.checkRtdJikei1 = true;
  input.checkRtdJo = {false, false, true};
  input.checkRtdR = Races({3});
  struct Case {
    int layout;
    const char* headline;
    std::string folder;
    Lines files;
  } cases[] = {
      {0, "《 速報オッズ 》", jvData, {"S_0B41_O1_" + week.day2 + "1003.txt"}},
      {1, "《 旧RTD変換 》", old, {"z123523b.rtd"}},
  };
  for (const Case& c : cases) {
    ClearRecords();
    input.layoutIndex = c.layout;
    ASSERT_TRUE(core.StartRun(kRunByPage).Succeeded()) << c.headline;
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), c.headline);
    Lines files;
    for (const auto& entry : fs::directory_iterator(c.folder)) {
      files.push_back(entry.path().filename());
    }
    EXPECT_EQ(files, c.files) << c.headline;
  }
}

}  // namespace
