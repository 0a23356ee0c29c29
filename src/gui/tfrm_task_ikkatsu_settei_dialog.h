#pragma once
// The batch editor ("タスク項目一括設定"): one row per task item, each with a "対象" box on the
// left; on OK the ticked items and their values are the form the list applies to every selected
// task.

#include "timer/task_batch_form.h"

#include <QDialog>

class Host;
class QCheckBox;
class QLineEdit;
class TCourseBoxes;

class TfrmTaskIkkatsuSetteiDialog : public QDialog {
  Q_OBJECT

 public:
  // `ftpShown`: FTP=ON shows the row "取得後にFTP転送を行う".
  TfrmTaskIkkatsuSetteiDialog(bool ftpShown, Host& host, QWidget* parent = nullptr);

  // The ticked items and their values, as OK left them.
  const TaskBatchForm& Batch() const { return batch_; }

  // The checks of the ticked items; the first failure focuses its field and warns.
  void btnOkClick();

 private:
  TaskBatchForm FormOfControls() const;

  Host& host_;
  TaskBatchForm batch_;

  QCheckBox* chkTaishoYuko = nullptr;
  QCheckBox* chkYuko = nullptr;
  QCheckBox* chkTaishoStartDate = nullptr;
  QLineEdit* edtStartDate = nullptr;
  QCheckBox* chkTaishoEndDate = nullptr;
  QLineEdit* edtEndDate = nullptr;
  QCheckBox* chkTaishoKaisaiYMD = nullptr;
  QLineEdit* edtKaisaiYMD = nullptr;
  QCheckBox* chkTaishoJo = nullptr;
  TCourseBoxes* courses = nullptr;
  QCheckBox* chkTaishoFTP = nullptr;
  QCheckBox* chkFTP = nullptr;
  QCheckBox* chkTaishoAutoUpdate = nullptr;
  QCheckBox* chkAutoUpdate = nullptr;
  QCheckBox* chkTaishoEnded = nullptr;
  QCheckBox* chkEnded = nullptr;
};
