/*
 * Implements the main-window fixture: the window's message boxes are routed by kind into a
 * RecordingHost, the window is built on the test's program folder and emulator store, and helpers
 * show it, read its memoLog and pump events until a condition holds or five seconds pass.
 */
#include "window_fixture.h"

#include "app/app_core.h"
#include "support/temp_dir.h"
#include "util/date_text.h"
#include "util/file_io.h"
#include "util/local_time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <chrono>

// Each kind goes to its own host list, so tests can read errors, warnings and notices apart.
void RecordingPrompter::show(MessageKind kind, const std::string& text) {
  switch (kind) {
    case MessageKind::Info:
      host_.info(text);
      return;
    case MessageKind::Warning:
      host_.warn(text);
      return;
    case MessageKind::Error:
      host_.error(text);
      return;
  }
}

void MainWindowTest::WriteSettings(const std::vector<std::string>& lines) {
  WriteAll(store.programDir + "/ostravel.ini", JoinCrLf(lines));
}

std::unique_ptr<TfrmMain> MainWindowTest::Open(const std::vector<std::string>& args,
                                               const RunKindTable& runKinds) {
  auto window = std::make_unique<TfrmMain>(
      MainWindowSetup{store.programDir, store.Emulator(), args, runKinds}, prompter);
  window->Core().Session().SetPollInterval(std::chrono::milliseconds{0});
  return window;
}

void MainWindowTest::ShowAndSettle(TfrmMain& window) {
  window.show();
  // Two passes, so events queued while the first pass runs are handled too.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

std::vector<std::string> MainWindowTest::LogLines(const TfrmMain& window) {
  std::vector<std::string> lines;
  auto* memo = window.findChild<QPlainTextEdit*>("memoLog");
  // No memo or an empty one gives no lines; splitting an empty text would give one empty line
  // instead.
  if (memo == nullptr || memo->toPlainText().isEmpty()) return lines;
  for (const QString& line : memo->toPlainText().split('\n')) lines.push_back(line.toStdString());
  return lines;
}

bool WaitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    // Gives up after 5000 ms; each pass waits up to 20 ms for events.
    if (timer.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

std::string Today8() { return FormatDate8(LocalToday()); }
