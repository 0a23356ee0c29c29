#pragma once
// Dates of the legacy conversion: the parts used in archive names and the as-of dates of horses.

#include <optional>
#include <string>
#include <string_view>

// Characters 3 to 8 of a "yyyymmdd" date.
std::string Yymmdd(std::string_view date);
// The date `days` days before `date`; nullopt when `date` is not a date.
std::optional<std::string> DaysBefore(std::string_view date, int days);
