#pragma once
// The controls the task editor and the batch editor share: masked date and time edits whose
// digits are the value, check boxes by name, and the ten course boxes chkJo01 to chkJo10.

#include "timer/timer_task.h"

#include <QWidget>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;

// "yyyy/mm/dd" and "hh:nn" masks; the value is the digits typed.
QLineEdit* NewDateEdit(const char* name, QWidget* parent);
QLineEdit* NewTimeEdit(const char* name, QWidget* parent);
// The digits of a masked edit, without its separators and unfilled places.
std::string EditDigits(const QLineEdit& edit);
QCheckBox* NewCheckBox(const QString& text, const QString& name, QWidget* parent);

// The courses 札幌 to 小倉 in code order, in two rows of five.
class TCourseBoxes : public QWidget {
  Q_OBJECT

 public:
  explicit TCourseBoxes(QWidget* parent = nullptr);

  std::array<bool, kTaskCourses> Checked() const;
  void SetChecked(const std::array<bool, kTaskCourses>& checked);
  // Focuses the first box.
  void FocusFirst();

 private:
  std::array<QCheckBox*, kTaskCourses> boxes_{};
};
