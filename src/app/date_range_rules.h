#pragma once
// The rules of the date range dialog (TfrmDateRangeDialog): its six edits, the span limit and
// the checks of OK. The window and the command line's past results both follow them.

#include <array>
#include <optional>
#include <string>

enum class DateRangeEdit { FromYear, FromMonth, FromDay, ToYear, ToMonth, ToDay };

using DateRangeTexts = std::array<std::string, 6>;  // in the order of DateRangeEdit

// The edit's width: 4 for the years, 2 for months and days.
std::size_t DateRangeWidth(DateRangeEdit edit);

// On leaving an edit of `width` characters: an empty text stays, a number is written with that
// width ("3" → "03"); nullopt for a text that is not a number ("値が不正です", the focus back in
// the edit).
std::optional<std::string> DateRangeEditText(const std::string& text, std::size_t width);

// "範囲制限 ： " + (limit + 1) + " 日内", empty without a limit (0).
std::string SpanLimitText(int limit);

struct DateRangeCheck {
  std::string warning;  // empty when the range is taken
  DateRangeEdit focus = DateRangeEdit::FromYear;
  std::string from;  // "yyyymmdd" when taken
  std::string to;

  bool ok() const { return warning.empty(); }
};

// OK: each edit holds its width in digits, each date is a date of the calendar (refused with
// "値が不正です" and the focus on its month or day), the from date is not after the to date, and
// with a limit the whole days between them do not exceed it.
DateRangeCheck CheckDateRange(const DateRangeTexts& texts, int limit);
