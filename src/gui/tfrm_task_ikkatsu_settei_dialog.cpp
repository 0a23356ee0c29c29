/*
 * Builds the batch dialog, in which each task item is picked for change by ticking its own target
 * box. FormOfControls turns ticked items into values and unticked ones into empty optionals.
 * btnOkClick runs CheckTaskBatch over that form and, on a refusal, focuses the named field and
 * warns. Otherwise it stores the form in batch_ and accepts, so Batch() holds a form only after an
 * OK that passed the checks.
 */
#include "gui/tfrm_task_ikkatsu_settei_dialog.h"

#include "gui/dialog_buttons.h"
#include "gui/task_form_widgets.h"
#include "util/host.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The value of an item when its "対象" box is ticked.
template <typename T>
std::optional<T> IfTicked(const QCheckBox* target, T value) {
  // The value argument is evaluated whether or not the box is ticked; only the tick decides
  // whether it is kept.
  return target->isChecked() ? std::optional<T>(std::move(value)) : std::nullopt;
}

}  // namespace

TfrmTaskIkkatsuSetteiDialog::TfrmTaskIkkatsuSetteiDialog(bool ftpShown, Host& host,
                                                         QWidget* parent)
    : QDialog(parent), host_(host) {
  setWindowTitle("タスク項目一括設定");
  setObjectName("frmTaskIkkatsuSetteiDialog");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Column 2 takes the spare width, so the target boxes and captions stay narrow.
  grid->setColumnStretch(2, 1);
  int line = 0;
  // One item: its "対象" box, then a caption (or none) and the value's controls.
  auto addItem = [&](const char* targetName, const char* caption, QWidget* value) {
    QCheckBox* target = NewCheckBox("対象", targetName, this);
    grid->addWidget(target, line, 0, Qt::AlignTop);
    if (caption != nullptr) grid->addWidget(new QLabel(caption, this), line, 1, Qt::AlignTop);
    grid->addWidget(value, line++, caption != nullptr ? 2 : 1, 1, caption != nullptr ? 1 : 2,
                    Qt::AlignLeft);
    return target;
  };

  chkYuko = NewCheckBox("このタスクを有効にする", "chkYuko", this);
  chkTaishoYuko = addItem("chkTaishoYuko", nullptr, chkYuko);
  edtStartDate = NewDateEdit("edtStartDate", this);
  chkTaishoStartDate = addItem("chkTaishoStartDate", "開始日付・時刻：", edtStartDate);
  edtEndDate = NewDateEdit("edtEndDate", this);
  chkTaishoEndDate = addItem("chkTaishoEndDate", "終了日付・時刻：", edtEndDate);
  edtKaisaiYMD = NewDateEdit("edtKaisaiYMD", this);
  chkTaishoKaisaiYMD = addItem("chkTaishoKaisaiYMD", "対象開催日：", edtKaisaiYMD);
  courses = new TCourseBoxes(this);
  chkTaishoJo = addItem("chkTaishoJo", "対象競馬場：", courses);
  chkFTP = NewCheckBox("取得後にFTP転送を行う", "chkFTP", this);
  chkTaishoFTP = addItem("chkTaishoFTP", nullptr, chkFTP);
  // Both the target and its value are hidden, so the FTP item cannot be ticked in this dialog when
  // FTP is off.
  chkTaishoFTP->setVisible(ftpShown);
  chkFTP->setVisible(ftpShown);
  chkAutoUpdate = NewCheckBox("終了後、自動で一週間後のタスクとして設定", "chkAutoUpdate", this);
  chkTaishoAutoUpdate = addItem("chkTaishoAutoUpdate", nullptr, chkAutoUpdate);
  chkEnded = NewCheckBox("既に終了している", "chkEnded", this);
  chkTaishoEnded = addItem("chkTaishoEnded", nullptr, chkEnded);
  layout->addLayout(grid);

  QPushButton* ok = AddOkCancelButtons(this, layout);
  connect(ok, &QPushButton::clicked, this, &TfrmTaskIkkatsuSetteiDialog::btnOkClick);
}

TaskBatchForm TfrmTaskIkkatsuSetteiDialog::FormOfControls() const {
  TaskBatchForm form;
  form.Enabled = IfTicked(chkTaishoYuko, chkYuko->isChecked());
  form.StartDate = IfTicked(chkTaishoStartDate, EditDigits(*edtStartDate));
  form.EndDate = IfTicked(chkTaishoEndDate, EditDigits(*edtEndDate));
  form.KaisaiYMD = IfTicked(chkTaishoKaisaiYMD, EditDigits(*edtKaisaiYMD));
  form.Courses = IfTicked(chkTaishoJo, courses->Checked());
  form.DoFtp = IfTicked(chkTaishoFTP, chkFTP->isChecked());
  form.AutoUpdate = IfTicked(chkTaishoAutoUpdate, chkAutoUpdate->isChecked());
  form.Ended = IfTicked(chkTaishoEnded, chkEnded->isChecked());
  return form;
}

void TfrmTaskIkkatsuSetteiDialog::btnOkClick() {
  TaskBatchForm form = FormOfControls();
  if (std::optional<TaskBatchRefusal> refusal = CheckTaskBatch(form)) {
    // Each refusal names one of these fields; its control gets the focus before the warning is
    // shown.
    switch (refusal->field) {
      case TaskBatchField::StartDate:
        edtStartDate->setFocus();
        break;
      case TaskBatchField::EndDate:
        edtEndDate->setFocus();
        break;
      case TaskBatchField::KaisaiYMD:
        edtKaisaiYMD->setFocus();
        break;
      case TaskBatchField::Courses:
        courses->FocusFirst();
        break;
    }
    host_.warn(refusal->message);
    return;
  }
  // batch_ is set only here, after the checks pass; Cancel leaves it as constructed.
  batch_ = std::move(form);
  accept();
}
