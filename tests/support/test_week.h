#pragma once
// Two race days in the current week and year, for tests that need a race-day schedule the
// program accepts today: the switch settings that make the first of them the switch date, and
// "schedule.dat" lines for them.

#include <string>
#include <vector>

struct TestWeek {
  std::string day1;   // "yyyymmdd": today, or yesterday on the last day of the year
  std::string day2;   // the day after day1
  int kijunYobi = 0;  // day1's weekday as KijunYobi (1 = Sunday); with KijunHH and KijunNN 0
};

TestWeek CurrentTestWeek();

// Writes "schedule.dat" into `programDir`: one YS line per date and course code, meeting 01,
// day 01, in the order given.
struct TestRaceDay {
  std::string date;
  std::vector<std::string> courses;
};
void WriteTestSchedule(const std::string& programDir, const std::vector<TestRaceDay>& days);
