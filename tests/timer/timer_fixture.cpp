/*
 * Places the clock at 9:00:05 on 2023-08-05, the log day on that date, session polling instant,
 * and the run clock at zero.
 */
#include "timer_fixture.h"

#include <algorithm>

TimerTest::TimerTest()
    : now(MakeTaskTime(std::chrono::year{2023} / 8 / 5, 9, 0, 5)) {
  config.OutDir[0] = store.outDir;
  config.LogDay = DateOf(now);
  session.SetPollInterval(std::chrono::milliseconds{0});
  EXPECT_EQ(session.InitLink("SA000000/SD000000/Ostravel/test"), 0);
  run.SetClock([] { return std::chrono::milliseconds{0}; });
}

int TimerTest::LogCount(const std::string& line) const {
  return static_cast<int>(std::count(Log().begin(), Log().end(), line));
}
