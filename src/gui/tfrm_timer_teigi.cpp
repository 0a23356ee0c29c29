/*
 * Shows all timer tasks in a table and lets the user add, edit, copy, delete and batch-change
 * them. The table is the working copy. Every change builds the full row list from the cells, sorts
 * it, shows it and hands it to ReplaceTasksByRows. After that the table is refilled from the
 * controller, so grid row r matches TaskSlots entry r for the next edit. The task editor and the
 * batch dialog work on copies of tasks and reach the controller only through this path. A failed
 * save closes this dialog with Reject.
 */
#include "gui/tfrm_timer_teigi.h"

#include "gui/qt_text.h"
#include "gui/tfrm_task_dialog.h"
#include "gui/tfrm_task_ikkatsu_settei_dialog.h"
#include "timer/task_batch_form.h"
#include "timer/task_controller.h"
#include "util/host.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column of the FTP flag; it is given zero width when FTP is not shown.
constexpr int kFtpColumn = 11;
constexpr int kFtpWidth = 32;
// Widths and alignments are indexed by grid column, one entry per column; the last column has zero
// width.
constexpr std::array<int, kTaskGridColumns> kColumnWidths = {
    24, 32, 150, 60, 48, 120, 120, 32, 60, 48, 80, kFtpWidth, 120, 64, 32, 0};
// Short columns are centred; names, times and lists read from the left.
constexpr std::array<bool, kTaskGridColumns> kCentred = {
    true, true, false, true, true, false, false, true, true, true, false, true, false, true, true,
    false};

}  // namespace

TfrmTimerTeigi::TfrmTimerTeigi(TTaskController& tasks, bool ftpShown, Host& host,
                               QWidget* parent)
    : QDialog(parent), tasks_(tasks), host_(host), ftpShown_(ftpShown) {
  BuildForm();
  FillGrid();
}

void TfrmTimerTeigi::BuildForm() {
  setWindowTitle("タイマー運用タスク定義");
  setObjectName("frmTimerTeigi");
  auto* layout = new QVBoxLayout(this);

  gridList = new QTableWidget(0, kTaskGridColumns, this);
  gridList->setObjectName("gridList");
  gridList->verticalHeader()->hide();
  gridList->verticalHeader()->setDefaultSectionSize(20);
  // Without a zero minimum, the header would hold the zero-width columns (FTP and the last) at
  // Qt's default minimum section size.
  gridList->horizontalHeader()->setMinimumSectionSize(0);
  gridList->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  gridList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  gridList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (int c = 0; c < kTaskGridColumns; ++c) {
    // Columns at or past kTaskListColumns get an empty header.
    const char* header = c < kTaskListColumns ? kTaskListHeaders[static_cast<std::size_t>(c)] : "";
    gridList->setHorizontalHeaderItem(c, new QTableWidgetItem(header));
    gridList->setColumnWidth(c, kColumnWidths[static_cast<std::size_t>(c)]);
  }
  if (!ftpShown_) gridList->setColumnWidth(kFtpColumn, 0);
  // The line column stays in every row and is read back by Rows(), but is not shown.
  gridList->setColumnHidden(kTaskLineColumn, true);
  gridList->setMinimumSize(760, 320);
  // With row selection the double-click has already selected the row, so the edit starts on it.
  connect(gridList, &QTableWidget::cellDoubleClicked, this, [this] { btnEditClick(); });
  layout->addWidget(gridList, 1);

  auto* buttons = new QHBoxLayout;
  auto addButton = [&](const char* text, const char* name, void (TfrmTimerTeigi::*click)()) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // Keeps Enter in the dialog from pressing one of these buttons.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, click);
    buttons->addWidget(button);
    return button;
  };
  btnNew = addButton("新規作成", "btnNew", &TfrmTimerTeigi::btnNewClick);
  btnEdit = addButton("編集", "btnEdit", &TfrmTimerTeigi::btnEditClick);
  btnCopy = addButton("複写作成", "btnCopy", &TfrmTimerTeigi::btnCopyClick);
  btnDelete = addButton("削除", "btnDelete", &TfrmTimerTeigi::btnDeleteClick);
  btnBatch = addButton("一括設定", "btnBatch", &TfrmTimerTeigi::btnBatchClick);
  buttons->addStretch();
  btnClose = addButton("閉じる", "btnClose", &TfrmTimerTeigi::accept);
  layout->addLayout(buttons);
}

void TfrmTimerTeigi::FillGrid() { SetRows(TaskGridRowsOf(tasks_)); }

std::vector<TaskGridRow> TfrmTimerTeigi::Rows() const {
  // SetRows creates an item for every cell, so item() returns one for each cell read here.
  std::vector<TaskGridRow> rows(static_cast<std::size_t>(gridList->rowCount()));
  for (int r = 0; r < gridList->rowCount(); ++r) {
    for (int c = 0; c < kTaskGridColumns; ++c) {
      rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          U(gridList->item(r, c)->text());
    }
  }
  return rows;
}

