#pragma once
// The task editor ("タイマータスクの編集"): one task's name, type, run mode, start, end and
// interval, the real-time group (data kind, race date, courses) and its flags. It edits a copy of
// the task; on OK the copy holds what was entered and the dialog closes with Accepted.

#include "timer/task_form.h"
#include "timer/timer_task.h"

#include <QDialog>

class Host;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TCourseBoxes;
class TRadioGroup;

class TfrmTaskDialog : public QDialog {
  Q_OBJECT

 public:
  // A new task: every control empty. `ftpShown`: FTP=ON shows "取得後にFTP転送を行う".
  TfrmTaskDialog(bool ftpShown, Host& host, QWidget* parent = nullptr);
  // An existing task, shown in the controls.
  TfrmTaskDialog(const TTimerTask& task, bool ftpShown, Host& host, QWidget* parent = nullptr);

  const TTimerTask& Task() const { return task_; }

  // A set hides and clears the real-time group; "速報データ取得" shows it.
  void cmbTaskTypeChange(int index);
  // "1回実行" hides and clears end date, end time and interval; "繰返実行" shows them.
  void radExecKaisuClick(int index);
  // The checks in order; the first failure focuses its field and warns, the dialog stays open.
  void btnOkClick();

 private:
  void BuildForm(bool ftpShown);
  void ShowForm(const TaskForm& form);
  TaskForm FormOfControls() const;
  void Focus(TaskFormField field);

  Host& host_;
  TTimerTask task_;

  QLineEdit* edtTaskName = nullptr;
  QComboBox* cmbTaskType = nullptr;
  TRadioGroup* radExecKaisu = nullptr;
  QLineEdit* edtStartDate = nullptr;
  QLineEdit* edtStartTime = nullptr;
  QLabel* lblEnd = nullptr;
  QLineEdit* edtEndDate = nullptr;
  QLineEdit* edtEndTime = nullptr;
  QLineEdit* edtExecSpan = nullptr;
  QLabel* lblExecSpan = nullptr;
  QGroupBox* grpSokuhoPara = nullptr;
  QLineEdit* edtDataSpec = nullptr;
  QLineEdit* edtKaisaiYMD = nullptr;
  TCourseBoxes* courses = nullptr;
  QCheckBox* chkFTP = nullptr;
  QCheckBox* chkYuko = nullptr;
  QCheckBox* chkAutoUpdate = nullptr;
  QCheckBox* chkEnded = nullptr;
};
