// The task editor's and the batch editor's values without their windows: the OK checks in
// order, the task a form makes, and the batch's change of one task.

#include "timer/task_batch_form.h"
#include "timer/task_form.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TaskTime At(int y, unsigned m, unsigned d, int hh, int nn) {
  return MakeTaskTime(year{y} / m / d, hh, nn);
}

// A repeat real-time task for 0B30 at 東京 on 5 August 2023, 09:00 to 17:00 every 30 minutes.
TaskForm RepeatRealtimeForm() {
  // Form fields hold text as typed: dates as yyyymmdd, times as hhnn and the interval in minutes.
  TaskForm form;
  form.TaskName = "朝のオッズ";
  form.StartDate = "20230805";
  form.StartTime = "0900";
  form.EndDate = "20230805";
  form.EndTime = "1700";
  form.ExecSpan = "30";
  form.DataSpec = "0B30";
  form.KaisaiYMD = "20230805";
  form.Courses[4] = true;
  return form;
}

TEST(TaskFormCheck, RefusesInOrderNamingTheField) {
  using F = TaskFormField;
  // Each case starts from the complete form and changes only the fields it tests, so a refusal can
  // come only from those fields.
  auto with = [](auto change) {
    TaskForm form = RepeatRealtimeForm();
    change(form);
    return form;
  };
  // nullopt means the form is accepted; otherwise the refusal names the field to point at and the
  // message to show.
  struct Case {
    const char* what;
    TaskForm form;
    std::optional<TaskFormRefusal> refusal;
  } cases[] = {
      {"complete repeat real-time task", RepeatRealtimeForm(), std::nullopt},
      {"once task needs no end or interval",
       with([](TaskForm& f) { f.ExecMode = 1, f.EndDate = f.EndTime = f.ExecSpan = ""; }),
       std::nullopt},
      {"set task needs no data kind, race date or course",
       with([](TaskForm& f) { f.TaskType = 3, f.DataSpec = f.KaisaiYMD = "", f.Courses = {}; }),
       std::nullopt},
      {"data kind asked for as a whole day needs no course",
       with([](TaskForm& f) { f.DataSpec = "0B12", f.Courses = {}; }), std::nullopt},
      {"interval of 60", with([](TaskForm& f) { f.ExecSpan = "60"; }), std::nullopt},
      {"name empty before a bad start date",
       with([](TaskForm& f) { f.TaskName = "", f.StartDate = ""; }),
       TaskFormRefusal{F::TaskName, "タスク名が未入力です"}},
      {"name of blanks and a tab", with([](TaskForm& f) { f.TaskName = " \t "; }),
       TaskFormRefusal{F::TaskName, "タスク名が未入力です"}},
      {"name with a control character", with([](TaskForm& f) { f.TaskName = "朝\tオッズ"; }),
       TaskFormRefusal{F::TaskName, "タスク名に使用できない文字が含まれています"}},
      {"name outside code page 932", with([](TaskForm& f) { f.TaskName = "晴れ☀"; }),
       TaskFormRefusal{F::TaskName, "タスク名に使用できない文字が含まれています"}},
      {"start date of 7 digits", with([](TaskForm& f) { f.StartDate = "2023085"; }),
       TaskFormRefusal{F::StartDate, "開始日付の値が不正です"}},
      {"start date in month 13", with([](TaskForm& f) { f.StartDate = "20231305"; }),
       TaskFormRefusal{F::StartDate, "開始日付の値が不正です"}},
      {"start time 25:00", with([](TaskForm& f) { f.StartTime = "2500"; }),
       TaskFormRefusal{F::StartTime, "開始時刻の値が不正です"}},
      {"start time of 3 digits", with([](TaskForm& f) { f.StartTime = "900"; }),
       TaskFormRefusal{F::StartTime, "開始時刻の値が不正です"}},
      {"end date 30 February", with([](TaskForm& f) { f.EndDate = "20230230"; }),
       TaskFormRefusal{F::EndDate, "終了日付の値が不正です"}},
      {"end time 09:60", with([](TaskForm& f) { f.EndTime = "0960"; }),
       TaskFormRefusal{F::EndTime, "終了時刻の値が不正です"}},
      {"interval 0", with([](TaskForm& f) { f.ExecSpan = "0"; }),
       TaskFormRefusal{F::ExecSpan, "1～60の整数を入力して下さい"}},
      {"interval 61", with([](TaskForm& f) { f.ExecSpan = "61"; }),
       TaskFormRefusal{F::ExecSpan, "1～60の整数を入力して下さい"}},
      {"interval not a number", with([](TaskForm& f) { f.ExecSpan = "3.5"; }),
       TaskFormRefusal{F::ExecSpan, "1～60の整数を入力して下さい"}},
      {"data kind of 3 characters", with([](TaskForm& f) { f.DataSpec = "0B3"; }),
       TaskFormRefusal{F::DataSpec, "データ種別の値が不正です"}},
      {"data kind in small letters", with([](TaskForm& f) { f.DataSpec = "0b30"; }),
       TaskFormRefusal{F::DataSpec, "データ種別の値が不正です"}},
      {"race date empty", with([](TaskForm& f) { f.KaisaiYMD = ""; }),
       TaskFormRefusal{F::KaisaiYMD, "対象開催日の値が不正です"}},
      {"odds without a course", with([](TaskForm& f) { f.Courses = {}; }),
       TaskFormRefusal{F::Courses, "競馬場の指定が必要です"}},
      {"votes without a course", with([](TaskForm& f) { f.DataSpec = "0B20", f.Courses = {}; }),
       TaskFormRefusal{F::Courses, "競馬場の指定が必要です"}},
  };
  // With both name and start date bad, only the name is reported. Once tasks skip the end and
  // interval checks, set tasks skip data kind, race date and courses, and 0B12 needs no course
  // while 0B30 and 0B20 do. The interval must be a whole number from 1 to 60.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckTaskForm(c.form), c.refusal);
  }
}