void TfrmTimerTeigi::SetRows(const std::vector<TaskGridRow>& rows) {
  // No selection survives a refill; callers reselect a row when they need one.
  gridList->clearSelection();
  gridList->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < gridList->rowCount(); ++r) {
    for (int c = 0; c < kTaskGridColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(rows[static_cast<std::size_t>(r)]
                                            [static_cast<std::size_t>(c)]));
      bool centred = kCentred[static_cast<std::size_t>(c)];
      item->setTextAlignment(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
      gridList->setItem(r, c, item);
    }
  }
}

bool TfrmTimerTeigi::SyncTasks() {
  // A failed save has been reported by the controller; the list goes on with what it holds.
  if (ReplaceTasksByRows(tasks_, Rows()) == TTaskController::Replaced::LineFailed) {
    host_.error("タスクの同期・保存時にエラーが発生しました");
    reject();
    return false;
  }
  // The table is rebuilt from the controller's tasks, so it shows what was actually stored.
  FillGrid();
  return true;
}

bool TfrmTimerTeigi::StoreRows(std::vector<TaskGridRow> rows) {
  // Rows are sorted before they are shown and synced, so a row index taken before the call may
  // point at another task afterwards.
  SortTaskRows(rows);
  SetRows(rows);
  return SyncTasks();
}

std::vector<int> TfrmTimerTeigi::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : gridList->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  // The selection model lists rows in the order they were selected; sorting makes them ascending.
  // Example: selecting 5, then 2, yields {2, 5}.
  std::sort(rows.begin(), rows.end());
  return rows;
}

int TfrmTimerTeigi::SelectedRow(const char* noneWarning) {
  std::vector<int> rows = SelectedRows();
  if (rows.empty()) {
    host_.warn(noneWarning);
    return -1;
  }
  int current = gridList->currentRow();
  // Example: with rows 2 and 5 selected, a current row of 5 gives 5; a current row of 7, which is
  // not selected, gives 2.
  return std::find(rows.begin(), rows.end(), current) != rows.end() ? current : rows.front();
}

bool TfrmTimerTeigi::RoomForOneMore() {
  // kTaskSlots caps the number of table rows.
  if (gridList->rowCount() < kTaskSlots) return true;
  host_.warn("登録可能な件数を超えました");
  return false;
}

void TfrmTimerTeigi::AddTaskRow(const TTimerTask& task) {
  std::vector<TaskGridRow> rows = Rows();
  // The new row is numbered one past the last: with 3 rows it gets 4, before StoreRows sorts.
  rows.push_back(TaskGridRowOf(task, static_cast<int>(rows.size()) + 1));
  StoreRows(std::move(rows));
}

void TfrmTimerTeigi::btnNewClick() {
  // Refused before the editor opens, so that nothing typed is lost.
  if (!RoomForOneMore()) return;
  TfrmTaskDialog editor(ftpShown_, host_, this);
  if (editor.exec() == QDialog::Accepted) AddTaskRow(editor.Task());
}

void TfrmTimerTeigi::btnEditClick() {
  int row = SelectedRow("編集対象とするタスクを選択してください");
  if (row < 0) return;
  TfrmTaskDialog editor(tasks_.TaskSlots.at(static_cast<std::size_t>(row)), ftpShown_, host_,
                        this);
  if (editor.exec() != QDialog::Accepted) return;
  std::vector<TaskGridRow> rows = Rows();
  rows[static_cast<std::size_t>(row)] = TaskGridRowOf(editor.Task(), row + 1);
  // The selection stays on the row number, not on the task, which may have moved.
  if (StoreRows(std::move(rows))) gridList->selectRow(row);
}

void TfrmTimerTeigi::btnCopyClick() {
  int row = SelectedRow("複写元とするタスクを選択してください");
  if (row < 0) return;
  // The selection is checked before the limit, so the missing-selection warning wins when both
  // apply.
  if (!RoomForOneMore()) return;
  TfrmTaskDialog editor(tasks_.TaskSlots.at(static_cast<std::size_t>(row)), ftpShown_, host_,
                        this);
  if (editor.exec() == QDialog::Accepted) AddTaskRow(editor.Task());
}

void TfrmTimerTeigi::btnDeleteClick() {
  int row = SelectedRow("削除対象とするタスクを選択してください");
  if (row < 0) return;
  std::vector<TaskGridRow> rows = Rows();
  rows.erase(rows.begin() + row);
  StoreRows(std::move(rows));
}

void TfrmTimerTeigi::btnBatchClick() {
  std::vector<int> selected = SelectedRows();
  // The selection is refused before the dialog opens, so no batch is entered only to be discarded.
  if (auto refusal = BatchSelectionRefusal(tasks_, selected)) {
    host_.warn(*refusal);
    return;
  }
  TfrmTaskIkkatsuSetteiDialog batch(ftpShown_, host_, this);
  if (batch.exec() != QDialog::Accepted) return;
  std::vector<TaskGridRow> rows = Rows();
  for (int row : selected) {
    // Each task is copied from the controller and changed only in that copy; the controller
    // changes through StoreRows alone. The rows are replaced at their indices from before sorting.
    // Those indices stay valid because sorting happens once, after the loop.
    TTimerTask task = tasks_.TaskSlots.at(static_cast<std::size_t>(row));
    ApplyTaskBatch(batch.Batch(), task);
    rows[static_cast<std::size_t>(row)] = TaskGridRowOf(task, row + 1);
  }
  StoreRows(std::move(rows));
}
