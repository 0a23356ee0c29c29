#pragma once
// The local wall clock, in the forms the program stores; and a monotonic clock for elapsed times.

#include <chrono>
#include <functional>
#include <string>

std::chrono::year_month_day LocalToday();

// A moment of the local wall clock, to the second.
struct LocalDateTime {
  std::chrono::year_month_day date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalDateTime LocalNow();

// The clock a run reads the wall time from (tests give a fixed one).
using LocalClock = std::function<LocalDateTime()>;

// "yyyymmddhhnnss" of a moment.
std::string FormatTimeStamp(const LocalDateTime& moment);

// The local date and time `days` days before now, as "yyyymmddhhnnss".
std::string LocalTimeStampDaysAgo(int days);

// Milliseconds of a monotonic clock: differences of it are elapsed times, whatever the wall clock
// does meanwhile.
std::chrono::milliseconds MonotonicNow();
