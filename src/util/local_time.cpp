/*
 * Reads the local wall clock through localtime_r and turns its tm fields into chrono dates and
 * stamp strings; the monotonic clock comes from steady_clock.
 */
#include "util/local_time.h"

#include <cstdio>
#include <ctime>

namespace {

std::tm LocalNowTm() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return local;
}

}  // namespace

std::chrono::year_month_day LocalToday() { return LocalNow().date; }

LocalDateTime LocalNow() {
  std::tm now = LocalNowTm();
  // tm counts years from 1900 and months from 0, hence the +1900 and +1: tm_year 123 with tm_mon 0
  // is January 2023.
  return {std::chrono::year_month_day{std::chrono::year{now.tm_year + 1900},
                                      std::chrono::month{static_cast<unsigned>(now.tm_mon + 1)},
                                      std::chrono::day{static_cast<unsigned>(now.tm_mday)}},
          now.tm_hour, now.tm_min, now.tm_sec};
}

std::string FormatTimeStamp(const LocalDateTime& moment) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d%02d", int(moment.date.year()),
                unsigned(moment.date.month()), unsigned(moment.date.day()), moment.hour,
                moment.minute, moment.second);
  return text;
}

std::string LocalTimeStampDaysAgo(int days) {
  std::tm then = LocalNowTm();
  then.tm_mday -= days;
  then.tm_isdst = -1;  // same wall-clock time, whatever daylight saving says
  // mktime carries a day of the month below 1 into earlier months: tm_mday 3 minus 5 gives -2,
  // which becomes the 29th of a previous month that has 31 days.
  std::time_t normalised = std::mktime(&then);
  ::localtime_r(&normalised, &then);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &then);
  return text;
}

std::chrono::milliseconds MonotonicNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}
