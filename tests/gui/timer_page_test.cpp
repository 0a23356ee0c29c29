// The timer page as real widgets: the timer switch and its label, the task log pane, the ticks
// of timTask running a due task, the manual run's refusal, and the task list opened with the
// timer paused, or refused.

#include "app/app_core.h"
#include "dialog_test_helpers.h"
#include "timer/task_controller.h"
#include "util/file_io.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

// The one task line both task tests load into TimerTask.dat; the task log names its run "set2",
// and the line ends with CR LF.
const std::string kSetTaskLine =
    "TASK,1,set2,2,1,202301010000,189912300000,0,,18991230,"
    "0,0,0,0,0,0,0,0,0,0,0,,0,0,,,,,\r\n";

// Adds to MainWindowTest the files of a task that is due, and a reader of the task log pane.
class TimerPageTest : public MainWindowTest {
 protected:
  // A once task of set 2, due at once, with the timer on and data for the set in the store.
  void WriteDueSetTask() {
  // Defines set 2, which the task line names, so the task has a set to run.
  WriteAll(store.programDir + "/SetDef.dat",
           "SetNo=2\r\nSetTitle=race\r\nSetDef=2,RACE,1,1,RA,,,,,,,,,,,,,/\r\n");
  WriteAll(store.programDir + "/TimerTask.dat", kSetTaskLine);
  // TimerEnabled=1 makes the window open with timTask already running, as the switch test shows
  // after its reopen.
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir, "[TIMER]", "TimerEnabled=1"});
  // One stored RACE file with one RA record, so the set's run has data to read and ends OK.
  store.AddStored("RACE", "RARA", "20230105", "29991231000000",
                  {Record("RA", "20230105", "ra")});
  }
  // The text of the taskLog pane, where each tick writes what it ran.
  std::string TaskLogText(const TfrmMain& window) {
    return Child<QPlainTextEdit>(window, "taskLog")->toPlainText().toStdString();
  }
};

TEST_F(TimerPageTest, SwitchRunsTheTimerShowsItsLabelAndIsSavedAtOnce) {
  auto window = Open();
  auto* check = Child<QCheckBox>(*window, "chkTaskTimer");
  auto* label = Child<QLabel>(*window, "lblTimerEnabled");
  auto* timer = Child<QTimer>(*window, "timTask");
  // The texts are checked before any click, so the label holds its text even while hidden.
  EXPECT_EQ(check->text().toStdString(), "タイマーを有効にする");
  EXPECT_EQ(label->text().toStdString(), "タイマー稼働中");
  EXPECT_FALSE(check->isChecked());
  EXPECT_TRUE(label->isHidden());
  EXPECT_FALSE(timer->isActive());
  // The default tick is 10000 ms; the other tests cut it to 10 ms so that a tick comes well within
  // WaitUntil's five seconds.
  EXPECT_EQ(timer->interval(), 10000);

  // One click checks the box, shows the label, starts the timer and writes TimerEnabled=1 to the
  // ini before the window closes.
  check->click();
  EXPECT_FALSE(label->isHidden());
  EXPECT_TRUE(timer->isActive());
  std::string saved = ReadAll(store.programDir + "/ostravel.ini");
  EXPECT_NE(saved.find("TimerEnabled=1\r\n"), std::string::npos);
  // The first window is destroyed, so the reopened one can only take the switch from ostravel.ini.
  window.reset();

  auto reopened = Open();
  EXPECT_TRUE(Child<QCheckBox>(*reopened, "chkTaskTimer")->isChecked());
  EXPECT_TRUE(Child<QTimer>(*reopened, "timTask")->isActive());
}

TEST_F(TimerPageTest, TicksRunADueTaskIntoTheTaskLogPane) {
  WriteDueSetTask();
  auto window = Open();
  Child<QTimer>(*window, "timTask")->setInterval(10);
  // The elapsed-time line comes at the end of the tick's output, so the checks below see the whole
  // run.
  ASSERT_TRUE(WaitUntil(
      [&] { return TaskLogText(*window).find("タイマー所要時間") != std::string::npos; }));
  EXPECT_NE(TaskLogText(*window).find(" タスク[0] set2実行\n"), std::string::npos);
  EXPECT_EQ(LogLines(*window), (Lines{"> 蓄積(RACE) …… OK"}));
  // Slot 0 holds the file's one task; Ended shows it ran through.
  EXPECT_TRUE(window->Core().Tasks().TaskSlots[0].Ended);
}

