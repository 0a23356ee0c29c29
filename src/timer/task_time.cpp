/*
 * Converts between local moments to the second and their text forms. Reading goes by fixed
 * character positions, and every part is checked for digits, range and a real calendar date.
 * Formatting splits a moment into its day, by flooring to days, and its time of day.
 */
#include "timer/task_time.h"

#include "util/integer_text.h"
#include "util/local_time.h"

using namespace std::chrono;

namespace {

std::string TwoDigits(long value) { return DecimalMinDigits(static_cast<int>(value), 2); }

// The digits of text[pos, pos + length), or nullopt.
std::optional<int> DigitsAt(std::string_view text, std::size_t pos, std::size_t length) {
  // The length test comes before substr, which would throw when pos is past the end; short text
  // gives nullopt instead.
  if (text.size() < pos + length || !IsDigits(text.substr(pos, length), length)) {
    return std::nullopt;
  }
  return ParseInteger(text.substr(pos, length));
}

}  // namespace

TaskTime WallNow() {
  LocalDateTime now = LocalNow();
  return MakeTaskTime(now.date, now.hour, now.minute, now.second);
}

TaskTime MakeTaskTime(TaskDate date, int hour, int minute, int second) {
  return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

// Flooring to days gives that day's midnight, so the time of day is never negative.
TaskDate DateOf(TaskTime time) { return TaskDate{floor<days>(time)}; }

std::string FormatMinuteText(TaskTime time) {
  // The time of day runs from 0 to 86399 seconds, and seconds are dropped: 9:05:30 becomes "0905".
  hh_mm_ss clock{time - floor<days>(time)};
  return FormatDayText(DateOf(time)) + TwoDigits(clock.hours().count()) +
         TwoDigits(clock.minutes().count());
}

std::optional<TaskTime> ParseMinuteText(std::string_view text) {
  std::optional<TaskDate> date = ParseDayText(text);
  std::optional<int> hour = DigitsAt(text, 8, 2);
  std::optional<int> minute = DigitsAt(text, 10, 2);
  // Minute "60" or hour "24" is refused, even though the date part is real.
  if (!date || !hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return MakeTaskTime(*date, *hour, *minute);
}

std::string FormatDayText(TaskDate date) {
  return DecimalMinDigits(static_cast<int>(date.year()), 4) +
         TwoDigits(static_cast<unsigned>(date.month())) +
         TwoDigits(static_cast<unsigned>(date.day()));
}

std::optional<TaskDate> ParseDayText(std::string_view text) {
  std::optional<int> year = DigitsAt(text, 0, 4);
  std::optional<int> month = DigitsAt(text, 4, 2);
  std::optional<int> day = DigitsAt(text, 6, 2);
  // Year 0 is refused here; month 13 or day 30 of month 02 fail ok() below.
  if (!year || !month || !day || *year < 1) return std::nullopt;
  TaskDate date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                std::chrono::day{static_cast<unsigned>(*day)}};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::optional<TaskDate> ParseDateField(std::string_view text) {
  // The exact-length digit test refuses text with extra characters that ParseDayText would ignore.
  if (!IsDigits(text, 8)) return std::nullopt;
  return ParseDayText(text);
}

std::optional<minutes> ParseClockField(std::string_view text) {
  if (!IsDigits(text, 4)) return std::nullopt;
  std::optional<int> hour = DigitsAt(text, 0, 2);
  std::optional<int> minute = DigitsAt(text, 2, 2);
  // Both parts exist after the four-digit test: "2359" gives 23 h 59 min, and "2400" is refused.
  if (*hour > 23 || *minute > 59) return std::nullopt;
  return hours{*hour} + minutes{*minute};
}

TaskTime OnDate(TaskTime time, TaskDate date) {
  // Only the date changes: 07:15:00 on one day stays 07:15:00 on `date`.
  return local_days{date} + (time - floor<days>(time));
}

std::string FormatMarkerTime(TaskTime time) {
  TaskDate date = DateOf(time);
  hh_mm_ss clock{time - floor<days>(time)};
  // The hour has no padding, so 9:05:07 prints as "9:05:07".
  return DecimalMinDigits(static_cast<int>(date.year()), 4) + "/" +
         TwoDigits(static_cast<unsigned>(date.month())) + "/" +
         TwoDigits(static_cast<unsigned>(date.day())) + " " +
         std::to_string(clock.hours().count()) + ":" + TwoDigits(clock.minutes().count()) + ":" +
         TwoDigits(clock.seconds().count());
}

std::string FormatClockTime(TaskTime time) {
  hh_mm_ss clock{time - floor<days>(time)};
  return TwoDigits(clock.hours().count()) + ":" + TwoDigits(clock.minutes().count()) + ":" +
         TwoDigits(clock.seconds().count());
}

std::string FormatDuration(milliseconds duration) {
  long long total = duration_cast<seconds>(duration).count();
  // A negative span shows as "0分0秒". Hours fold into minutes: 3725 s gives "62分5秒", and 185000 ms
  // gives "3分5秒".
  if (total < 0) total = 0;
  return std::to_string(total / 60) + "分" + std::to_string(total % 60) + "秒";
}
