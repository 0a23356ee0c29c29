// The main window as real widgets: start-up on a fresh and a configured home, "AUTO" and
// "FTP=ON", the menu actions, the run log and closing.

#include "app/app_core.h"
#include "app/run_kind_table.h"
#include "dialog_test_helpers.h"
#include "gui/memo_log_pane.h"
#include "jvlink/emulator_settings.h"
#include "sets/set_def.h"
#include "sets/schedule.h"
#include "support/core_fixture.h"
#include "util/date_text.h"
#include "util/file_io.h"
#include "util/local_time.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The menu as lines: "-" for a separator, a submenu's items indented, "(off)" for a disabled
// and "(hidden)" for a hidden action.
void DescribeMenu(const QList<QAction*>& actions, const std::string& indent, Lines& out) {
  // A hidden action is marked "(hidden)" even if it is also disabled. Submenus are listed under
  // their action two spaces deeper, hidden ones included.
  for (QAction* action : actions) {
    if (action->isSeparator()) {
      out.push_back(indent + "-");
      continue;
    }
    std::string line = indent + action->text().toStdString();
    if (!action->isVisible()) {
      line += " (hidden)";
    } else if (!action->isEnabled()) {
      line += " (off)";
    }
    out.push_back(line);
    if (action->menu() != nullptr) DescribeMenu(action->menu()->actions(), indent + "  ", out);
  }
}

bool Contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Sorted, so the check does not depend on the order in which the folder is read.
Lines ListItems(const QListWidget* list) {
  Lines items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  std::sort(items.begin(), items.end());
  return items;
}

TEST_F(MainWindowTest, StartsOnAFreshHomeWithItsPagesMenuAndStatusBar) {
  // No settings are written first, so this opens on a fresh home.
  auto window = Open();
  EXPECT_EQ(window->windowTitle().toStdString(), "Ostravel  (Ver.4.01)");
  // The only Info message is the notice that there is no schedule.
  EXPECT_EQ(host.texts(HostMessage::Info), Lines{kNoScheduleNotice});
  EXPECT_TRUE(host.texts(HostMessage::Warn).empty()) << "the default folder is set";
  // The settings file exists right after Open, before any closing.
  EXPECT_TRUE(fs::exists(store.programDir + "/ostravel.ini")) << "saved at once on a first start";

  auto* pages = Child<QTabWidget>(*window, "pageMain");
  const std::pair<const char*, const char*> expected[] = {
      {"セット取得", "取得定義にしたがってJV-Data（Data Lab.仕様）を取得します"},
      {"旧仕様変換", "旧仕様データを出力します"},
      {"速報オッズ", "指定された速報系データを新／旧レイアウトで出力します"},
      {"カスタム出力", "指定された編集形式でデータを出力します"},
      {"[個] 蓄積", "パラメタを手動設定し、JV-Data（蓄積系）を個別に取得します"},
      {"[個] 速報", "パラメタを手動設定し、JV-Data（速報系）を個別に取得します"},
      {"タイマー", "セット取得・速報データの自動取得を行います"},
  };
  // ASSERT because the loop below indexes seven pages.
  ASSERT_EQ(pages->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(pages->tabText(i).toStdString(), expected[i].first);
    // Each page carries a child named "banner" holding its description.
    EXPECT_EQ(Child<QLabel>(*pages->widget(i), "banner")->text().toStdString(), expected[i].second);
    EXPECT_TRUE(pages->isTabVisible(i)) << i;
  }
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_EQ(Child<QRadioButton>(*window, "radioTaishoSet1")->text().toStdString(),
            "今週のレース情報")
      << "the set page shows the default sets";

  Lines menu;
  DescribeMenu(window->menuBar()->actions(), "", menu);
  // On this fresh home the old-old submenu is listed as hidden while its item is still described
  // under it.
  EXPECT_EQ(menu, (Lines{
                      "ファイル(&F)",
                      "  終了(&X)",
                      "データ(&D)",
                      "  出力先ディレクトリのクリア(&D)...",
                      "  -",
                      "  その他の旧仕様データ(&P)",
                      "    騎手・調教師（現役全員）(&A)...",
                      "    -",
                      "    過去の成績データ(&S)...",
                      "  その他の旧々仕様データ(&Q) (hidden)",
                      "    過去の旧々成績データ(&S)...",
                      "  -",
                      "  スケジュール・データの更新(&S)...",
                      "設定(&C)",
                      "  JV-Linkの設定(&J)...",
                      "  -",
                      "  オプション(&O)...",
                      "ヘルプ(&H)",
                      "  WEBマニュアル(&M)",
                      "  -",
                      "  バージョン情報(&A)...",
                  }));

  const char* weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  std::string today = Today8();
  std::string date =
      " " + today.substr(0, 4) + "年" + today.substr(4, 2) + "月" + today.substr(6, 2) + "日（" +
      weekdays[std::chrono::weekday{std::chrono::sys_days{LocalToday()}}.c_encoding()] + "）";
  EXPECT_EQ(Child<QLabel>(*window, "panelDate")->text().toStdString(), date);
  EXPECT_EQ(Child<QLabel>(*window, "panelLink")->text().toStdString(), "JV-Link : 1.0.0");
  EXPECT_EQ(Child<QLabel>(*window, "panelRun")->text().toStdString(), "");
  EXPECT_EQ(Child<QLabel>(*window, "lblOutDirFileCount")->text().toStdString(), "0個");

  // Visibility is only checked after showing, since nothing of an unshown window reports as
  // visible.
  ShowAndSettle(*window);
  EXPECT_FALSE(Child<QPushButton>(*window, "btnFTP")->isVisible()) << "only with FTP=ON";
  EXPECT_FALSE(Child<QProgressBar>(*window, "progressDownload")->isVisible());
}

