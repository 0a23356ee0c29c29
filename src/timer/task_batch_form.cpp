/*
 * Checks the batch editor's ticked items in a fixed order (start date, end date, race day,
 * courses) and returns the first refusal. ApplyTaskBatch then copies each ticked item into a task
 * and leaves every unticked one as it was.
 */
#include "timer/task_batch_form.h"

#include "util/integer_text.h"

#include <algorithm>

namespace {

// The length first, as the batch editor has always said; then whether it is a real date.
std::optional<TaskBatchRefusal> CheckDate(const std::optional<std::string>& date,
                                          TaskBatchField field, const std::string& name) {
  if (!date) return std::nullopt;
  // A seven-digit text fails the length test, while eight digits naming no real day, such as a
  // thirteenth month, pass it and fail the value test.
  if (!IsDigits(*date, 8)) return TaskBatchRefusal{field, name + "の長さが不正です"};
  if (!ParseDateField(*date)) return TaskBatchRefusal{field, name + "の値が不正です"};
  return std::nullopt;
}

}  // namespace

std::optional<TaskBatchRefusal> CheckTaskBatch(const TaskBatchForm& form) {
  using F = TaskBatchField;
  if (auto refusal = CheckDate(form.StartDate, F::StartDate, "開始日付")) return refusal;
  if (auto refusal = CheckDate(form.EndDate, F::EndDate, "終了日付")) return refusal;
  if (auto refusal = CheckDate(form.KaisaiYMD, F::KaisaiYMD, "開催年月日")) return refusal;
  // Courses that are ticked as an item but have every course false are refused; unticked courses
  // are not checked.
  if (form.Courses && std::find(form.Courses->begin(), form.Courses->end(), true) ==
                          form.Courses->end()) {
    return TaskBatchRefusal{F::Courses, "対象競馬場がチェックされていません"};
  }
  return std::nullopt;
}

void ApplyTaskBatch(const TaskBatchForm& form, TTimerTask& task) {
  if (form.Enabled) task.Enabled = *form.Enabled;
  // The parsed dates are dereferenced without a test, relying on CheckTaskBatch having confirmed
  // that they parse.
  if (form.StartDate) task.StartAt = OnDate(task.StartAt, *ParseDateField(*form.StartDate));
  if (form.EndDate) task.EndAt = OnDate(task.EndAt, *ParseDateField(*form.EndDate));
  if (form.KaisaiYMD) task.KaisaiDate = *ParseDateField(*form.KaisaiYMD);
  if (form.Courses) task.Courses = *form.Courses;
  if (form.DoFtp) task.DoFtp = *form.DoFtp;
  if (form.AutoUpdate) task.AutoUpdate = *form.AutoUpdate;
  if (form.Ended) task.Ended = *form.Ended;
}