TEST(TaskForm, MakesTheTaskAndShowsItAgain) {
  TTimerTask task;
  // LastRun and Spare are set before applying so the expected line can show that ApplyTaskForm
  // keeps them, in field 22 and fields 25 to 29.
  task.LastRun = At(2023, 7, 29, 9, 0);
  task.Spare = {"a", "", "", "", "e"};
  TaskForm form = RepeatRealtimeForm();
  form.Enabled = form.DoFtp = form.AutoUpdate = true;
  ApplyTaskForm(form, task);
  EXPECT_EQ(task.RecordTag, "TASK");
  // Courses[4] gives the 1 in field 15, DoFtp the 1 in field 21, and AutoUpdate the 1 in field 24.
  EXPECT_EQ(task.FormatTaskLine(),
            "TASK,1,朝のオッズ,0,0,202308050900,202308051700,30,0B30,20230805,"
            "0,0,0,0,1,0,0,0,0,0,1,202307290900,0,1,a,,,,e");
  // TaskFormOf turns the task back into form text: 0900, 20230805 and 30.
  TaskForm shown = TaskFormOf(task);
  EXPECT_EQ(shown.TaskName, form.TaskName);
  EXPECT_EQ(shown.StartTime, "0900");
  EXPECT_EQ(shown.EndDate, "20230805");
  EXPECT_EQ(shown.ExecSpan, "30");
  EXPECT_EQ(shown.Courses, form.Courses);

  // Made a once set task: no end, interval, data kind, race date or course is kept or shown.
  form.TaskType = 2;
  form.ExecMode = 1;
  ApplyTaskForm(form, task);
  // Applying to the same task clears the end to 189912300000, the interval to 0, the data kind,
  // the race date to 18991230 and every course. LastRun, DoFtp, AutoUpdate and the spares stay.
  EXPECT_EQ(task.FormatTaskLine(),
            "TASK,1,朝のオッズ,2,1,202308050900,189912300000,0,,18991230,"
            "0,0,0,0,0,0,0,0,0,0,1,202307290900,0,1,a,,,,e");
  shown = TaskFormOf(task);
  // TaskFormOf shows those cleared fields as empty text rather than as the zero time.
  EXPECT_EQ(std::vector<std::string>({shown.EndDate, shown.EndTime, shown.ExecSpan,
                                      shown.DataSpec, shown.KaisaiYMD}),
            std::vector<std::string>(5));
  EXPECT_EQ(shown.ExecMode, 1);
}

TEST(TaskBatchCheck, ChecksTickedItemsOnly) {
  using F = TaskBatchField;
  // Items not named in the designated initializer stay unticked and go unchecked. An all-false
  // Courses array counts as ticked but fails.
  struct Case {
    const char* what;
    TaskBatchForm form;
    std::optional<TaskBatchRefusal> refusal;
  } cases[] = {
      {"nothing ticked", {}, std::nullopt},
      {"unticked items are not checked", {.Enabled = true, .Ended = false}, std::nullopt},
      {"start date of 6 digits", {.StartDate = "202308"},
       TaskBatchRefusal{F::StartDate, "開始日付の長さが不正です"}},
      {"start date in month 13", {.StartDate = "20231301"},
       TaskBatchRefusal{F::StartDate, "開始日付の値が不正です"}},
      {"end date empty", {.StartDate = "20230812", .EndDate = ""},
       TaskBatchRefusal{F::EndDate, "終了日付の長さが不正です"}},
      {"race date 31 April", {.KaisaiYMD = "20230431"},
       TaskBatchRefusal{F::KaisaiYMD, "開催年月日の値が不正です"}},
      {"courses ticked without a course", {.Courses = std::array<bool, kTaskCourses>{}},
       TaskBatchRefusal{F::Courses, "対象競馬場がチェックされていません"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A date of the wrong length gets the length message before any value check; an empty ticked
    // end date counts as the wrong length.
    EXPECT_EQ(CheckTaskBatch(c.form), c.refusal);
  }
}

TEST(TaskBatch, ChangesTickedItemsAndKeepsEachTasksTimeOfDay) {
  TTimerTask task;
  // Start 09:30, end 17:15, and only course index 0 ticked in field 11.
  task.ParseTaskLine(
      "TASK,1,朝,0,0,202308050930,202308051715,30,0B30,20230805,"
      "1,0,0,0,0,0,0,0,0,0,0,,0,0,,,,,");
  TTimerTask before = task;

  // With only Ended ticked, every other field must come through unchanged.
  ApplyTaskBatch({.Ended = true}, task);
  TTimerTask expected = before;
  expected.Ended = true;
  EXPECT_EQ(task, expected) << "only Ended";

  std::array<bool, kTaskCourses> courses{};
  courses[8] = true;
  // New dates replace only the date part, so the start becomes 202308120930 and the end
  // 202308131715. Courses are replaced as a whole, clearing index 0 and setting index 8 (field
  // 19), and Enabled false writes 0 in field 2.
  ApplyTaskBatch({.Enabled = false, .StartDate = "20230812", .EndDate = "20230813",
                  .KaisaiYMD = "20230812", .Courses = courses, .DoFtp = true,
                  .AutoUpdate = true, .Ended = false},
                 task);
  EXPECT_EQ(task.FormatTaskLine(),
            "TASK,0,朝,0,0,202308120930,202308131715,30,0B30,20230812,"
            "0,0,0,0,0,0,0,0,1,0,1,,0,1,,,,,");
}

}  // namespace
