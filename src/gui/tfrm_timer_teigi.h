#pragma once
// The task list ("タイマー運用タスク定義"): the grid gridList with one row per task (15 visible
// columns and a hidden one holding the task's file line, the list's working copy), and the buttons
// that create, edit, copy, delete and batch-edit tasks. After every change the rows are sorted and
// the controller is rebuilt from the hidden lines and saved (SyncTasks).

#include "timer/task_list_row.h"

#include <QDialog>

#include <vector>

class Host;
class QPushButton;
class QTableWidget;
class TTaskController;
class TTimerTask;

class TfrmTimerTeigi : public QDialog {
  Q_OBJECT

 public:
  // `ftpShown`: FTP=ON gives the FTP column its width and shows the FTP boxes of the editors.
  TfrmTimerTeigi(TTaskController& tasks, bool ftpShown, Host& host, QWidget* parent = nullptr);

  void btnNewClick();     // "新規作成"
  void btnEditClick();    // "編集", or a double click on a cell
  void btnCopyClick();    // "複写作成"
  void btnDeleteClick();  // "削除"
  void btnBatchClick();   // "一括設定"

  // Rebuilds the controller from the rows and saves it, then fills the grid again from it, so
  // that row and slot numbers agree. A line that does not parse shows "タスクの同期・保存時に
  // エラーが発生しました" and closes the list (Rejected) with the controller and the file as
  // they were; false then.
  bool SyncTasks();

 private:
  void BuildForm();
  void FillGrid();
  std::vector<TaskGridRow> Rows() const;
  void SetRows(const std::vector<TaskGridRow>& rows);
  // Sorts `rows` (SortTaskRows) into the grid and synchronises; false when the list closed.
  bool StoreRows(std::vector<TaskGridRow> rows);
  // The rows selected, top to bottom; and the one the single-task buttons act on: the current
  // row when it is selected, else the topmost selected one, else -1 after `noneWarning`.
  std::vector<int> SelectedRows() const;
  int SelectedRow(const char* noneWarning);
  // The task limit, with its warning.
  bool RoomForOneMore();
  // Adds a row for `task`.
  void AddTaskRow(const TTimerTask& task);

  TTaskController& tasks_;
  Host& host_;
  bool ftpShown_;

  QTableWidget* gridList = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnBatch = nullptr;
  QPushButton* btnClose = nullptr;
};
