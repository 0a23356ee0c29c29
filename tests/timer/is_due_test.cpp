// When a task is due, walked tick by tick over a fake clock: each due tick starts the task
// (LastRun := now), as the timer does.

#include "timer/timer_task.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TaskTime Aug(unsigned day, int hh, int nn, int ss = 0) {
  return MakeTaskTime(year{2023} / 8 / day, hh, nn, ss);
}

TTimerTask Task(int execMode, TaskTime start, TaskTime end, int span, bool autoUpdate = false) {
  TTimerTask task;
  task.RecordTag = "TASK";
  task.Enabled = true;
  task.ExecMode = execMode;
  task.StartAt = start;
  task.EndAt = end;
  task.SpanMinutes = static_cast<std::uint16_t>(span);
  task.KaisaiDate = year{2023} / 8 / 5;
  task.AutoUpdate = autoUpdate;
  return task;
}

struct Tick {
  TaskTime now;
  bool due;
};

// Walks the ticks; the task as the last tick left it.
TTimerTask Walk(TTimerTask task, const std::vector<Tick>& ticks) {
  for (const Tick& tick : ticks) {
    SCOPED_TRACE(FormatMinuteText(tick.now) + ":" + FormatClockTime(tick.now).substr(6));
    bool due = task.IsDue(tick.now);
    EXPECT_EQ(due, tick.due);
    if (due) task.LastRun = tick.now;
  }
  return task;
}

TEST(IsDue, RepeatEveryThirtyMinutesInsideItsWindowThenEnds) {
  TTimerTask task = Walk(Task(0, Aug(5, 9, 0), Aug(5, 17, 0), 30),
                         {{Aug(5, 8, 59, 55), false},
                          {Aug(5, 9, 0, 5), true},  // the first tick at or after 09:00
                          {Aug(5, 9, 0, 15), false},
                          {Aug(5, 9, 30, 4), false},
                          {Aug(5, 9, 30, 5), true},  // 30 minutes after the last start
                          {Aug(5, 16, 59, 55), true},
                          {Aug(5, 17, 0, 0), false},  // the window's last moment
                          {Aug(5, 17, 0, 5), false}});
  EXPECT_TRUE(task.Ended);
  EXPECT_EQ(task.StartAt, Aug(5, 9, 0));
  EXPECT_TRUE(Walk(task, {{Aug(12, 9, 0), false}}).Ended);
}

TEST(IsDue, RepeatWithAutoUpdateMovesItsWindowAndRaceDateAWeekAhead) {
  TTimerTask task = Walk(Task(0, Aug(5, 9, 0), Aug(5, 17, 0), 30, true),
                         {{Aug(5, 16, 45), true}, {Aug(5, 17, 0, 5), false}});
  EXPECT_FALSE(task.Ended);
  EXPECT_EQ(task.StartAt, Aug(12, 9, 0));
  EXPECT_EQ(task.EndAt, Aug(12, 17, 0));
  EXPECT_EQ(task.KaisaiDate, year{2023} / 8 / 12);
  Walk(task, {{Aug(12, 8, 59, 55), false}, {Aug(12, 9, 0, 5), true}});
}

TEST(IsDue, SixtyMinuteIntervalAndNeverRanTask) {
  Walk(Task(0, Aug(5, 10, 0), Aug(5, 23, 0), 60),
       {{Aug(5, 10, 0, 0), true},  // LastRun 0: due at once
        {Aug(5, 10, 59, 59), false},
        {Aug(5, 11, 0, 0), true},
        {Aug(5, 11, 59, 50), false},
        {Aug(5, 12, 0, 0), true}});
}

TEST(IsDue, OnceTaskIsDueAtEveryTickFromItsStartUntilEnded) {
  TTimerTask task = Walk(Task(1, Aug(5, 8, 0), kZeroTaskTime, 0),
                         {{Aug(5, 7, 59, 59), false},
                          {Aug(5, 8, 0, 0), true},
                          {Aug(5, 8, 0, 10), true},  // e.g. its acquisition failed
                          {Aug(9, 8, 0, 0), true}});
  EXPECT_FALSE(task.Ended);  // a once task's zero window end never ends it
  task.Ended = true;
  Walk(task, {{Aug(9, 8, 0, 10), false}});
  task.Ended = false;
  task.Enabled = false;
  Walk(task, {{Aug(9, 8, 0, 10), false}});
}

}  // namespace