TEST_F(TimerPageTest, ManualRunRefusesWhatIsNoTaskNumber) {
  auto window = Open();
  // Shown and settled so that the line edit can take focus, which hasFocus checks below.
  ShowAndSettle(*window);
  window->ShowPage(RunPage::Timer);
  auto* number = Child<QLineEdit>(*window, "edtTaskNo");
  // Not a number, so the manual run is refused before anything runs and memoLog stays empty.
  number->setText("abc");
  Child<QPushButton>(*window, "btnTaskManualExec")->click();
  EXPECT_EQ(host.texts(HostMessage::Error), Lines{"番号指定が不正"});
  EXPECT_TRUE(number->hasFocus());
  EXPECT_TRUE(LogLines(*window).empty());
}

TEST_F(TimerPageTest, TaskEditingOpensTheListWithTheTimerPausedAndRestoresIt) {
  // The same task file in both rounds; only TimerEnabled in the ini changes.
  WriteAll(store.programDir + "/TimerTask.dat", kSetTaskLine);
  for (bool timerOn : {true, false}) {
    SCOPED_TRACE(timerOn);
    WriteSettings({"[TIMER]", std::string("TimerEnabled=") + (timerOn ? "1" : "0")});
    auto window = Open();
    bool opened = false;
    // Runs inside the list's modal loop, so it sees the timer as it is while the list is open;
    // clicking btnClose ends that loop and lets the click on btnTaskEdit return.
    OnNextModal([&](QDialog& list) {
      opened = true;
      EXPECT_EQ(list.objectName().toStdString(), "frmTimerTeigi");
      EXPECT_FALSE(Child<QTimer>(*window, "timTask")->isActive()) << "paused while editing";
      // One row for the file's one task line.
      EXPECT_EQ(Child<QTableWidget>(list, "gridList")->rowCount(), 1);
      Child<QPushButton>(list, "btnClose")->click();
    });
    host.messages.clear();  // the start-up notices
    Child<QPushButton>(*window, "btnTaskEdit")->click();
    EXPECT_TRUE(opened);
    // After closing, the timer is back as before: running only in the round where it was on.
    EXPECT_EQ(Child<QTimer>(*window, "timTask")->isActive(), timerOn);
    EXPECT_TRUE(host.messages.empty());
  }
}

// Runs the due task and clicks the edit button while Running() holds.
TEST_F(TimerPageTest, TaskListIsRefusedWhileATaskRuns) {
  WriteDueSetTask();
  auto window = Open();
  // Clicks "タスク登録・編集" once while the task lets window events through.
  bool clicked = false;
  bool looked = false;
  bool opened = false;
  // A zero-interval timer fires on each pass of the event loop, including the passes the running
  // task lets through, so it gets to click during the run.
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (clicked || !window->Core().Running()) return;
    clicked = true;
    // A list that opened anyway is closed, so that the test cannot hang.
    QTimer::singleShot(0, [&] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened = true;
        modal->reject();
      }
      looked = true;
    });
    Child<QPushButton>(*window, "btnTaskEdit")->click();
  });
  probe.start();
  Child<QTimer>(*window, "timTask")->setInterval(10);
  // Both conditions: the check after the click was made, and the tick's run finished.
  ASSERT_TRUE(WaitUntil([&] {
    return looked && TaskLogText(*window).find("タイマー所要時間") != std::string::npos;
  }));
  probe.stop();
  EXPECT_TRUE(clicked);
  // The refusal came as a warning, and no dialog opened.
  EXPECT_FALSE(opened);
  EXPECT_EQ(host.texts(HostMessage::Warn),
            Lines{"タスクまたは他の処理を実行中のため、タスクの登録・編集はできません。\r\n"
                  "処理の終了後に再実行して下さい。"});
  // The click left the running task to end normally.
  EXPECT_TRUE(window->Core().Tasks().TaskSlots[0].Ended) << "the task ran to its end";
}

TEST_F(TimerPageTest, TaskFileThatCannotBeReadIsNeitherEditedNorSavedOver) {
  // Reading this process's memory from address 0 fails with EIO on Linux.
  std::string path = store.programDir + "/TimerTask.dat";
  // The symlink stands where TimerTask.dat is read, so opening the window meets the read failure.
  std::filesystem::create_symlink("/proc/self/mem", path);
  auto window = Open();
  EXPECT_EQ(host.texts(HostMessage::Error),
            Lines{"SYSTEM-ERROR\r\nタイマータスクファイル読込エラー\r\n\r\n" + path});
  // Without a loaded task file, editing is refused with a warning naming the path.
  Child<QPushButton>(*window, "btnTaskEdit")->click();
  EXPECT_EQ(host.texts(HostMessage::Warn),
            Lines{"タイマータスクファイルを読み込めなかったため、タスクの登録・編集はできません。"
                  "\r\n\r\n" + path});
  // Destroying the window closes it; the path still being a symlink and the error count still one
  // show nothing was written over it and no save failure came.
  window.reset();
  EXPECT_TRUE(std::filesystem::is_symlink(path)) << "not saved over at close";
  EXPECT_EQ(host.texts(HostMessage::Error).size(), 1u) << "and no save failure reported";
}

}  // namespace
