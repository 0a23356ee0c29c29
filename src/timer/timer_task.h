#pragma once
// One timer task: a set acquisition of one set, or real-time requests for chosen courses of one
// race day, run once or repeatedly inside a time window, optionally followed by an FTP upload.
// Its line in "TimerTask.dat" holds 29 comma-separated fields. Texts are UTF-8 in memory; the
// controller converts lines to and from code page 932.

#include "timer/task_time.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kTaskCourses = 10;     // course codes 01 (札幌) to 10 (小倉)
constexpr int kTaskSpareFields = 5;  // fields 25 to 29, kept as read
constexpr int kTaskLineFields = 29;
constexpr const char* kTaskRecordTag = "TASK";

class TTimerTask {
 public:
  std::string RecordTag;  // "TASK"; empty for a free slot
  bool Enabled = false;
  std::string TaskName;
  std::int32_t TaskType = 0;  // 0 real-time data, 1..8 set acquisition of that set
  std::int32_t ExecMode = 0;  // 0 repeat inside the window, anything else once
  TaskTime StartAt = kZeroTaskTime;
  TaskTime EndAt = kZeroTaskTime;
  std::uint16_t SpanMinutes = 0;
  std::string DataSpec;
  TaskDate KaisaiDate = kZeroTaskDate;
  std::array<bool, kTaskCourses> Courses{};  // [c - 1] for course code c
  bool DoFtp = false;
  TaskTime LastRun = kZeroTaskTime;  // the zero moment when it never ran
  bool Ended = false;
  bool AutoUpdate = false;
  std::array<std::string, kTaskSpareFields> Spare;

  bool IsRealtime() const { return TaskType == 0; }
  bool Repeats() const { return ExecMode == 0; }
  // A free slot: the record tag is empty once blanks are trimmed.
  bool IsFree() const;

  // Texts empty, flags false, numbers and moments zero.
  void ClearTask();
  // Clears the task, then fills it from one file line. False for fewer than 29 fields, a date
  // field that is not a real date, an interval outside 0..65535 or an empty record tag (which
  // would end the file's list at the next save); the task is then partly filled.
  bool ParseTaskLine(std::string_view line);
  // The file line. A text holding a comma, a blank, a control character or a double quote is
  // enclosed in double quotes (a quote doubled inside), which the reader honours.
  std::string FormatTaskLine() const;

  // Whether the task is to run at `now`. A repeat task whose window is over ends here, or with
  // AutoUpdate moves a week ahead.
  bool IsDue(TaskTime now);
  // Start, window end (repeat tasks) and race date (real-time tasks) one week later.
  void MoveOneWeek();

  bool operator==(const TTimerTask&) const = default;
};

// The name of course code 1..10 ("札幌" … "小倉").
std::string CourseName(int courseCode);
