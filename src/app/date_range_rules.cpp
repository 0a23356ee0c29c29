/*
 * Checks the date range dialog's six edits in three passes: each edit's width and digits, then
 * each three-edit group as a calendar date, then the order and span of the two dates. The result
 * is either a warning with the edit to focus or both dates as yyyymmdd. DateRangeWidth drives both
 * the width check at OK and the padding when an edit is left.
 */
#include "app/date_range_rules.h"

#include "app/number_field.h"
#include "util/date_text.h"

#include <chrono>

namespace {

// False for an empty text, so callers handle empty on their own; DateRangeEditText keeps it.
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::size_t Index(DateRangeEdit edit) { return static_cast<std::size_t>(edit); }

// The date of three edits, or the edit to blame: the month when it is no month, else the day.
std::optional<std::chrono::year_month_day> DateOf(const DateRangeTexts& texts, DateRangeEdit year,
                                                  DateRangeEdit& blamed) {
  // The month and day edits follow the year in DateRangeEdit, so year + 1 and + 2 reach them.
  // CheckDateRange checks the widths before calling here, so the join is eight digits.
  const std::string date = texts[Index(year)] + texts[Index(year) + 1] + texts[Index(year) + 2];
  std::optional<std::chrono::year_month_day> parsed = ParseDate8(date);
  if (!parsed) {
    // std::stoi cannot throw here, because the month edit was already checked to be two digits.
    // Example: month "13" is no month, so the month is blamed; month "02" with day "30" blames the
    // day.
    const auto month = static_cast<unsigned>(std::stoi(texts[Index(year) + 1]));
    const bool monthOk = std::chrono::month(month).ok();
    blamed = static_cast<DateRangeEdit>(Index(year) + (monthOk ? 2 : 1));
  }
  return parsed;
}

DateRangeCheck Refused(std::string warning, DateRangeEdit focus) {
  DateRangeCheck check;
  check.warning = std::move(warning);
  check.focus = focus;
  return check;
}

}  // namespace

std::size_t DateRangeWidth(DateRangeEdit edit) {
  return edit == DateRangeEdit::FromYear || edit == DateRangeEdit::ToYear ? 4 : 2;
}

std::optional<std::string> DateRangeEditText(const std::string& text, std::size_t width) {
  // An empty edit stays empty here; CheckDateRange refuses it at OK.
  if (text.empty()) return text;
  if (!AllDigits(text)) return std::nullopt;
  return NumberFieldText(text, width);
}

std::string SpanLimitText(int limit) {
  // The shown figure is limit + 1 because the limit counts the days between the dates, and both
  // ends count: a limit of 30 shows "31 日内".
  return limit > 0 ? "範囲制限 ： " + std::to_string(limit + 1) + " 日内" : "";
}

DateRangeCheck CheckDateRange(const DateRangeTexts& texts, int limit) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto edit = static_cast<DateRangeEdit>(i);
    if (texts[i].size() != DateRangeWidth(edit) || !AllDigits(texts[i])) {
      return Refused(kBadValueMessage, edit);
    }
  }
  // Only a failing DateOf overwrites this, so its starting value is never used in a refusal.
  DateRangeEdit blamed = DateRangeEdit::FromYear;
  const auto from = DateOf(texts, DateRangeEdit::FromYear, blamed);
  if (!from) return Refused(kBadValueMessage, blamed);
  const auto to = DateOf(texts, DateRangeEdit::ToYear, blamed);
  if (!to) return Refused(kBadValueMessage, blamed);

  if (*from > *to) return Refused("自年月日が至年月日よりも大きい", DateRangeEdit::FromYear);
  // The whole days from the from date to the to date; equal dates give 0. With limit 30, the 1st
  // to the 31st of a month gives 30 and is taken, while the 1st to the 1st of the next month after
  // a 31-day month gives 31 and is refused.
  const auto days = (std::chrono::sys_days(*to) - std::chrono::sys_days(*from)).count();
  if (limit > 0 && days > limit) {
    return Refused("日付範囲が広すぎます。\r\n\r\n" + std::to_string(limit + 1) +
                       "日内に納まる範囲を指定して下さい。",
                   DateRangeEdit::FromYear);
  }
  DateRangeCheck check;
  check.from = FormatDate8(*from);
  check.to = FormatDate8(*to);
  return check;
}
