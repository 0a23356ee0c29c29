/*
 * Builds and runs the editor for one timer task. BuildForm creates every control once and connects
 * the type list and the run-mode group to handlers that hide and clear the fields each choice
 * leaves unused. ShowForm then loads a TaskForm into the controls. On OK, FormOfControls reads the
 * controls back into a TaskForm. CheckTaskForm then either refuses it, naming a field to focus and
 * a warning to show, or ApplyTaskForm writes it into task_, the dialog's own copy, and the dialog
 * is accepted.
 */
#include "gui/tfrm_task_dialog.h"

#include "gui/dialog_buttons.h"
#include "gui/qt_text.h"
#include "gui/radio_group.h"
#include "gui/right_edit.h"
#include "gui/task_form_widgets.h"
#include "util/host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Number of set types listed after the real-time entry, so the type list holds 9 entries at
// indices 0 to 8.
constexpr int kSetTypes = 8;

// Lays widgets out left to right with a trailing stretch, so the fields keep their own width and
// sit at the left of their grid cell.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch();
  return row;
}

}  // namespace

// task_ stays default-constructed here; the blank TaskForm fills the controls.
TfrmTaskDialog::TfrmTaskDialog(bool ftpShown, Host& host, QWidget* parent)
    : QDialog(parent), host_(host) {
  BuildForm(ftpShown);
  ShowForm(TaskForm{});
}

// The task is copied into task_, so Cancel leaves the caller's task as it was.
TfrmTaskDialog::TfrmTaskDialog(const TTimerTask& task, bool ftpShown, Host& host,
                               QWidget* parent)
    : QDialog(parent), host_(host), task_(task) {
  BuildForm(ftpShown);
  ShowForm(TaskFormOf(task));
}