TEST_F(MainWindowTest, StartsOnAHomeWithSettingsAndSavesThemOnClosing) {
  WriteAll(store.Out("a.txt"), "a");
  WriteAll(store.Out("b.txt"), "b");
  // The dot-file and the folder are not listed, so the list shows two files and a count of 2.
  WriteAll(store.Out(".hidden"), "h");
  fs::create_directories(store.Out("folder"));
  WriteSettings({"[FUNCTION]", "FuncLegacy=0", "FuncRtd=0", "FirstPage=4", "[FOLDER]",
                 "OutDir0=" + store.outDir, "[LEGACY]", "LegKyuKyu=1"});
  auto window = Open();
  EXPECT_EQ(host.texts(HostMessage::Warn), Lines{});

  auto* pages = Child<QTabWidget>(*window, "pageMain");
  EXPECT_EQ(pages->currentIndex(), 4) << "FirstPage 4: [個] 蓄積";
  const bool shown[] = {true, false, false, true, true, true, true};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(pages->isTabVisible(i), shown[i]) << i;
  EXPECT_TRUE(Child<QMenu>(*window, "menuKyuKyuOther")->menuAction()->isVisible());
  EXPECT_EQ(ListItems(Child<QListWidget>(*window, "listOutDir")), (Lines{"a.txt", "b.txt"}));
  EXPECT_EQ(Child<QLabel>(*window, "lblOutDirFileCount")->text().toStdString(), "2個");

  ShowAndSettle(*window);
  // close succeeds with no run going, and closing writes the settings.
  EXPECT_TRUE(window->close());
  std::string saved = ReadAll(store.programDir + "/ostravel.ini");
  EXPECT_NE(saved.find("FirstPage=4\r\n"), std::string::npos);
  // FuncSet was never written, so its presence shows that closing saves the whole configuration,
  // not just the file's lines.
  EXPECT_NE(saved.find("FuncSet=1\r\n"), std::string::npos) << "a key the file lacked";
}

