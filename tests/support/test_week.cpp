/*
 * Chooses two consecutive days in the current calendar year, starting today, together with the
 * switch weekday that makes the first of them the switch date. It also writes a schedule file with
 * one line per day and course.
 */
#include "support/test_week.h"

#include "sets/schedule.h"
#include "support/temp_dir.h"
#include "util/date_text.h"
#include "util/file_io.h"
#include "util/local_time.h"

#include <chrono>

TestWeek CurrentTestWeek() {
  std::chrono::sys_days today{LocalToday()};
  // On 31 December the next day falls in the following year, so the pair moves back one day to 30
  // and 31 December.
  bool yearEnd = std::chrono::year_month_day{today + std::chrono::days{1}}.year() !=
                 std::chrono::year_month_day{today}.year();
  std::chrono::sys_days first = yearEnd ? today - std::chrono::days{1} : today;
  TestWeek week;
  week.day1 = FormatDate8(first);
  week.day2 = FormatDate8(first + std::chrono::days{1});
  // c_encoding counts Sunday as 0, so adding 1 gives 1 for Sunday through 7 for Saturday.
  week.kijunYobi = static_cast<int>(std::chrono::weekday{first}.c_encoding()) + 1;
  return week;
}

void WriteTestSchedule(const std::string& programDir, const std::vector<TestRaceDay>& days) {
  std::vector<std::string> lines;
  for (const TestRaceDay& day : days) {
    for (const std::string& course : day.courses) {
      // The date goes in twice. Date "20260105" with course "06" gives
      // "YS12026010520260105060101".
      lines.push_back("YS1" + day.date + day.date + course + "0101");
    }
  }
  WriteAll(programDir + "/" + kScheduleFileName, JoinCrLf(lines));
}
