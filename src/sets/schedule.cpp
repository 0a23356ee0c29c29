/*
 * Builds the week's race-day table from the schedule file. The switch date (KijunDate) is worked
 * out from the clock and the configured weekday and time. The lines of the current year that fall
 * within AutoDateSpan days of it are then grouped into at most six race days of at most three
 * courses each. Load empties the table before reading, so a failed or empty read leaves it empty.
 * SubstituteRaceDay edits one line of the file, rewrites the file and reloads, so the table
 * follows the file.
 */
#include "sets/schedule.h"

#include "config/tconfig.h"
#include "sets/kijun_date.h"
#include "sets/schedule_lines.h"
#include "util/date_text.h"
#include "util/file_io.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

// A line of the window that the walk may take.
struct RaceLine {
  std::chrono::year_month_day date;
  std::string key;     // date and course, positions 12 to 21
  std::string course;  // "01".."10"
};

// The lines of the current year whose date lies in [begin, end], stably ordered by date.
std::vector<RaceLine> LinesOfWindow(const std::vector<std::string>& lines, const std::string& year,
                                    std::chrono::sys_days begin, std::chrono::sys_days end) {
  std::vector<RaceLine> taken;
  for (const std::string& line : lines) {
    std::optional<ScheduleLine> fields = ReadScheduleLine(line);
    // Lines that do not parse, or whose year field is not the given year, are skipped.
    if (!fields || fields->year != year) continue;
    std::chrono::sys_days day{fields->date};
    // Both ends of the window are inclusive.
    if (day < begin || day > end) continue;
    taken.push_back({fields->date, line.substr(kScheduleKeyOffset, kScheduleKeyLength),
                     fields->course});
  }
  // The file is sorted when it was written; a substituted race day may have left one line out
  // of date order.
  std::stable_sort(taken.begin(), taken.end(), [](const RaceLine& a, const RaceLine& b) {
    // Being stable, the sort keeps the file's course order within a day, which decides the course
    // slots Load fills.
    return std::chrono::sys_days{a.date} < std::chrono::sys_days{b.date};
  });
  return taken;
}

}  // namespace

TSchedule::TSchedule(const TConfig& config, Host& host, Clock clock)
    : config_(config),
      host_(host),
      clock_(std::move(clock)),
      path_(config.AppDir + "/" + kScheduleFileName) {
  // The table is empty even when the switch date cannot be computed and Load is skipped.
  Clear();
  // Only a warning is raised here; the setting itself is passed on unchanged to the switch-date
  // calculation.
  if (!IsValidKijunYobi(config_.KijunYobi)) {
    host_.warn("週の切替基準曜日の設定が正しくありません（KijunYobi=" +
               std::to_string(config_.KijunYobi) +
               "）。\r\n木曜日として扱います。\r\n\r\n「オプション設定」の「自動日付提示」で"
               "設定し直して下さい。");
  }
  // The window starts at KijunDate, so nothing is loaded without it.
  if (CalcKijunDate() == kResultOk) Load();
}

int TSchedule::CalcKijunDate() {
  return ::CalcKijunDate(clock_(), config_.KijunYobi, config_.KijunHH, config_.KijunNN,
                         KijunDate);
}

void TSchedule::Clear() {
  dayCount_ = 0;
  days_.fill(DateInfo{});
  joFlags_.fill(false);
}