void TfrmTaskDialog::BuildForm(bool ftpShown) {
  setWindowTitle("タイマータスクの編集");
  setObjectName("frmTaskDialog");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  int line = 0;
  // Each call puts a right-aligned caption in column 0 and its fields in column 1 of the next grid
  // row, then moves line on by one.
  auto addLine = [&](QLabel* label, QLayout* fields) {
    grid->addWidget(label, line, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(fields, line++, 1);
  };
  auto label = [this](const char* text) { return new QLabel(text, this); };

  edtTaskName = new QLineEdit(this);
  edtTaskName->setObjectName("edtTaskName");
  edtTaskName->setMinimumWidth(260);
  addLine(label("タスク名："), Row({edtTaskName}));

  cmbTaskType = new QComboBox(this);
  cmbTaskType->setObjectName("cmbTaskType");
  cmbTaskType->addItem("速報データ取得");
  // Set n sits at index n, after the real-time entry at index 0; FormOfControls stores this index
  // as the task type.
  for (int set = 1; set <= kSetTypes; ++set) cmbTaskType->addItem(QString("セット(%1)").arg(set));
  connect(cmbTaskType, &QComboBox::currentIndexChanged, this, &TfrmTaskDialog::cmbTaskTypeChange);
  addLine(label("タスクタイプ："), Row({cmbTaskType}));

  radExecKaisu = new TRadioGroup("", {"繰返実行", "1回実行"}, 2, this);
  radExecKaisu->setObjectName("radExecKaisu");
  connect(radExecKaisu, &TRadioGroup::itemClicked, this, &TfrmTaskDialog::radExecKaisuClick);
  addLine(label("実行回数："), Row({radExecKaisu}));

  edtStartDate = NewDateEdit("edtStartDate", this);
  edtStartTime = NewTimeEdit("edtStartTime", this);
  addLine(label("開始日付・時刻："), Row({edtStartDate, edtStartTime}));

  lblEnd = label("終了日付・時刻：");
  edtEndDate = NewDateEdit("edtEndDate", this);
  edtEndTime = NewTimeEdit("edtEndTime", this);
  addLine(lblEnd, Row({edtEndDate, edtEndTime}));

  edtExecSpan = new TRightEdit(this);
  edtExecSpan->setObjectName("edtExecSpan");
  // Wide enough for four digits, plus 12 pixels.
  edtExecSpan->setFixedWidth(edtExecSpan->fontMetrics().horizontalAdvance("0000") + 12);
  lblExecSpan = label("分間隔");
  // The interval row gets an empty caption so that its fields stay in the second grid column.
  addLine(label(""), Row({edtExecSpan, lblExecSpan}));
  layout->addLayout(grid);

  grpSokuhoPara = new QGroupBox("速報データ 取得対象", this);
  grpSokuhoPara->setObjectName("grpSokuhoPara");
  auto* sokuho = new QGridLayout(grpSokuhoPara);
  edtDataSpec = new QLineEdit(grpSokuhoPara);
  edtDataSpec->setObjectName("edtDataSpec");
  edtDataSpec->setMaxLength(4);
  edtDataSpec->setFixedWidth(edtDataSpec->fontMetrics().horizontalAdvance("0B300") + 12);
  // Data kind codes are capitals ("0B30"), whatever case is typed.
  connect(edtDataSpec, &QLineEdit::textEdited, this, [this](const QString& text) {
    // setText moves the cursor to the end, so its position is saved and put back. textEdited fires
    // for typing but not for this setText, so the handler does not run again.
    int cursor = edtDataSpec->cursorPosition();
    edtDataSpec->setText(text.toUpper());
    edtDataSpec->setCursorPosition(cursor);
  });
  edtKaisaiYMD = NewDateEdit("edtKaisaiYMD", grpSokuhoPara);
  courses = new TCourseBoxes(grpSokuhoPara);
  sokuho->addWidget(new QLabel("データ種別：", grpSokuhoPara), 0, 0, Qt::AlignRight);
  sokuho->addLayout(Row({edtDataSpec}), 0, 1);
  sokuho->addWidget(new QLabel("対象開催日：", grpSokuhoPara), 1, 0, Qt::AlignRight);
  sokuho->addLayout(Row({edtKaisaiYMD}), 1, 1);
  sokuho->addWidget(new QLabel("対象競馬場：", grpSokuhoPara), 2, 0, Qt::AlignRight | Qt::AlignTop);
  sokuho->addWidget(courses, 2, 1);
  layout->addWidget(grpSokuhoPara);

  chkFTP = NewCheckBox("取得後にFTP転送を行う", "chkFTP", this);
  // Even when hidden, the box takes the task's value in ShowForm and gives it back in
  // FormOfControls, so the FTP flag is kept through an edit.
  chkFTP->setVisible(ftpShown);
  chkYuko = NewCheckBox("このタスクを有効にする", "chkYuko", this);
  chkAutoUpdate = NewCheckBox("終了後、自動で一週間後のタスクとして設定", "chkAutoUpdate", this);
  chkEnded = NewCheckBox("既に終了している", "chkEnded", this);
  for (QCheckBox* box : {chkFTP, chkYuko, chkAutoUpdate, chkEnded}) layout->addWidget(box);

  QPushButton* ok = AddOkCancelButtons(this, layout);
  connect(ok, &QPushButton::clicked, this, &TfrmTaskDialog::btnOkClick);
}

void TfrmTaskDialog::ShowForm(const TaskForm& form) {
  // The type and the run mode first: their rules clear the fields they hide.
  bool listed = form.TaskType >= 0 && form.TaskType <= kSetTypes;
  // Example: a TaskType of 12 is not listed, so the list shows no entry (index -1) and the
  // real-time group is hidden.
  cmbTaskType->setCurrentIndex(listed ? form.TaskType : -1);
  // currentIndexChanged fires only when the index changes, so the handler is called directly for
  // an index that was already current, such as 0 on a freshly filled list.
  cmbTaskTypeChange(cmbTaskType->currentIndex());
  radExecKaisu->SetItemIndex(form.ExecMode);
  // Called directly so the end fields always follow the mode just set.
  radExecKaisuClick(form.ExecMode);
  edtTaskName->setText(Q(form.TaskName));
  edtStartDate->setText(Q(form.StartDate));
  edtStartTime->setText(Q(form.StartTime));
  edtEndDate->setText(Q(form.EndDate));
  edtEndTime->setText(Q(form.EndTime));
  edtExecSpan->setText(Q(form.ExecSpan));
  edtDataSpec->setText(Q(form.DataSpec));
  edtKaisaiYMD->setText(Q(form.KaisaiYMD));
  courses->SetChecked(form.Courses);
  chkFTP->setChecked(form.DoFtp);
  chkYuko->setChecked(form.Enabled);
  chkAutoUpdate->setChecked(form.AutoUpdate);
  chkEnded->setChecked(form.Ended);
}

TaskForm TfrmTaskDialog::FormOfControls() const {
  TaskForm form;
  form.TaskName = U(edtTaskName->text());
  // A type the list does not offer, read from the file, stays as it was.
  form.TaskType = cmbTaskType->currentIndex() >= 0 ? cmbTaskType->currentIndex() : task_.TaskType;
  // Any index other than 1, including no selection, reads as repeated run (0).
  form.ExecMode = radExecKaisu->ItemIndex() == 1 ? 1 : 0;
  form.StartDate = EditDigits(*edtStartDate);
  form.StartTime = EditDigits(*edtStartTime);
  form.EndDate = EditDigits(*edtEndDate);
  form.EndTime = EditDigits(*edtEndTime);
  form.ExecSpan = U(edtExecSpan->text());
  form.DataSpec = U(edtDataSpec->text());
  form.KaisaiYMD = EditDigits(*edtKaisaiYMD);
  form.Courses = courses->Checked();
  form.DoFtp = chkFTP->isChecked();
  form.Enabled = chkYuko->isChecked();
  form.AutoUpdate = chkAutoUpdate->isChecked();
  form.Ended = chkEnded->isChecked();
  return form;
}

void TfrmTaskDialog::cmbTaskTypeChange(int index) {
  // Any index but 0 counts as a set, including -1 for an unlisted type.
  bool realtime = index == 0;
  if (!realtime) {
    edtDataSpec->clear();
    edtKaisaiYMD->clear();
    courses->SetChecked({});
  }
  grpSokuhoPara->setVisible(realtime);
}

void TfrmTaskDialog::radExecKaisuClick(int index) {
  // Only index 1 is single run; 0 and no selection both keep the end fields shown.
  bool repeats = index != 1;
  if (!repeats) {
    edtEndDate->clear();
    edtEndTime->clear();
    edtExecSpan->clear();
  }
  for (QWidget* widget : std::initializer_list<QWidget*>{lblEnd, edtEndDate, edtEndTime,
                                                         edtExecSpan, lblExecSpan}) {
    widget->setVisible(repeats);
  }
}

void TfrmTaskDialog::btnOkClick() {
  TaskForm form = FormOfControls();
  // On a refusal task_ is left untouched and the dialog stays open, so Task() still returns what
  // it held before.
  if (std::optional<TaskFormRefusal> refusal = CheckTaskForm(form)) {
    Focus(refusal->field);
    host_.warn(refusal->message);
    return;
  }
  ApplyTaskForm(form, task_);
  accept();
}

// Maps a refused field to its control. The courses have no single edit, so the first course box
// takes the focus.
void TfrmTaskDialog::Focus(TaskFormField field) {
  switch (field) {
    case TaskFormField::TaskName:
      edtTaskName->setFocus();
      return;
    case TaskFormField::StartDate:
      edtStartDate->setFocus();
      return;
    case TaskFormField::StartTime:
      edtStartTime->setFocus();
      return;
    case TaskFormField::EndDate:
      edtEndDate->setFocus();
      return;
    case TaskFormField::EndTime:
      edtEndTime->setFocus();
      return;
    case TaskFormField::ExecSpan:
      edtExecSpan->setFocus();
      return;
    case TaskFormField::DataSpec:
      edtDataSpec->setFocus();
      return;
    case TaskFormField::KaisaiYMD:
      edtKaisaiYMD->setFocus();
      return;
    case TaskFormField::Courses:
      courses->FocusFirst();
      return;
  }
}
