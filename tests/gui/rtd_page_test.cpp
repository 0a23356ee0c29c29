// The page "速報オッズ" as real widgets in the main window: the race days of the schedule, the
// course boxes of the chosen day, "全選択" and "全クリア", the layout preset, and the start
// button running the layout the radio group chose.

#include "app/app_core.h"
#include "dialog_test_helpers.h"
#include "gui/radio_group.h"
#include "sets/schedule.h"
#include "support/test_week.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

class RtdPageWidgetsTest : public MainWindowTest {
 protected:
  // This week's two race days: two courses on the first, three on the second.
  void OpenOnThisWeek(const std::string& realTimeDefault) {
    TestWeek week = CurrentTestWeek();
    WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir, "[SOKUHO]",
                   "RealTimeDefault=" + realTimeDefault, "[AUTODATE]",
                   "KijunYobi=" + std::to_string(week.kijunYobi), "KijunHH=0", "KijunNN=0"});
    WriteTestSchedule(store.programDir,
                      {{week.day1, {"05", "09"}}, {week.day2, {"05", "09", "10"}}});
    window = Open();
    ShowAndSettle(*window);
    window->ShowPage(RunPage::Rtd);
  }
  QCheckBox* Check(const char* name) { return Child<QCheckBox>(*window, name); }
  // The course boxes: the caption of a shown one, "-" for a hidden one, "*" after a checked one.
  Lines Courses() {
    Lines courses;
    for (const char* name : {"checkRtdJo1", "checkRtdJo2", "checkRtdJo3"}) {
      QCheckBox* box = Check(name);
      courses.push_back((box->isVisible() ? box->text().toStdString() : "-") +
                        (box->isChecked() ? "*" : ""));
    }
    return courses;
  }
  // Data kinds, races and payouts as "1"/"0".
  std::string Others() {
    std::string checks;
    for (const char* name : {"checkRtdOdds", "checkRtdJikei1", "checkRtdJikei2"}) {
      checks += Check(name)->isChecked() ? '1' : '0';
    }
    checks += ' ';
    for (int race = 1; race <= 12; ++race) {
      QString name = QString("checkRtdR%1").arg(race, 2, 10, QChar('0'));
      checks += window->findChild<QCheckBox*>(name)->isChecked() ? '1' : '0';
    }
    return checks + ' ' + (Check("checkHaito")->isChecked() ? '1' : '0');
  }

  std::unique_ptr<TfrmMain> window;
};

TEST_F(RtdPageWidgetsTest, TheChosenRaceDayShowsItsCourses) {
  OpenOnThisWeek("1");
  auto* days = Child<QListWidget>(*window, "listRtdKaisaibi");
  const TSchedule& schedule = window->Core().Schedule();
  ASSERT_EQ(days->count(), 2);
  EXPECT_EQ(days->item(1)->text().toStdString(), schedule.GetDateText(1));
  EXPECT_EQ(days->currentRow(), 0);
  EXPECT_TRUE(Child<QGroupBox>(*window, "groupRtdPara")->isVisible());
  EXPECT_EQ(Courses(), (Lines{"東京", "阪神", "-"}));
  EXPECT_EQ(Child<TRadioGroup>(*window, "radioRtdKind")->ItemIndex(), 1);  // RealTimeDefault

  days->setCurrentRow(1);
  Check("checkRtdJo3")->setChecked(true);
  EXPECT_EQ(Courses(), (Lines{"東京", "阪神", "小倉*"}));
  // Back on the day of two courses the third box is hidden and unchecked, and "全選択" leaves
  // it so.
  days->setCurrentRow(0);
  EXPECT_EQ(Courses(), (Lines{"東京", "阪神", "-"}));
  Child<QPushButton>(*window, "btnRtdParaAll")->click();
  EXPECT_EQ(Courses(), (Lines{"東京*", "阪神*", "-"}));
  EXPECT_EQ(Others(), "111 111111111111 0");
  days->setCurrentRow(1);
  EXPECT_EQ(Courses(), (Lines{"東京*", "阪神*", "小倉"}));

  Check("checkHaito")->setChecked(true);
  Child<QPushButton>(*window, "btnRtdParaClr")->click();
  EXPECT_EQ(Courses(), (Lines{"東京", "阪神", "小倉"}));
  EXPECT_EQ(Others(), "000 000000000000 1");
}

TEST_F(RtdPageWidgetsTest, WithoutARaceDayTheChoiceIsHiddenAndTheRunRefused) {
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir});
  window = Open();
  ShowAndSettle(*window);
  window->ShowPage(RunPage::Rtd);
  EXPECT_EQ(Child<QListWidget>(*window, "listRtdKaisaibi")->count(), 0);
  EXPECT_FALSE(Child<QGroupBox>(*window, "groupRtdPara")->isVisible());
  host = RecordingHost();
  Child<QPushButton>(*window, "btnStart")->click();
  EXPECT_EQ(host.texts(HostMessage::Warn), Lines{"取得開催日が選択されていません"});
  EXPECT_TRUE(LogLines(*window).empty());
}

TEST_F(RtdPageWidgetsTest, TheStartButtonRunsTheLayoutOfTheRadioGroupWithThePagesChoice) {
  OpenOnThisWeek("0");
  auto* layouts = Child<TRadioGroup>(*window, "radioRtdKind");
  EXPECT_EQ(layouts->ItemIndex(), 0);
  const std::pair<int, const char*> cases[] = {{0, "《 速報オッズ 》"}, {1, "《 旧RTD変換 》"}};
  for (const auto& [layout, headline] : cases) {
    host = RecordingHost();
    layouts->Item(layout)->click();
    // A course and a race, but no data kind.
    Check("checkRtdJo1")->setChecked(true);
    Check("checkRtdR11")->setChecked(true);
    Child<QPushButton>(*window, "btnStart")->click();
    EXPECT_EQ(host.texts(HostMessage::Warn), Lines{"データ種別が選択されていません"});
    const Lines failed = {headline, "", "*** 正常に取得できませんでした"};
    Lines log = LogLines(*window);
    EXPECT_NE(std::search(log.begin(), log.end(), failed.begin(), failed.end()), log.end())
        << headline;
  }
}

}  // namespace
