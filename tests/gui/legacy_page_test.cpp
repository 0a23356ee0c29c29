// The page "旧仕様変換" and its dialogs as real widgets: captions and boxes by the settings, the
// race-day group, the one-click presets and storing them with a new name, the legacy menu's
// date range dialog, and "AUTO" running the program itself on this week's generated store.

#include "app/app_core.h"
#include "dialog_test_helpers.h"
#include "gui/tfrm_date_range_dialog.h"
#include "support/generated_stores.h"
#include "support/temp_dir.h"
#include "support/test_week.h"
#include "util/file_io.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The order of these 17 names is the order of characters in a preset string, so character i
// belongs to kBoxNames[i]. A 14-character preset therefore reaches only the first 14 boxes.
constexpr const char* kBoxNames[] = {
    "checkLegDenma",     "checkLegKishu",      "checkLegChokyoshi",    "checkLegChiho",
    "checkLegHatsu",     "checkLegSchedule",   "checkLegSeiseki",      "checkLegMasKyosoba",
    "checkLegMasKishu",  "checkLegMasChokyoshi", "checkLegTokuUma",    "checkLegTokuKyosoba",
    "checkLegDenmaKK",   "checkLegSeisekiKK",  "checkLegKishuKK",      "checkLegChokyoshiKK",
    "checkLegDenmaAll"};

class LegacyPageTest : public MainWindowTest {
 protected:
  // Writes settings that point OutDir0 at the generated store's output folder and appends the
  // given [LEGACY] lines. It then opens, shows and settles a window and switches it to the legacy
  // page. Each call replaces `window`, so each case of a looping test gets a fresh window.
  void OpenWith(const std::vector<std::string>& legacySettings) {
    std::vector<std::string> lines = {"[FOLDER]", "OutDir0=" + store.outDir, "[LEGACY]"};
    lines.insert(lines.end(), legacySettings.begin(), legacySettings.end());
    WriteSettings(lines);
    window = Open();
    ShowAndSettle(*window);
    window->ShowPage(RunPage::Legacy);
  }
  QCheckBox* Box(const char* name) { return Child<QCheckBox>(*window, name); }
  // The boxes in the order of a preset string, "1" checked.
  std::string Boxes() {
    std::string checks;
    // Reads the boxes in kBoxNames order, so the result compares directly with a preset string.
    for (const char* name : kBoxNames) checks += Box(name)->isChecked() ? '1' : '0';
    return checks;
  }
  void SetBoxes(const std::string& checks) {
    // Sets only as many boxes as the string has characters and leaves the later ones untouched.
    // Any character other than '1' unchecks its box.
    for (std::size_t i = 0; i < checks.size(); ++i) Box(kBoxNames[i])->setChecked(checks[i] == '1');
  }

  // Held by unique_ptr so that OpenWith can replace it; assigning a new window destroys the
  // previous one.
  std::unique_ptr<TfrmMain> window;
};