// "AUTO 1 2": the legacy page, preset 1 and race day 2, then the run; the window closes only
// when the run succeeded.
TEST_F(MainWindowTest, AutoRunsThePresetOnTheRaceDayAndClosesOnlyOnSuccess) {
  // Two race days this week and this year: today and tomorrow, or yesterday and today on the
  // last day of the year.
  std::chrono::sys_days today{LocalToday()};
  // Keeps both days in one year. For example, on Dec 31 the next day is in a new year, so the days
  // become Dec 30 and Dec 31; on any other day they are today and tomorrow.
  bool yearEnd = std::chrono::year_month_day{today + std::chrono::days{1}}.year() !=
                 std::chrono::year_month_day{today}.year();
  std::chrono::sys_days first = yearEnd ? today - std::chrono::days{1} : today;
  std::string day1 = FormatDate8(first);
  std::string day2 = FormatDate8(first + std::chrono::days{1});
  // c_encoding counts Sunday as 0, and KijunYobi is written one higher; for example, Monday gives
  // KijunYobi=2.
  unsigned weekday = std::chrono::weekday{first}.c_encoding();
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir, "[LEGACY]", "LegLzhOut=0",
                 "LegSetCheck0=10000000000000", "[AUTODATE]",
                 "KijunYobi=" + std::to_string(weekday + 1), "KijunHH=0", "KijunNN=0"});
  // Two schedule lines, one for each day, so AUTO's race day 2 is day2.
  WriteAll(store.programDir + "/" + kScheduleFileName,
           JoinCrLf({"YS1" + day1 + day1 + "050101", "YS1" + day2 + day2 + "060101"}));

  struct Case {
    const char* name;
    std::optional<int> result;  // the legacy work's result; none when it is not registered
    bool closes;
    const char* lastLine;  // the log line before the dashes
    const char* warning;
  } cases[] = {
      {"succeeds", 0, true, "  変換処理 : 0.000 sec", nullptr},
      {"fails", 9, false, "*** 正常に取得できませんでした", nullptr},
      {"not built yet", std::nullopt, false, nullptr, "この処理はこのバージョンでは使用できません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host = RecordingHost();
    std::optional<LegacyPageInput> seen;
    int pageDuringRun = -1;
    TfrmMain* opened = nullptr;
    RunKindTable kinds;
    // The legacy kind is registered only when the case has a result. With an empty table the run
    // is refused with the "not available in this version" warning.
    if (c.result) {
      kinds.push_back({kRunLegacy, "《 旧仕様変換 》", nullptr, RunPage::Legacy, nullptr,
                       ExtraTimeLine::Convert, true, nullptr,
                       [&](TAppCore& core, const RunOrder&) {
                         seen = core.Inputs.legacy;
                         pageDuringRun = Child<QTabWidget>(*opened, "pageMain")->currentIndex();
                         return *c.result;
                       }});
    }
    auto window = Open({"AUTO", "1", "2"}, kinds);
    // The work reads `opened`, so it is set before the window is shown and settled.
    opened = window.get();
    auto* pages = Child<QTabWidget>(*window, "pageMain");
    ShowAndSettle(*window);
    if (c.closes) {
      EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
    } else {
      // One more event pass, so that a close would already have happened.
      QCoreApplication::processEvents();
      EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(pages->currentIndex(), 1) << "the legacy page";
    EXPECT_EQ(host.texts(HostMessage::Warn), c.warning ? Lines{c.warning} : Lines{});
    if (c.result) {
      ASSERT_TRUE(seen);
      EXPECT_TRUE(seen->checkLegDenma) << "preset 1";
      // selectedRaceDay counts from zero, so race day 2 is 1.
      EXPECT_EQ(seen->selectedRaceDay, 1) << "race day 2";
      EXPECT_EQ(pageDuringRun, 1);
      Lines log = LogLines(*window);
      ASSERT_GE(log.size(), 4u);
      EXPECT_EQ(log[0], "《 旧仕様変換 》");
      // The log's fourth line from the end is the timing or failure line, and the second from the
      // end is the dashes.
      EXPECT_EQ(log[log.size() - 4], c.lastLine);
      EXPECT_EQ(log[log.size() - 2], kDashes);
    } else {
      EXPECT_TRUE(LogLines(*window).empty()) << "a refusal logs nothing";
    }
  }
}

TEST_F(MainWindowTest, FtpOnOpensTheTimerPageWithItsButton) {
  WriteAll(store.Out("a.rtd"), "odds");
  // Port 1 on the local host, where the connection is expected to fail.
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir, "[FTP]", "FtpURL=127.0.0.1:1"});
  auto window = Open({"FTP=ON"});
  ShowAndSettle(*window);
  EXPECT_TRUE(window->Core().Config().FtpEnabled);
  EXPECT_EQ(Child<QTabWidget>(*window, "pageMain")->currentIndex(), 6);
  auto* ftp = Child<QPushButton>(*window, "btnFTP");
  EXPECT_TRUE(ftp->isVisible());
  EXPECT_EQ(ftp->text().toStdString(), "手動FTP転送");
  ftp->click();  // nothing listens on port 1
  Lines log = LogLines(*window);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "!! FTPサーバの接続に失敗しました．");
  // The .rtd file stays after the failed transfer.
  EXPECT_TRUE(fs::exists(store.Out("a.rtd")));
}

