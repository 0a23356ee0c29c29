#pragma once
// Moments of the timer tasks: local wall-clock time to the second, with the program's "zero"
// moment (30 December 1899, 00:00) standing for a moment never set, and the text forms the task
// file, the run marker and the task log use.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

using TaskTime = std::chrono::local_seconds;
using TaskDate = std::chrono::year_month_day;

inline constexpr TaskDate kZeroTaskDate{std::chrono::year{1899}, std::chrono::month{12},
                                        std::chrono::day{30}};
inline constexpr TaskTime kZeroTaskTime{std::chrono::local_days{kZeroTaskDate}};

// The local wall clock; tests give a fake one.
using WallClock = std::function<TaskTime()>;
TaskTime WallNow();

TaskTime MakeTaskTime(TaskDate date, int hour, int minute, int second = 0);
TaskDate DateOf(TaskTime time);

// "yyyymmddhhnn" and "yyyymmdd". Reading goes by position (year 1-4, month 5-6, day 7-8, hour
// 9-10, minute 11-12; characters after them are ignored); nullopt when a part is missing, not
// digits, or not a real date or time of day.
std::string FormatMinuteText(TaskTime time);
std::optional<TaskTime> ParseMinuteText(std::string_view text);
std::string FormatDayText(TaskDate date);
std::optional<TaskDate> ParseDayText(std::string_view text);

// The dialogs' fields: exactly "yyyymmdd" of a real date, exactly "hhnn" of a real time of day.
std::optional<TaskDate> ParseDateField(std::string_view text);
std::optional<std::chrono::minutes> ParseClockField(std::string_view text);
// `time` moved to `date`, keeping its time of day.
TaskTime OnDate(TaskTime time, TaskDate date);

// "yyyy/mm/dd h:nn:ss", the run marker's start time.
std::string FormatMarkerTime(TaskTime time);
// "hh:nn:ss", the task log's time stamp.
std::string FormatClockTime(TaskTime time);
// "3分5秒": whole minutes (hours included) and seconds, without leading zeros.
std::string FormatDuration(std::chrono::milliseconds duration);
