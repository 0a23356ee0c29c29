// What the definition editor and the display sheet offer: the conversion choices by field type,
// the code form column's text, the sheet's filter lists from a schedule.dat written by the test,
// the filter value of each choice, and the list of user definitions.

#include "config/tconfig.h"
#include "custom/code_form_choices.h"
#include "custom/sheet_lists.h"
#include "sets/schedule.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// Type names must match exactly. Lower-case "ft_ymd", an unknown name, an empty name and the plain
// types X and 9 offer no choices, while "0.99" offers the two decimal-point choices.
TEST(CodeFormChoices, FollowTheFieldType) {
  struct Case {
    const char* type;
    Texts choices;
  } cases[] = {
      {"X", {}},
      {"9", {}},
      {"", {}},
      {"FT_UNKNOWN", {}},
      {"ft_ymd", {}},
      {"0.99", {"小数点なし", "小数点あり"}},
      {"FT_YMD", {"変換なし", "yyyy/mm/dd", "mm/dd"}},
      {"FT_BOX6", {"変換なし", "1-2-3-着外", "1-2-3-4-5-着外"}},
      {"FT_JOCODE", {"変換なし", "２文字", "１文字"}},
      {"FT_YOCODE", {"変換なし", "変換あり（JRA形式）"}},
      {"FT_TRCODE", {"変換なし", "詳細", "簡易"}},
      {"FT_XX_BJCODE", {"変換なし", "２文字", "１文字", "記号"}},
      {"FT_IJCODE", {"変換なし", "変換あり", "１文字"}},
      {"FT_SOHA", {"変換なし", "9:99.9", "9.99.9"}},
      {"FT_MINING_SOHA", {"変換なし", "9:99.99", "9.99.99"}},
      {"FT_TIMESA", {"変換なし", "符号あり", "符号なし"}},
      {"FT_HK_FLG", {"変換なし", "変換あり", "ありのみ表示"}},
      {"FT_ZAIKYU_FLG", {"変換なし", "変換あり"}},
      {"FT_KUMIBAN_TAN", {"変換なし", "変換あり"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeFormChoices(c.type), c.choices) << c.type;

  // Negative forms have no text, form 0 is "なし", and a form n above zero gives the half-width
  // pattern text ending in n.
  const std::pair<int, const char*> texts[] = {{-1, ""}, {-2, ""}, {0, "なし"}, {1, "ﾊﾟﾀｰﾝ1"},
                                               {3, "ﾊﾟﾀｰﾝ3"}};
  for (const auto& [form, text] : texts) EXPECT_EQ(CodeFormText(form), text) << form;
}

class SheetListsTest : public ::testing::Test {
 protected:
  // config keeps its files in the test's folder, and the three Kijun settings get fixed values
  // before any schedule is read.
  SheetListsTest() : config(host, dir.path()) {
    config.KijunYobi = 5;
    config.KijunHH = 18;
    config.KijunNN = 30;
  }
  // The schedule on Friday 11 December 2026, of the week from Thursday the 10th.
  SheetFilterLists Lists(const Texts& lines) {
    // With no lines no schedule.dat is written, so TSchedule reads a folder without one.
    if (!lines.empty()) WriteAll(dir.file(kScheduleFileName), JoinCrLf(lines));
    using namespace std::chrono;
    // The clock is fixed at noon on 11 December 2026, so the dates that fall in the week do not
    // depend on the day the test runs.
    TSchedule schedule(config, host, [] {
      return LocalDateTime{year{2026} / December / day{11}, 12, 0, 0};
    });
    return SheetFilterListsOf(schedule);
  }
  // Only the race date and the course code vary; the rest of the line is fixed text.
  static std::string Ys(const std::string& date, const std::string& course) {
    return "YS1" + std::string("20261201") + date + course + "0101";
  }

  TempDir dir;
  RecordingHost host;
  TConfig config;
};

// The 19th lies outside the week, so two dates and "*" are shown. Courses 06, 09 and 05 come back
// in code order (05, 06, 09), and races 1 to 12 plus "*" make 13 entries.
TEST_F(SheetListsTest, TheScheduleGivesDaysCoursesOfTheWeekAndRacesEachWithAStar) {
  SheetFilterLists lists = Lists({Ys("20261212", "06"), Ys("20261212", "09"),
                                  Ys("20261213", "05"), Ys("20261213", "06"),
                                  Ys("20261219", "01")});
  EXPECT_EQ(lists.Dates.Shown,
            (Texts{"26年 12月 12日（土曜日）", "26年 12月 13日（日曜日）", "*"}));
  EXPECT_EQ(lists.Courses.Shown, (Texts{"東京", "中山", "阪神", "*"}));
  EXPECT_EQ(lists.Races.Shown.size(), 13u);
  EXPECT_EQ(lists.Races.Shown.front(), "1");
  EXPECT_EQ(lists.Races.Shown[11], "12");
  EXPECT_EQ(lists.Races.Shown.back(), "*");

  // The shown race "1" has the value "01", and a position past the end (3) or below zero (-1)
  // gives "".
  struct Case {
    const SheetFilterList* list;
    int position;
    const char* value;
  } cases[] = {
      {&lists.Dates, 0, "20261212"}, {&lists.Dates, 1, "20261213"}, {&lists.Dates, 2, "*"},
      {&lists.Dates, 3, ""},         {&lists.Dates, -1, ""},        {&lists.Courses, 0, "05"},
      {&lists.Courses, 2, "09"},     {&lists.Courses, 3, "*"},      {&lists.Races, 0, "01"},
      {&lists.Races, 11, "12"},      {&lists.Races, 12, "*"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SheetFilterValue(*c.list, c.position), c.value) << c.position;
  }
}

// Neither a missing file nor a file whose only day lies outside the week gives any entry, not even
// "*".
TEST_F(SheetListsTest, NoRaceDayGivesEmptyLists) {
  for (const Texts& lines : {Texts{}, Texts{Ys("20261219", "01")}}) {
    SheetFilterLists lists = Lists(lines);
    EXPECT_TRUE(lists.Dates.Shown.empty());
    EXPECT_TRUE(lists.Courses.Shown.empty());
    EXPECT_TRUE(lists.Races.Shown.empty());
  }
}

// Only regular files ending in .dat, in any letter case, count, so "c.DAT" gives "c". "note.txt",
// the hidden ".hidden.dat" and the folder "folder.dat" are skipped, and the names come sorted
// without their extension.
TEST(UserDefinitionNames, TheDefinitionsByNameWithoutExtensionAtMost256) {
  TempDir dir;
  for (const char* name : {"b.dat", "a.dat", "note.txt", "c.DAT", ".hidden.dat"}) {
    WriteAll(dir.file(name), "x");
  }
  std::filesystem::create_directory(dir.file("folder.dat"));
  EXPECT_EQ(UserDefinitionNames(dir.path()), (Texts{"a", "b", "c"}));

  // a, b, c and d1000 to d1299 make 303 names. The first 256 in order are a, b, c and the 253
  // names d1000 to d1252, so the list ends at "d1252".
  for (int i = 0; i < 300; ++i) WriteAll(dir.file("d" + std::to_string(1000 + i) + ".dat"), "x");
  Texts names = UserDefinitionNames(dir.path());
  ASSERT_EQ(names.size(), 256u);
  EXPECT_EQ(names.front(), "a");
  EXPECT_EQ(names.back(), "d1252");
  // A folder that does not exist gives an empty list.
  EXPECT_EQ(UserDefinitionNames(dir.file("missing")), Texts{});
}

}  // namespace