TEST_F(MainWindowTest, ClearsTheOutputFolderAfterAskingAndRefreshesItsList) {
  WriteAll(store.Out("a.txt"), "a");
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir});
  auto window = Open();
  auto* count = Child<QLabel>(*window, "lblOutDirFileCount");
  EXPECT_EQ(count->text().toStdString(), "1個");

  QAction* clear = Child<QAction>(*window, "acClearOutDir");
  // No answers are queued, so the first question gets No, which the line's comment records; the
  // Yes queued next gives the second question its answer.
  clear->trigger();  // answered No
  EXPECT_TRUE(fs::exists(store.Out("a.txt")));
  host.answers = {Answer::Yes};
  clear->trigger();
  // Both triggers asked, so the two questions are counted.
  EXPECT_EQ(host.texts(HostMessage::Ask).size(), 2u);
  EXPECT_FALSE(fs::exists(store.Out("a.txt")));
  EXPECT_EQ(count->text().toStdString(), "0個");
  EXPECT_EQ(Child<QListWidget>(*window, "listOutDir")->count(), 0);
}

TEST_F(MainWindowTest, UpdatesTheScheduleFromItsDialog) {
  const std::string today = Today8();
  std::string ys = "YS1" + today + today + "050101";
  // Pads the schedule record to 40 characters.
  ys += std::string(40 - ys.size(), ' ');
  store.AddStored("YSCH", "YSYS", today, "29991231000000", {ys + "\r\n"});
  auto window = Open();
  QAction* update = Child<QAction>(*window, "acUpdateSchedule");
  const std::string schedule = store.programDir + "/" + kScheduleFileName;

  // Cancelled, then accepted at its start date.
  for (bool accept : {false, true}) {
    // When not accepting, the handler leaves the dialog without OK, and no schedule file is
    // written.
    OnNextModal([accept](QDialog& dialog) {
      if (accept) dialog.accept();
    });
    update->trigger();
    EXPECT_EQ(fs::exists(schedule), accept);
  }
  // The schedule file holds the stored record with its CRLF.
  EXPECT_EQ(ReadAll(schedule), ys + "\r\n");
  Lines log = LogLines(*window);
  EXPECT_TRUE(Contains(log, "《 スケジュールの更新 》"));
  EXPECT_TRUE(Contains(log, "*** 正常終了"));
}

TEST_F(MainWindowTest, OptionsDialogRefillsTheRaceDaysAndAppliesWhatItSaved) {
  auto window = Open();  // without a schedule
  TAppCore& core = window->Core();
  // Opened with no schedule, so there are no race days yet.
  ASSERT_EQ(core.Inputs.legacy.raceDayCount, 0);
  const std::string today = Today8();
  // The schedule is written after opening, so only the options dialog can bring its one race day
  // in.
  WriteAll(store.programDir + "/" + kScheduleFileName, "YS1" + today + today + "050101" + "\r\n");
  QAction* options = Child<QAction>(*window, "acOption");

  // A new switch date applied, then cancelled: the race days are refilled all the same.
  host.answers = {Answer::Yes};
  OnNextModal([&today](QDialog& dialog) {
    Child<QLineEdit>(dialog, "edtKijunDate")->setText(QString::fromStdString(today));
    Child<QPushButton>(dialog, "btnKijunDateApply")->click();
  });
  options->trigger();
  EXPECT_EQ(core.Inputs.legacy.raceDayCount, 1);

  // A page hidden and saved.
  OnNextModal([](QDialog& dialog) {
    Child<QCheckBox>(dialog, "checkFuncLegacy")->setChecked(false);
    Child<QPushButton>(dialog, "btnOk")->click();
  });
  options->trigger();
  // Unchecking FuncLegacy and pressing OK hides tab 1 and saves FuncLegacy=0.
  EXPECT_FALSE(Child<QTabWidget>(*window, "pageMain")->isTabVisible(1));
  EXPECT_NE(ReadAll(store.programDir + "/ostravel.ini").find("FuncLegacy=0\r\n"),
            std::string::npos);
}

