/*
 * Implements the main window's Host over widgets it is handed by reference. Messages go to the
 * prompter, and setBusy stacks the wait cursor. setProgress and setRunStep each store their value
 * and call showProgressText, so the status text is rebuilt from both whichever one changed.
 * Task-log lines go to an in-memory pane until ShowTaskLogIn copies them into a real pane; from
 * then on taskLog returns that pane.
 */
#include "gui/main_window_host.h"

#include "gui/qt_text.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

TMainWindowHost::TMainWindowHost(MessagePrompter& prompter, QPlainTextEdit& memoLog,
                                 QLabel& runPanel, QProgressBar& progress, QLabel& progressText)
    : prompter_(prompter),
      mainLog_(memoLog),
      runPanel_(runPanel),
      progress_(progress),
      progressText_(progressText) {
  // The bar's fill would cover its own text: the text stands beside it.
  progress_.setTextVisible(false);
}

// Each setBusy(true) pushed one override cursor, and popping all of them here leaves none behind
// once the window is gone.
TMainWindowHost::~TMainWindowHost() {
  while (busyDepth_ > 0) setBusy(false);
}

void TMainWindowHost::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

void TMainWindowHost::setStatus(const std::string& text) { runPanel_.setText(Q(text)); }

void TMainWindowHost::setProgress(int done, int total) {
  done_ = done;
  total_ = total;
  // A total of zero or less hides the bar and drops the count from the text, so the bar only shows
  // while a download is counted.
  progress_.setVisible(total > 0);
  showProgressText();
  if (total > 0) {
    progress_.setRange(0, total);
    progress_.setValue(done);
  } else {
    progress_.reset();  // the next request's first count is new, whatever its value
  }
}

void TMainWindowHost::setRunStep(const std::string& text) {
  runStep_ = text;
  showProgressText();
}

// "データ種別 3 / 7　14 / 38": the run's step, then the files downloaded.
void TMainWindowHost::showProgressText() {
  QString text = Q(runStep_);
  if (total_ > 0) {
    if (!text.isEmpty()) text += "　";
    text += QString("%1 / %2").arg(done_).arg(total_);
  }
  progressText_.setText(text);
  progressText_.setVisible(!text.isEmpty());
}

void TMainWindowHost::pump() { QCoreApplication::processEvents(); }

LogPane& TMainWindowHost::taskLog() {
  if (taskLog_) return *taskLog_;
  return keptTaskLog_;
}

void TMainWindowHost::ShowTaskLogIn(QPlainTextEdit& pane) {
  taskLog_ = std::make_unique<TMemoLogPane>(pane);
  for (const std::string& line : keptTaskLog_.allLines()) taskLog_->appendLine(line);
  keptTaskLog_.clear();
}