TEST_F(LegacyPageTest, SettingsGiveTheCaptionsAndTheBoxesOnOffer) {
  // Each case sets the three type keys and LegKyuKyu together, so the test checks only the
  // combined result of the four keys.
  struct Case {
    std::vector<std::string> settings;
    Lines captions;  // checkLegDenma, checkLegSeiseki, checkLegChiho
    bool firstRunOffered;
    bool oldOldShown;
  } cases[] = {
      {{"LegDenmaType=0", "LegSeisekiType=0", "LegChihoType=0", "LegKyuKyu=0"},
       {"出馬表＋競走馬", "成績＋票数＋オッズ", "地方成績（過去1週間追加分）"}, false, false},
      {{"LegDenmaType=1", "LegSeisekiType=1", "LegChihoType=1", "LegKyuKyu=1"},
       {"出馬表", "成績", "地方成績（前回以降追加分）"}, true, true},
  };
  for (const Case& c : cases) {
    // Traced by the first expected caption, so a failure names its case.
    SCOPED_TRACE(c.captions[0]);
    OpenWith(c.settings);
    EXPECT_EQ((Lines{Box("checkLegDenma")->text().toStdString(),
                     Box("checkLegSeiseki")->text().toStdString(),
                     Box("checkLegChiho")->text().toStdString()}),
              c.captions);
    EXPECT_EQ(Box("checkLegHatsu")->isEnabled(), c.firstRunOffered);
    for (const char* name : {"checkLegDenmaKK", "checkLegKishuKK", "checkLegChokyoshiKK",
                             "checkLegSeisekiKK"}) {
      // isVisible only reports true for a shown window, which OpenWith ensures through
      // ShowAndSettle.
      EXPECT_EQ(Box(name)->isVisible(), c.oldOldShown) << name;
    }
    // A submenu in the menu bar is shown or hidden through its menuAction, so that action is what
    // gets checked.
    EXPECT_EQ(Child<QMenu>(*window, "menuKyuKyuOther")->menuAction()->isVisible(), c.oldOldShown);
  }

  // The race-day group is there while a per-day kind is checked.
  auto* dates = Child<QGroupBox>(*window, "groupLegDate");
  // This runs on the last case's window, where LegDenmaType=1 and LegKyuKyu=1. There the KK box is
  // visible and checkLegHatsu is enabled, so both can be toggled.
  EXPECT_FALSE(dates->isVisible());
  // Each per-day box alone shows the group, and unchecking it hides the group again. So the group
  // follows the boxes rather than staying up once shown.
  for (const char* name : {"checkLegDenma", "checkLegDenmaKK", "checkLegHatsu"}) {
    Box(name)->setChecked(true);
    EXPECT_TRUE(dates->isVisible()) << name;
    Box(name)->setChecked(false);
    EXPECT_FALSE(dates->isVisible()) << name;
  }
  // checkLegSeiseki is not a per-day kind, so checking it leaves the group hidden.
  Box("checkLegSeiseki")->setChecked(true);
  EXPECT_FALSE(dates->isVisible());
}

TEST_F(LegacyPageTest, PresetButtonsApplyTheirStringsAndThePopupStoresTheBoxesUnderANewName) {
  // Preset 0 has 14 characters; preset 1 has all 17, every one '0'.
  OpenWith({"LegDenmaType=1", "LegKyuKyu=1", "LegSetName0=Weekend", "LegSetCheck0=10000010000011",
            "LegSetName1=Set2", "LegSetCheck1=00000000000000000"});
  EXPECT_EQ(Child<QPushButton>(*window, "btnLegSet0")->text().toStdString(), "Weekend");
  // A fresh RecordingHost, so the later Info check sees only the message from storing.
  host = RecordingHost();
  // Boxes 15 to 17 are set to '1' here, so the click can show that it leaves them as they were.
  SetBoxes("01000000000000111");

  // 14 characters: boxes 1 to 14 follow them, the last three stay as they were.
  Child<QPushButton>(*window, "btnLegSet0")->click();
  // Traced: the 14 preset characters 10000010000011 give the first 14 boxes, and the last three
  // keep 111 from SetBoxes.
  EXPECT_EQ(Boxes(), "10000010000011111");

  SetBoxes("10001000100010001");
  auto* button = Child<QPushButton>(*window, "btnLegSet1");
  // Emits the signal directly instead of simulating a right click; the popup menu is expected to
  // open from it.
  emit button->customContextMenuRequested(QPoint(2, 2));
  auto* menu = Child<QMenu>(*window, "popLegSetMenu");
  // Stops the test if the popup never shows, because triggering its action below would then mean
  // nothing.
  ASSERT_TRUE(WaitUntil([&] { return menu->isVisible(); }));
  std::string shownName;
  // Registered before the trigger because the action opens the name dialog modally. The handler
  // records the proposed name, types a new one and accepts.
  OnNextModal([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "ボタン名の設定");
    auto* edit = Child<QLineEdit>(dialog, "edtString");
    shownName = edit->text().toStdString();
    edit->setText("初出走");
    Child<QPushButton>(dialog, "btnOk")->click();
  });
  Child<QAction>(*menu, "acMemoryLegSet")->trigger();

  // The dialog starts from preset 1's current name.
  EXPECT_EQ(shownName, "Set2");
  EXPECT_EQ(host.texts(HostMessage::Info), Lines{"記憶しました"});
  EXPECT_EQ(button->text().toStdString(), "初出走");
  // A reference, so the later checks after the second store see the updated values.
  const TConfig& config = window->Core().Config();
  EXPECT_EQ(config.LegSetCheck[1], "10001000100010001");
  EXPECT_EQ(config.LegSetName[1], "初出走");
  // Storing also writes the settings file at once, with CRLF line ends.
  EXPECT_NE(ReadAll(store.programDir + "/ostravel.ini").find("LegSetCheck1=10001000100010001\r\n"),
            std::string::npos)
      << "saved";

  // Cancel keeps the name and still stores the boxes.
  SetBoxes("00000100000000000");
  emit button->customContextMenuRequested(QPoint(2, 2));
  // The handler types a name but never presses OK.
  OnNextModal([](QDialog& dialog) { Child<QLineEdit>(dialog, "edtString")->setText("x"); });
  Child<QAction>(*menu, "acMemoryLegSet")->trigger();
  // The typed "x" is not taken, yet the boxes below were stored anyway.
  EXPECT_EQ(config.LegSetName[1], "初出走");
  EXPECT_EQ(config.LegSetCheck[1], "00000100000000000");
}

