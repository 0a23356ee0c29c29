#pragma once
// Dates of the legacy conversion: the parts used in archive names and the as-of dates of horses.

#include <optional>
#include <string>
#include <string_view>

// Characters 3 to 8 of a "yyyymmdd" date.
std::string Yymmdd(std::string_view date);
// The date `days` days before `date`; nullopt when `date` is not a date.
std::optional<std::string> DaysBefore(std::string_view date, int days);

// The log lines of a conversion whose names or records need a date of the schedule it lacks.
inline constexpr const char* kNoEndDateLine = "> 開催スケジュールの終了日がありません";
inline constexpr const char* kNoKijunDateLine = "> 開催スケジュールの基準日がありません";
