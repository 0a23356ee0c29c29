// The timer page as real widgets: the timer switch and its label, the task log pane, the ticks
// of timTask running a due task, the manual run's refusal, and the task editing not built yet.

#include "app/app_core.h"
#include "dialog_test_helpers.h"
#include "timer/task_controller.h"
#include "util/file_io.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using Lines = std::vector<std::string>;

class TimerPageTest : public MainWindowTest {
 protected:
  std::string TaskLogText(const TfrmMain& window) {
    return Child<QPlainTextEdit>(window, "taskLog")->toPlainText().toStdString();
  }
};

TEST_F(TimerPageTest, SwitchRunsTheTimerShowsItsLabelAndIsSavedAtOnce) {
  auto window = Open();
  auto* check = Child<QCheckBox>(*window, "chkTaskTimer");
  auto* label = Child<QLabel>(*window, "lblTimerEnabled");
  auto* timer = Child<QTimer>(*window, "timTask");
  EXPECT_EQ(check->text().toStdString(), "タイマーを有効にする");
  EXPECT_EQ(label->text().toStdString(), "タイマー稼働中");
  EXPECT_FALSE(check->isChecked());
  EXPECT_TRUE(label->isHidden());
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(timer->interval(), 10000);

  check->click();
  EXPECT_FALSE(label->isHidden());
  EXPECT_TRUE(timer->isActive());
  std::string saved = ReadAll(store.programDir + "/ostravel.ini");
  EXPECT_NE(saved.find("TimerEnabled=1\r\n"), std::string::npos);
  window.reset();

  auto reopened = Open();
  EXPECT_TRUE(Child<QCheckBox>(*reopened, "chkTaskTimer")->isChecked());
  EXPECT_TRUE(Child<QTimer>(*reopened, "timTask")->isActive());
}

TEST_F(TimerPageTest, TicksRunADueTaskIntoTheTaskLogPane) {
  WriteAll(store.programDir + "/SetDef.dat",
           "SetNo=2\r\nSetTitle=race\r\nSetDef=2,RACE,1,1,RA,,,,,,,,,,,,,/\r\n");
  WriteAll(store.programDir + "/TimerTask.dat",
           "TASK,1,set2,2,1,202301010000,189912300000,0,,18991230,"
           "0,0,0,0,0,0,0,0,0,0,0,,0,0,,,,,\r\n");
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir, "[TIMER]", "TimerEnabled=1"});
  store.AddStored("RACE", "RARA", "20230105", "29991231000000",
                  {Record("RA", "20230105", "ra")});
  auto window = Open();
  Child<QTimer>(*window, "timTask")->setInterval(10);
  ASSERT_TRUE(WaitUntil(
      [&] { return TaskLogText(*window).find("タイマー所要時間") != std::string::npos; }));
  EXPECT_NE(TaskLogText(*window).find(" タスク[0] set2実行\n"), std::string::npos);
  EXPECT_EQ(LogLines(*window), (Lines{"> 蓄積(RACE) …… OK"}));
  EXPECT_TRUE(window->Core().Tasks().TaskSlots[0].Ended);
}

TEST_F(TimerPageTest, ManualRunRefusesWhatIsNoTaskNumber) {
  auto window = Open();
  ShowAndSettle(*window);
  window->ShowPage(RunPage::Timer);
  auto* number = Child<QLineEdit>(*window, "edtTaskNo");
  number->setText("abc");
  Child<QPushButton>(*window, "btnTaskManualExec")->click();
  EXPECT_EQ(host.texts(HostMessage::Error), Lines{"番号指定が不正"});
  EXPECT_TRUE(number->hasFocus());
  EXPECT_TRUE(LogLines(*window).empty());
}

TEST_F(TimerPageTest, TaskEditingSaysItIsNotBuiltAndKeepsTheTimerRunning) {
  WriteSettings({"[TIMER]", "TimerEnabled=1"});
  auto window = Open();
  bool activeDuringMessage = true;
  host.onMessage = [&] { activeDuringMessage = Child<QTimer>(*window, "timTask")->isActive(); };
  Child<QPushButton>(*window, "btnTaskEdit")->click();
  EXPECT_EQ(host.texts(HostMessage::Warn),
            Lines{"タスク登録・編集\r\n\r\nこの処理はこのバージョンでは使用できません。"});
  EXPECT_FALSE(activeDuringMessage) << "paused while the tasks are edited";
  EXPECT_TRUE(Child<QTimer>(*window, "timTask")->isActive());
}

}  // namespace
