#pragma once
// The timer page's controls for the main window to embed: the task log pane (taskLog), the switch
// "タイマーを有効にする" (chkTaskTimer) with "タイマー稼働中" (lblTimerEnabled) beside it, the
// button "タスク登録・編集" (btnTaskEdit), the manual run "タスクNo. ：" (edtTaskNo) with
// "タスク手動実行" (btnTaskManualExec), "手動FTP転送" (btnFTP, shown only with FTP=ON), and the
// task timer itself (timTask, every 10 seconds).

#include <QWidget>

class Host;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TAppCore;

class TTimerPage : public QWidget {
  Q_OBJECT

 public:
  // The timer runs from the start when the setting TimerEnabled is on.
  TTimerPage(TAppCore& core, Host& host, QWidget* parent = nullptr);

  QPlainTextEdit& TaskLogEdit() { return *taskLog; }
  void SetFtpShown(bool shown);
  // The window closes: no further tick, whatever the setting says.
  void StopTimer();
  void FocusTaskNo();

  void chkTaskTimerClick();
  void btnTaskEditClick();
  void btnTaskManualExecClick();
  void btnFTPClick();

 private:
  void ShowTimerState(bool enabled);

  TAppCore& core_;
  Host& host_;
  QPlainTextEdit* taskLog = nullptr;
  QCheckBox* chkTaskTimer = nullptr;
  QLabel* lblTimerEnabled = nullptr;
  QPushButton* btnTaskEdit = nullptr;
  QLineEdit* edtTaskNo = nullptr;
  QPushButton* btnTaskManualExec = nullptr;
  QPushButton* btnFTP = nullptr;
  QTimer* timTask = nullptr;
};
