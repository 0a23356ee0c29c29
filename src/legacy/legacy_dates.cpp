/*
 * Thin date helpers over the shared date-text parsing, for archive names and the as-of dates of
 * horses.
 */
#include "legacy/legacy_dates.h"

#include "util/date_text.h"
#include "util/fixed_width.h"

std::string Yymmdd(std::string_view date) { return std::string(CutField(date, 3, 6)); }

std::optional<std::string> DaysBefore(std::string_view date, int days) {
  auto parsed = ParseDate8(date);
  if (!parsed) return std::nullopt;
  return FormatDate8(AddDays(*parsed, -days));
}