TEST_F(MainWindowTest, LinkSetupOpensTheEmulatorsDialogAndReportsItsFailure) {
  auto window = Open();
  host = RecordingHost();
  const std::string settingsFile = store.programDir + "/" + kEmulatorSettingsFile;
  QAction* setup = Child<QAction>(*window, "acLinkSetup");
  for (bool saves : {false, true}) {
    SCOPED_TRACE(saves ? "saved" : "cannot be saved");
    fs::remove_all(settingsFile);
    // A folder at the settings file's path makes saving fail, which is reported as error -100.
    // Loading then gives a pace of 20 instead of 7.
    if (!saves) fs::create_directories(settingsFile);  // a folder in the way
    OnNextModal([](QDialog& dialog) {
      EXPECT_EQ(dialog.objectName().toStdString(), "frmEmulatorSetting");
      Child<QSpinBox>(dialog, "edtPace")->setValue(7);
      Child<QPushButton>(dialog, "btnOk")->click();
    });
    setup->trigger();
    EXPECT_EQ(host.texts(HostMessage::Error),
              saves ? Lines{} : Lines{"JVSetUIPropertiesエラー: -100"});
    EXPECT_EQ(LoadEmulatorSettings(store.programDir).pace, saves ? 7 : 20);
    // Reset, so each pass counts only its own errors.
    host = RecordingHost();
  }

  bool aboutShown = false;
  // Only records whether the modal opened by the About action is frmAbout.
  OnNextModal([&aboutShown](QDialog& dialog) { aboutShown = dialog.objectName() == "frmAbout"; });
  Child<QAction>(*window, "acAbout")->trigger();
  EXPECT_TRUE(aboutShown);
}

TEST_F(MainWindowTest, ClosingDuringARunCancelsItAndClosesWhenItHasEnded) {
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir});
  // Three stored records, with pace 1 set next, so the run reports progress several times before
  // it ends.
  for (const char* stamp : {"20230106120000", "20230106130000", "20230106140000"}) {
    store.AddStored("RACE", "RARA", "20230105", stamp, {Record("RA", "20230105", stamp)});
  }
  store.SetPace(1);
  auto window = Open();
  ShowAndSettle(*window);
  TAppCore& core = window->Core();
  core.Inputs.activePage = RunPage::Chikuseki;
  core.Inputs.stored = {1, "2023", "01", "01", "00", "00", "00", 0};
  // The question is expected because the stored start date is more than 31 days ago, as the line's
  // comment says.
  host.answers = {Answer::Yes};  // more than 31 days ago

  bool closedDuringRun = true;
  auto* progress = Child<QProgressBar>(*window, "progressDownload");
  QObject::connect(progress, &QProgressBar::valueChanged, [&](int) {
    // Tries to close on the first progress update. A refused close sets the flag to false and
    // stops further tries.
    if (closedDuringRun && window->isVisible()) closedDuringRun = window->close();
  });
  EXPECT_TRUE(core.StartRun(kRunByPage).started);
  EXPECT_FALSE(closedDuringRun) << "refused while the run is on";
  EXPECT_TRUE(Contains(LogLines(*window), "> キャンセルされました"));
  // After the cancel, the window closes by itself once the run has ended.
  EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
}

TEST_F(MainWindowTest, ASetRunShowsItsStepAndTheFileCountBesideTheBar) {
  WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir, "[SET]", "FromTime1=20230101000000",
                 "FromTime2=20230101000000"});
  store.AddStored("TOKU", "TKTO", "20230105", "20230106100000", {Record("TK", "20230105", "t")});
  for (const char* stamp : {"20230106120000", "20230106130000"}) {
    store.AddStored("RACE", "RARA", "20230105", stamp, {Record("RA", "20230105", stamp)});
  }
  store.SetPace(1);
  auto window = Open();
  ShowAndSettle(*window);
  TAppCore& core = window->Core();
  Bank bank = EmptyBank();
  // Spec 1 (TK) has one stored file and spec 2 (RA) has two. So the text reads kind index / kinds,
  // then file index / files of that kind: 1/2 1/1, then 2/2 1/2 and 2/2 2/2.
  bank.Specs[0].Taisho = bank.Specs[1].Taisho = true;
  bank.Specs[0].RecSpec[0] = "TK";
  bank.Specs[1].RecSpec[0] = "RA";
  core.Sets().SetBank(0, bank);
  core.Inputs.activePage = RunPage::Set;
  core.Inputs.set.selectedSet = 0;

  auto* bar = Child<QProgressBar>(*window, "progressDownload");
  auto* text = Child<QLabel>(*window, "lblProgress");
  Lines shown;
  QObject::connect(bar, &QProgressBar::valueChanged, [&] {
    shown.push_back((text->isVisible() ? "" : "hidden: ") + text->text().toStdString());
  });
  EXPECT_TRUE(core.StartRun(kRunSet).Succeeded());
  EXPECT_EQ(shown, (Lines{"データ種別 1 / 2　1 / 1", "データ種別 2 / 2　1 / 2", "データ種別 2 / 2　2 / 2"}));
  // The bar's own text is off, since the fill would cover it; the bar and its label hide after the
  // run.
  EXPECT_FALSE(bar->isTextVisible()) << "the fill would cover it";
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(bar->isVisible());
}