TEST_F(LegacyPageTest, AutoOnAStoreWithoutTheWeekStaysOpenWithTheFailureInTheLog) {
  TestWeek week = CurrentTestWeek();
  // Preset 0 checks only the first box. LegLzhOut=0 and the [AUTODATE] keys come from the test
  // week, as in the main window's AUTO test.
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir, "[LEGACY]", "LegLzhOut=0",
                 "LegSetCheck0=10000000000000", "[AUTODATE]",
                 "KijunYobi=" + std::to_string(week.kijunYobi), "KijunHH=0", "KijunNN=0"});
  // The schedule lists both of this week's days, so race day 2 exists, but the test's name has the
  // store lacking the week's data.
  WriteTestSchedule(store.programDir, {{week.day1, {"05"}}, {week.day2, {"05"}}});
  // "AUTO 1 2" selects preset 1 (LegSetCheck0) and race day 2.
  window = Open({"AUTO", "1", "2"});
  ShowAndSettle(*window);
  // Gives queued events one more pass before the window is judged.
  QCoreApplication::processEvents();

  // The window is still open because the run did not succeed.
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(Box("checkLegDenma")->isChecked()) << "preset 1 shown";
  // Race day 2 is row 1, counting from zero.
  EXPECT_EQ(Child<QListWidget>(*window, "listLegKaisaibi")->currentRow(), 1);
  const Lines log = LogLines(*window);
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "《 旧仕様変換 》");
  // The failure line sits fourth from the end, the place where a successful run puts its timing
  // line in the main window's AUTO test.
  EXPECT_EQ(log[log.size() - 4], "*** 正常に取得できませんでした");
}

class DateRangeDialogTest : public ::testing::Test {
 protected:
  // The dialog is built with 2024-05-20 and a limit of 30. It is activated and awaited because the
  // later tests depend on focus moving between its edits.
  DateRangeDialogTest() : dialog(host, nullptr, QDate(2024, 5, 20)) {
    dialog.SetLimit(30);
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(WaitUntil([&] { return dialog.isActiveWindow(); }));
  }
  QLineEdit* Edit(const char* name) { return Child<QLineEdit>(dialog, name); }

  // Declared before `dialog`, so it is constructed first; members initialize in declaration order,
  // and the dialog's constructor takes it.
  RecordingHost host;
  TfrmDateRangeDialog dialog;
};

// The same order as the six texts of each OK case.
constexpr const char* kEdits[] = {"edtFromYY", "edtFromMM", "edtFromDD",
                                  "edtToYY",   "edtToMM",   "edtToDD"};

