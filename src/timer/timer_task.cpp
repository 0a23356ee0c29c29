/*
 * Reads and writes one timer task as a comma-separated line and decides when it runs.
 * ParseTaskLine clears the task first, then fills it by 1-based field number and skips the window
 * fields and real-time fields that the task's mode and type leave unused. FormatTaskLine writes
 * every field in each call, 29 in all, and quotes texts that would break the split. IsDue does
 * more than answer: when a repeat window has passed, it ends the task or moves it a week ahead.
 */
#include "timer/timer_task.h"

#include "util/code_converters.h"
#include "util/comma_text.h"
#include "util/cp932.h"
#include "util/integer_text.h"

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr std::chrono::days kWeek{7};

// "Not a number counts as 0".
std::int32_t NumberOrZero(std::string_view text) { return ParseInteger(text).value_or(0); }

// Any byte at or below a space, a comma or a double quote forces quoting. Non-ASCII bytes compare
// above the space as unsigned and stay unquoted.
bool NeedsQuotes(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"') return true;
  }
  return false;
}

// Each quote inside is doubled within the enclosing quotes: a"b becomes "a""b".
std::string TextField(std::string_view text) {
  if (!NeedsQuotes(text)) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

}  // namespace

// Assigning a default-built task puts every member back to its initializer in one step.
void TTimerTask::ClearTask() { *this = TTimerTask{}; }

// An empty tag counts as free. Any byte above a space, non-ASCII bytes included because they are
// read as unsigned, marks the slot as used.
bool TTimerTask::IsFree() const {
  for (char c : RecordTag) {
    if (static_cast<unsigned char>(c) > ' ') return false;
  }
  return true;
}

bool TTimerTask::ParseTaskLine(std::string_view line) {
  // Clearing first leaves fields that this task's mode or type never reads at their defaults,
  // whatever the line holds there.
  ClearTask();
  std::vector<std::string> fields = SplitCommaText(line);
  if (fields.size() < static_cast<std::size_t>(kTaskLineFields)) return false;
  // Numbers follow the file layout, 1 to 29; the size check above keeps every index in range.
  auto field = [&fields](int number) -> const std::string& {
    return fields[static_cast<std::size_t>(number - 1)];
  };

  RecordTag = field(1);
  if (IsFree()) return false;
  Enabled = FlagToBool(field(2));
  TaskName = field(3);
  TaskType = NumberOrZero(field(4));
  ExecMode = NumberOrZero(field(5));
  std::optional<TaskTime> start = ParseMinuteText(field(6));
  if (!start) return false;
  StartAt = *start;
  // Fields 7 and 8 are read only for repeat tasks, so a once-only task keeps a zero window end and
  // interval.
  if (Repeats()) {
    std::optional<TaskTime> end = ParseMinuteText(field(7));
    if (!end) return false;
    EndAt = *end;
    std::int32_t span = NumberOrZero(field(8));
    // The range check comes before the cast, which would otherwise wrap 70000 to 4464.
    if (span < 0 || span > std::numeric_limits<std::uint16_t>::max()) return false;
    SpanMinutes = static_cast<std::uint16_t>(span);
  }
  if (IsRealtime()) {
    DataSpec = field(9);
    std::optional<TaskDate> date = ParseDayText(field(10));
    if (!date) return false;
    KaisaiDate = *date;
    // Fields 11 to 20 hold course codes 1 to 10 and land in Courses[0] to Courses[9].
    for (int c = 1; c <= kTaskCourses; ++c) {
      Courses[static_cast<std::size_t>(c - 1)] = FlagToBool(field(10 + c));
    }
  }
  DoFtp = FlagToBool(field(21));
  // Text of 11 bytes or fewer, an empty field included, means never run, and LastRun keeps the
  // zero moment. Longer text must parse as a minute.
  if (field(22).size() > 11) {
    std::optional<TaskTime> lastRun = ParseMinuteText(field(22));
    if (!lastRun) return false;
    LastRun = *lastRun;
  }
  Ended = FlagToBool(field(23));
  AutoUpdate = FlagToBool(field(24));
  for (int i = 0; i < kTaskSpareFields; ++i) {
    Spare[static_cast<std::size_t>(i)] = field(25 + i);
  }
  return true;
}

std::string TTimerTask::FormatTaskLine() const {
  std::vector<std::string> fields{TextField(RecordTag),
                                  BoolToFlag(Enabled),
                                  TextField(TaskName),
                                  std::to_string(TaskType),
                                  std::to_string(ExecMode),
                                  FormatMinuteText(StartAt),
                                  FormatMinuteText(EndAt),
                                  std::to_string(SpanMinutes),
                                  TextField(DataSpec),
                                  FormatDayText(KaisaiDate)};
  for (bool course : Courses) fields.push_back(BoolToFlag(course));
  fields.push_back(BoolToFlag(DoFtp));
  // The zero moment is written as an empty field, and the length check in ParseTaskLine reads that
  // back as zero.
  fields.push_back(LastRun == kZeroTaskTime ? std::string() : FormatMinuteText(LastRun));
  fields.push_back(BoolToFlag(Ended));
  fields.push_back(BoolToFlag(AutoUpdate));
  for (const std::string& spare : Spare) fields.push_back(TextField(spare));

  std::string line = fields.front();
  for (std::size_t i = 1; i < fields.size(); ++i) line += "," + fields[i];
  return line;
}

// A once-only task is due once it is enabled, not ended and at or past StartAt. A repeat task also
// needs SpanMinutes to have passed since LastRun.
bool TTimerTask::IsDue(TaskTime now) {
  if (!Enabled || Ended) return false;
  // Past the window the call never reports due. It changes the task, by a week's shift or by
  // Ended, and returns false.
  if (Repeats() && now > EndAt) {
    if (AutoUpdate) {
      MoveOneWeek();
    } else {
      Ended = true;
    }
    return false;
  }
  if (now < StartAt) return false;
  if (!Repeats()) return true;
  // Because LastRun starts at the zero moment, the first repeat run is due as soon as StartAt is
  // reached. After a run at 10:00 with a span of 15, the task is due again from 10:15.
  return now >= LastRun + std::chrono::minutes{SpanMinutes};
}

void TTimerTask::MoveOneWeek() {
  StartAt += kWeek;
  if (Repeats()) EndAt += kWeek;
  // Going through local_days lets the seven days roll over month and year ends: 30 January becomes
  // 6 February.
  if (IsRealtime()) KaisaiDate = TaskDate{std::chrono::local_days{KaisaiDate} + kWeek};
}

// Pads the code to two digits, looks the name up in code page 932 and converts it to UTF-8. Codes
// outside 1 to 10 give the unknown mark.
std::string CourseName(int courseCode) {
  return Utf8FromCp932Lossy(JraTrackName(DecimalMinDigits(courseCode, 2)));
}