TEST_F(MainWindowTest, ExtraWidthIsSharedAndEveryTabIsReachableAtTheMinimumWidth) {
  auto window = Open();
  ShowAndSettle(*window);
  auto* pages = Child<QTabWidget>(*window, "pageMain");
  auto* column = Child<QWidget>(*window, "panelRight");
  // Widths at the first size, which the names take as 784 wide.
  const int pagesAt784 = pages->width();
  const int columnAt784 = column->width();
  EXPECT_GE(columnAt784, 236);
  auto allTabsInSight = [&] {
    QTabBar* tabs = pages->tabBar();
    for (int i = 0; i < pages->count(); ++i) {
      // Each tab's rectangle, mapped into the tab widget's coordinates, must lie inside the widget
      // for the tab to be reachable.
      QRect tab = tabs->tabRect(i);
      if (!pages->rect().contains(QRect(tabs->mapTo(pages, tab.topLeft()), tab.size()))) return false;
    }
    return true;
  };
  EXPECT_TRUE(allTabsInSight()) << "at the first size";

  window->resize(1280, 760);
  QCoreApplication::processEvents();
  EXPECT_GT(column->width(), columnAt784 + 100) << "the log and the file list widen too";
  EXPECT_GT(pages->width(), pagesAt784 + 100);

  // Resizing to the minimum size hint gives the narrowest layout, which must be no wider than the
  // first size.
  window->resize(window->minimumSizeHint());
  QCoreApplication::processEvents();
  EXPECT_LE(window->width(), 784);
  EXPECT_TRUE(allTabsInSight()) << "at the narrowest";
}

TEST_F(MainWindowTest, LogPaneCountsItsLinesForTheFiveHundredLineRule) {
  QPlainTextEdit memo;
  TMemoLogPane pane(memo);
  EXPECT_EQ(pane.lineCount(), 0);
  EXPECT_EQ(pane.allLines(), Lines{});
  pane.replaceLastLine("first");  // on an empty pane: appended
  pane.appendLine("");
  EXPECT_EQ(pane.lineCount(), 2);
  pane.replaceLastLine("> 蓄積(RACE) …… OK");
  EXPECT_EQ(pane.lastLine(), "> 蓄積(RACE) …… OK");
  // The trailing empty line was replaced, so the text has exactly two lines and no trailing
  // newline.
  EXPECT_EQ(memo.toPlainText().toStdString(), "first\n> 蓄積(RACE) …… OK");
  EXPECT_EQ(pane.allLines(), (Lines{"first", "> 蓄積(RACE) …… OK"}));
  pane.clear();
  pane.appendLine("");
  EXPECT_EQ(pane.lineCount(), 1) << "one empty line is a line";
  EXPECT_EQ(pane.lastLine(), "");
  EXPECT_EQ(pane.allLines(), Lines{""});

  auto window = Open();
  RunContext& context = window->Core().Context();
  for (int i = 0; i < RunContext::kLogLineLimit; ++i) context.AddLog("line", 0, 0);
  context.AddLog("501", 0, 0);
  EXPECT_EQ(LogLines(*window).size(), 501u) << "500 lines are kept";
  context.AddLog("after", 0, 0);
  EXPECT_EQ(LogLines(*window), Lines{"after"}) << "more than 500 are cleared first";
}

}  // namespace