TEST_F(DateRangeDialogTest, StartsWithTheYearAndShowsTheLimit) {
  EXPECT_EQ(dialog.windowTitle().toStdString(), "日付範囲指定");
  EXPECT_EQ(Edit("edtFromYY")->text().toStdString(), "2024");
  EXPECT_EQ(Edit("edtToYY")->text().toStdString(), "2024");
  // A limit of 30 is shown as 31 days.
  EXPECT_EQ(Child<QLabel>(dialog, "lblSpanMsg")->text().toStdString(), "範囲制限 ： 31 日内");
}

TEST_F(DateRangeDialogTest, LeavingAnEditRewritesItsNumberOrKeepsTheFocus) {
  struct Case {
    const char* edit;
    const char* typed;
    const char* left;  // nullptr when refused
  } cases[] = {{"edtFromMM", "3", "03"}, {"edtFromMM", "x", nullptr}, {"edtToYY", "24", "0024"},
               {"edtToDD", "", ""},      {"edtFromDD", "1x", nullptr}};
  QPushButton* elsewhere = Child<QPushButton>(dialog, "btnCancel");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " \"" + c.typed + "\"");
    host = RecordingHost();
    QLineEdit* edit = Edit(c.edit);
    edit->setFocus();
    edit->setText(c.typed);
    // Moving focus away is what triggers the check; setting the text alone does not.
    elsewhere->setFocus();
    if (c.left) {
      EXPECT_EQ(edit->text().toStdString(), c.left);
      EXPECT_TRUE(host.messages.empty());
    } else {
      EXPECT_EQ(host.texts(HostMessage::Warn), Lines{"値が不正です"});
      EXPECT_TRUE(edit->hasFocus());
      // The refused edit gets a valid value and is left, so the next case starts from a state
      // where focus can move.
      edit->setText("01");
      elsewhere->setFocus();
    }
  }
}

TEST_F(DateRangeDialogTest, OkTakesOnlyARangeOfRealDatesWithinTheLimit) {
  struct Case {
    Lines texts;          // the six edits
    const char* warning;  // nullptr when taken
    const char* focus;
  } cases[] = {
      {{"2024", "01", "01", "2024", "02", "01"},
       "日付範囲が広すぎます。\r\n\r\n31日内に納まる範囲を指定して下さい。", "edtFromYY"},
      {{"2024", "02", "02", "2024", "02", "01"}, "自年月日が至年月日よりも大きい", "edtFromYY"},
      {{"24", "01", "01", "2024", "01", "02"}, "値が不正です", "edtFromYY"},
      {{"2024", "01", "01", "2024", "1", "02"}, "値が不正です", "edtToMM"},
      {{"2024", "02", "01", "2024", "02", "30"}, "値が不正です", "edtToDD"},
      {{"2024", "13", "01", "2024", "12", "02"}, "値が不正です", "edtFromMM"},
      // Last: taking the range closes the dialog.
      {{"2024", "01", "01", "2024", "01", "31"}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0] + c.texts[1] + c.texts[2] + "-" + c.texts[3] + c.texts[4] + c.texts[5]);
    host = RecordingHost();
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      // Set without focus moves, so that only OK judges them.
      Edit(kEdits[i])->setText(QString::fromStdString(c.texts[i]));
    }
    // Clicking OK does not move focus from edit to edit, so only OK's own checks run.
    Child<QPushButton>(dialog, "btnOk")->click();
    if (c.warning == nullptr) {
      EXPECT_TRUE(host.messages.empty());
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      // FromDate and ToDate are the three texts joined, eight digits such as 20240101.
      EXPECT_EQ(dialog.FromDate(), c.texts[0] + c.texts[1] + c.texts[2]);
      EXPECT_EQ(dialog.ToDate(), c.texts[3] + c.texts[4] + c.texts[5]);
      // The accepted case is last because it closes the dialog.
      continue;
    }
    EXPECT_EQ(host.texts(HostMessage::Warn), Lines{c.warning});
    EXPECT_TRUE(dialog.isVisible());
    // On a refusal the dialog stays open with focus on the first offending edit, in the order the
    // cases show: the range width and the order of the dates report at edtFromYY.
    EXPECT_TRUE(Edit(c.focus)->hasFocus());
  }
}

}  // namespace
