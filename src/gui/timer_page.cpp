/*
 * Builds the timer page: a read-only log pane, the timer switch with its "running" label, the
 * button that opens the task list, a manual run by task number and an FTP button that starts
 * hidden. While enabled, timTask hands each tick to the core. ShowTimerState keeps the checkbox,
 * the label and the timer in step, and chkTaskTimerClick reports the timer's resulting state back
 * to the core. Opening the task list pauses the timer for as long as the modal dialog runs, and
 * restarts it afterwards only if it had been running.
 */
#include "gui/timer_page.h"

#include "app/app_core.h"
#include "gui/qt_text.h"
#include "gui/tfrm_timer_teigi.h"
#include "timer/task_timer.h"
#include "util/host.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

TTimerPage::TTimerPage(TAppCore& core, Host& host, QWidget* parent)
    : QWidget(parent), core_(core), host_(host) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  taskLog = new QPlainTextEdit(this);
  taskLog->setObjectName("taskLog");
  taskLog->setReadOnly(true);
  taskLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  taskLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  taskLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(taskLog, 1);

  auto* switchRow = new QHBoxLayout;
  chkTaskTimer = new QCheckBox("タイマーを有効にする", this);
  chkTaskTimer->setObjectName("chkTaskTimer");
  connect(chkTaskTimer, &QCheckBox::clicked, this, &TTimerPage::chkTaskTimerClick);
  switchRow->addWidget(chkTaskTimer);
  lblTimerEnabled = new QLabel("タイマー稼働中", this);
  lblTimerEnabled->setObjectName("lblTimerEnabled");
  lblTimerEnabled->setStyleSheet(
      "QLabel { color: white; background: navy; font-weight: bold; padding: 2px 6px; }");
  switchRow->addWidget(lblTimerEnabled);
  switchRow->addStretch();
  btnTaskEdit = new QPushButton("タスク登録・編集", this);
  btnTaskEdit->setObjectName("btnTaskEdit");
  connect(btnTaskEdit, &QPushButton::clicked, this, &TTimerPage::btnTaskEditClick);
  switchRow->addWidget(btnTaskEdit);
  layout->addLayout(switchRow);

  auto* bottomRow = new QHBoxLayout;
  auto* manual = new QGroupBox("手動実行", this);
  auto* manualLayout = new QHBoxLayout(manual);
  manualLayout->addWidget(new QLabel("タスクNo. ：", manual));
  edtTaskNo = new QLineEdit(manual);
  edtTaskNo->setObjectName("edtTaskNo");
  edtTaskNo->setFixedWidth(48);
  manualLayout->addWidget(edtTaskNo);
  btnTaskManualExec = new QPushButton("タスク手動実行", manual);
  btnTaskManualExec->setObjectName("btnTaskManualExec");
  connect(btnTaskManualExec, &QPushButton::clicked, this, &TTimerPage::btnTaskManualExecClick);
  manualLayout->addWidget(btnTaskManualExec);
  bottomRow->addWidget(manual);
  bottomRow->addStretch();
  btnFTP = new QPushButton("手動FTP転送", this);
  btnFTP->setObjectName("btnFTP");
  btnFTP->setVisible(false);
  connect(btnFTP, &QPushButton::clicked, this, &TTimerPage::btnFTPClick);
  bottomRow->addWidget(btnFTP, 0, Qt::AlignBottom);
  layout->addLayout(bottomRow);

  timTask = new QTimer(this);
  timTask->setObjectName("timTask");
  timTask->setInterval(std::chrono::milliseconds(kTaskTimerInterval));
  // The page keeps no task state of its own; each tick is handled entirely by the core.
  connect(timTask, &QTimer::timeout, this, [this] { core_.TimerTick(); });
  // The starting state comes from the stored setting, so the page opens with the timer already
  // running when TimerEnabled is on.
  ShowTimerState(core_.Config().TimerEnabled);
}

void TTimerPage::ShowTimerState(bool enabled) {
  chkTaskTimer->setChecked(enabled);
  lblTimerEnabled->setVisible(enabled);
  if (enabled) {
    timTask->start();
  } else {
    timTask->stop();
  }
}

void TTimerPage::SetFtpShown(bool shown) { btnFTP->setVisible(shown); }

void TTimerPage::StopTimer() { timTask->stop(); }

void TTimerPage::FocusTaskNo() { edtTaskNo->setFocus(); }

void TTimerPage::chkTaskTimerClick() {
  ShowTimerState(chkTaskTimer->isChecked());
  // The core is given the timer's actual state rather than the checkbox value; the two agree
  // because ShowTimerState has just started or stopped the timer from that same value.
  core_.SetTimerEnabled(timTask->isActive());
}

void TTimerPage::btnTaskEditClick() {
  // When the core refuses editing, the handler returns before touching the timer, so a running
  // timer keeps running.
  if (!core_.MayEditTasks()) return;
  // The timer waits while the tasks are being edited, however the list closes.
  struct Restart {
    QTimer* timer;
    bool wasActive;
    ~Restart() {
      if (wasActive) timer->start();
    }
  } restart{timTask, timTask->isActive()};
  // Stopping only after `restart` has captured isActive() is what lets the destructor know whether
  // to restart; the destructor runs when this function returns, after exec() ends, however the
  // dialog is closed.
  timTask->stop();
  // The dialog gets the core's controller by reference, so the edits it saves land directly in the
  // core's tasks.
  TfrmTimerTeigi list(core_.Tasks(), core_.Config().FtpEnabled, host_, window());
  list.exec();
}

// The typed text is passed on with no check here.
void TTimerPage::btnTaskManualExecClick() { core_.RunTaskManually(U(edtTaskNo->text())); }

void TTimerPage::btnFTPClick() { core_.UploadByFtp(); }
