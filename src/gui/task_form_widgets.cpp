/*
 * Makes the masked date and time edits that the task editors share, reads their digits back, and
 * lays out the grid of course boxes. The boxes are kept in code order, so Checked and SetChecked
 * map index i to course i+1.
 */
#include "gui/task_form_widgets.h"

#include "gui/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

QLineEdit* NewMaskedEdit(const char* name, const QString& mask, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setInputMask(mask);
  // The width fits the mask's text plus two more digits and 12 pixels of margin; for "00:00" that
  // is the advance of "00:0000".
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(mask + "00") + 12);
  return edit;
}

}  // namespace

QLineEdit* NewDateEdit(const char* name, QWidget* parent) {
  return NewMaskedEdit(name, "0000/00/00", parent);
}

QLineEdit* NewTimeEdit(const char* name, QWidget* parent) {
  return NewMaskedEdit(name, "00:00", parent);
}

std::string EditDigits(const QLineEdit& edit) {
  std::string digits;
  // Only ASCII digits are kept, so "2023/08/05" gives "20230805". The blanks of a half-filled edit
  // are dropped, so it gives fewer digits.
  for (QChar c : edit.text()) {
    if (c >= QChar('0') && c <= QChar('9')) digits += static_cast<char>(c.unicode());
  }
  return digits;
}

QCheckBox* NewCheckBox(const QString& text, const QString& name, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

TCourseBoxes::TCourseBoxes(QWidget* parent) : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  constexpr int kPerRow = 5;
  // Course c goes to row (c-1)/5 and column (c-1)%5, so course 7 lands at row 1, column 1, with
  // its box named chkJo07.
  for (int c = 1; c <= kTaskCourses; ++c) {
    QCheckBox* box = NewCheckBox(Q(CourseName(c)), QString("chkJo%1").arg(c, 2, 10, QChar('0')),
                                 this);
    layout->addWidget(box, (c - 1) / kPerRow, (c - 1) % kPerRow);
    boxes_[static_cast<std::size_t>(c - 1)] = box;
  }
}

std::array<bool, kTaskCourses> TCourseBoxes::Checked() const {
  std::array<bool, kTaskCourses> checked{};
  for (std::size_t i = 0; i < boxes_.size(); ++i) checked[i] = boxes_[i]->isChecked();
  return checked;
}

void TCourseBoxes::SetChecked(const std::array<bool, kTaskCourses>& checked) {
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(checked[i]);
}

void TCourseBoxes::FocusFirst() { boxes_.front()->setFocus(); }