int TSchedule::Load() {
  Clear();
  std::error_code error;
  // Loaded records only whether the file exists, before the date check, so it can be true while
  // Load then fails on a bad KijunDate.
  Loaded = std::filesystem::exists(path_, error);
  std::optional<std::chrono::year_month_day> begin = ParseDate8(KijunDate);
  if (!begin) return kResultFailed;
  if (!Loaded) return kResultNoData;
  std::optional<std::vector<std::string>> lines = ReadTextLines(path_);
  if (!lines) return kResultFailed;
  if (lines->empty()) return kResultNoData;

  std::chrono::sys_days first{*begin};
  // With AutoDateSpan 7 and a switch date of the 12th, lines dated the 12th to the 18th are taken.
  std::chrono::sys_days last = first + std::chrono::days{config_.AutoDateSpan - 1};
  // Starting one day before the window makes the first taken line always open a new race day; when
  // no line is taken, EndDate becomes the switch date itself.
  std::chrono::sys_days lastRaceDay = first - std::chrono::days{1};
  std::string lastKey;
  int courses = 0;
  for (const RaceLine& line : LinesOfWindow(*lines, CurrentYear(), first, last)) {
    // A line with the same date-and-course key as the line before it takes no course slot.
    if (line.key == lastKey) continue;
    lastKey = line.key;
    std::chrono::sys_days day{line.date};
    if (day != lastRaceDay) {
      // Six dates fill every slot, so the walk ends at the seventh distinct date.
      if (dayCount_ == kRaceDaysHeld) break;  // a seventh race day is not held
      std::string date = FormatDate8(line.date);
      days_[dayCount_] = {date.substr(0, 4), date.substr(4, 2), date.substr(6, 2)};
      ++dayCount_;
      lastRaceDay = day;
      courses = 0;
    }
    ++courses;
    // A fourth course still counts but takes no slot: with courses 05, 06, 08 and 09 on one day,
    // 09 is dropped and is not flagged for HasJo.
    if (courses > kCoursesPerDay) continue;
    days_[dayCount_ - 1].JoCode[static_cast<std::size_t>(courses - 1)] = line.course;
    // Course "05" sets joFlags_[4], which HasJo(5) reads.
    joFlags_[static_cast<std::size_t>(std::stoi(line.course) - 1)] = true;
  }
  // If the last race day is the 14th, EndDate is the 15th.
  EndDate = FormatDate8(std::chrono::year_month_day{lastRaceDay + std::chrono::days{1}});
  return kResultOk;
}

// The year comes from the clock's date, not from KijunDate.
std::string TSchedule::CurrentYear() const { return FormatDate8(clock_().date).substr(0, 4); }

std::string TSchedule::GetDate(int d) const {
  if (d < 0 || d >= kRaceDaysHeld) return "";
  const DateInfo& day = days_[static_cast<std::size_t>(d)];
  // A slot past dayCount_ keeps the empty Year that Clear left, so it reads as no race day.
  return day.Year.empty() ? "" : day.Year + day.Month + day.Day;
}

std::string TSchedule::GetDateText(int d) const {
  std::optional<std::chrono::year_month_day> date = ParseDate8(GetDate(d));
  if (!date) return "";
  const DateInfo& day = days_[static_cast<std::size_t>(d)];
  // c_encoding runs from 0 for Sunday to 6 for Saturday, which is the index into kWeekdayNames.
  unsigned weekday = std::chrono::weekday{std::chrono::sys_days{*date}}.c_encoding();
  // substr(2) shortens "2026" to "26".
  return day.Year.substr(2) + "年 " + day.Month + "月 " + day.Day + "日（" +
         kWeekdayNames[weekday] + "）";
}

std::string TSchedule::GetJoCode(int d, int slot) const {
  if (d < 0 || d >= kRaceDaysHeld || slot < 1 || slot > kCoursesPerDay) return "";
  return days_[static_cast<std::size_t>(d)].JoCode[static_cast<std::size_t>(slot - 1)];
}

bool TSchedule::HasJo(int code) const {
  return code >= 1 && code <= kCourseCodes && joFlags_[static_cast<std::size_t>(code - 1)];
}

SubstituteResult TSchedule::SubstituteRaceDay(const std::string& oldDate,
                                              const std::string& course,
                                              const std::string& newDate) {
  std::optional<std::vector<std::string>> lines = ReadTextLines(path_);
  if (!lines || lines->empty()) return SubstituteResult::NoSchedule;
  // Today's date comes from the schedule's clock, the same clock the window uses.
  if (!SubstituteScheduleLine(*lines, oldDate, course, newDate, FormatDate8(clock_().date))) {
    return SubstituteResult::NotFound;
  }
  // The file is written only after the edit succeeded in memory, so NoSchedule and NotFound leave
  // it untouched.
  if (!WriteFileAtomic(path_, JoinCrLf(*lines))) return SubstituteResult::WriteFailed;
  Load();
  return SubstituteResult::Done;
}
