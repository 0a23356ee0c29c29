/*
 * Builds and runs the main window around the application core. The menu, right column and status
 * bar come first, then the host that writes to their log, status and progress widgets, then the
 * pages, then the core. The core is started before the set and timer pages that need it are added.
 * Before the window starts a run or changes a preset, StoreInputs copies every page's inputs into
 * core_->Inputs, and the core reports back through the MainWindowEvents overrides, which refresh
 * the widgets. A close during a run cancels the run and is retried, queued, once runningChanged
 * reports that the run has stopped.
 */
#include "gui/tfrm_main.h"

#include "app/app_core.h"
#include "config/tconfig.h"
#include "gui/chikuseki_page.h"
#include "gui/custom_page.h"
#include "gui/legacy_page.h"
#include "gui/main_window_host.h"
#include "gui/page_banner.h"
#include "gui/qt_text.h"
#include "gui/rtd_page.h"
#include "gui/set_page.h"
#include "gui/sokuho_page.h"
#include "gui/tfrm_about.h"
#include "gui/tfrm_custom_def.h"
#include "gui/tfrm_date_range_dialog.h"
#include "gui/tfrm_dsp_sheet.h"
#include "gui/tfrm_emulator_setting.h"
#include "gui/tfrm_input_string.h"
#include "gui/tfrm_schedule_dialog.h"
#include "gui/tfrm_setting.h"
#include "gui/timer_page.h"
#include "jvlink/jvlink_emulator.h"
#include "legacy/tlegacy.h"
#include "sets/race_day_lists.h"
#include "util/result_codes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// These two constants give the client area; the constructor adds the menu bar's height on top, so
// the central area below the menu bar gets this much.
constexpr int kClientWidth = 784;
constexpr int kClientHeight = 541;
// Lower bound for the right column's width, applied in BuildRightColumn.
constexpr int kRightColumnWidth = 236;
constexpr const char* kWebManualUrl = "https://ostravel.example/manual/";

// " 2025年01月03日（金）": the weekday as the program's Japanese screens name it.
QString StatusDateText(QDate today) {
  return today.toString(" yyyy年MM月dd日（") +
         QLocale(QLocale::Japanese).dayName(today.dayOfWeek(), QLocale::ShortFormat) + "）";
}

// A fixed-width, sunken label that serves as one status-bar panel; panelRun among them is handed
// to the host.
QLabel* NewStatusPanel(const char* name, int width, QWidget* parent) {
  auto* panel = new QLabel(parent);
  panel->setObjectName(name);
  panel->setFixedWidth(width);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

QAction* AddAction(QMenu* menu, const char* name, const char* text, bool enabled = true) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  action->setEnabled(enabled);
  return action;
}

}  // namespace

TfrmMain::TfrmMain(MainWindowSetup setup, MessagePrompter& prompter, QWidget* parent)
    : QMainWindow(parent), commandLine_(ParseCommandLine(setup.args)) {
  setWindowTitle(kMainCaption);
  setObjectName("frmMain");
  BuildMenu();
  QWidget* rightColumn = BuildRightColumn();
  BuildStatusBar();
  // Needs memoLog, panelRun, progressDownload and lblProgress, so it comes after BuildRightColumn
  // and BuildStatusBar. It must also come before BuildPages, whose stored and realtime pages take
  // the host.
  host_ = std::make_unique<TMainWindowHost>(prompter, *memoLog, *panelRun, *progressDownload,
                                            *lblProgress);
  // Where JV-Link is the emulator, its settings dialog is JV-Link's own.
  if (auto* emulator = dynamic_cast<JvLinkEmulator*>(setup.link.get())) {
    // setup.link is still owned here and is moved into the core only below, so the emulator is
    // looked up before that move.
    UseEmulatorSettingDialog(*emulator, *host_, this);
  }
  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  // Extra width goes two parts to the pages, one to the log and the file list.
  layout->addWidget(BuildPages(), 2);
  layout->addWidget(rightColumn, 1);
  setCentralWidget(central);
  // The core takes ownership of the link. SetEvents comes before Start so that events raised while
  // starting can reach the window.
  core_ = std::make_unique<TAppCore>(*host_, setup.appDir, std::move(setup.link), setup.runKinds);
  core_->SetEvents(*this);
  panelDate->setText(StatusDateText(QDate::currentDate()));

  // Start comes before the link status is read and before the set and timer pages are built, as
  // both read the core's state.
  core_->Start();
  panelLink->setText(Q(core_->LinkStatus()));
  QWidget* setTab = pages_[static_cast<std::size_t>(RunPage::Set)];
  setPage_ = new TSetPage(core_->Sets(), *host_, setTab);
  // Inserted at index 1, between the banner and the stretch that BuildPages added at the end of
  // every page.
  static_cast<QVBoxLayout*>(setTab->layout())->insertWidget(1, setPage_);
  QWidget* timerTab = pages_[static_cast<std::size_t>(RunPage::Timer)];
  timerPage_ = new TTimerPage(*core_, *host_, timerTab);
  // Stretch factor 1 lets the timer page take the tab's spare height instead of the trailing
  // stretch.
  static_cast<QVBoxLayout*>(timerTab->layout())->insertWidget(1, timerPage_, 1);
  // The task log can go to the timer page's edit only now that the page exists.
  host_->ShowTaskLogIn(timerPage_->TaskLogEdit());
  legacyPage_->ShowInput(core_->Inputs.legacy);
  rtdPage_->ShowInput(core_->Inputs.rtd);
  chikusekiPage_->ShowInput(core_->Inputs.stored);
  sokuhoPage_->ShowInput(core_->Inputs.realtime);
  customPage_->ShowInput(core_->Inputs.custom);
  ShowSettings();  // the core applied them as it started
  ShowPage(core_->Inputs.activePage);
  connect(pageMain, &QTabWidget::currentChanged, this,
          [this](int index) { core_->Inputs.activePage = static_cast<RunPage>(index); });

  // The requested height is the client height plus the menu bar's preferred height.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  if (QScreen* screen = this->screen()) {
    // Moves the window's centre onto the centre of its screen's available area.
    move(screen->availableGeometry().center() - rect().center());
  }
}

TfrmMain::~TfrmMain() {
  // Covers destruction without a completed closeEvent; closed_ keeps the core from being closed
  // twice.
  if (!closed_) core_->Close();
}

Host& TfrmMain::WindowHost() { return *host_; }

void TfrmMain::BuildMenu() {
  QMenu* file = menuBar()->addMenu("ファイル(&F)");
  connect(AddAction(file, "acExit", "終了(&X)"), &QAction::triggered, this, &QWidget::close);

  QMenu* data = menuBar()->addMenu("データ(&D)");
  connect(AddAction(data, "acClearOutDir", "出力先ディレクトリのクリア(&D)..."),
          &QAction::triggered, this, [this] { core_->ClearOutDir(); });
  data->addSeparator();
  QMenu* legacy = data->addMenu("その他の旧仕様データ(&P)");
  legacy->setObjectName("menuLegacyOther");
  connect(AddAction(legacy, "acKyuKC_Active", "騎手・調教師（現役全員）(&A)..."),
          &QAction::triggered, this, &TfrmMain::acKyuKC_ActiveExecute);
  legacy->addSeparator();
  connect(AddAction(legacy, "acKyuSeiseki_Kako", "過去の成績データ(&S)..."), &QAction::triggered,
          this, [this] { acKyuSeiseki_KakoExecute(kModeOld); });
  // Kept as a member so that ShowSettings can hide the whole submenu when the config's LegKyuKyu
  // is false.
  menuKyuKyu = data->addMenu("その他の旧々仕様データ(&Q)");
  menuKyuKyu->setObjectName("menuKyuKyuOther");
  connect(AddAction(menuKyuKyu, "acKyuSeiseki_Kako_KK", "過去の旧々成績データ(&S)..."),
          &QAction::triggered, this, [this] { acKyuSeiseki_KakoExecute(kModeOldOld); });
  data->addSeparator();
  connect(AddAction(data, "acUpdateSchedule", "スケジュール・データの更新(&S)..."),
          &QAction::triggered, this, &TfrmMain::acUpdateScheduleExecute);

  QMenu* settings = menuBar()->addMenu("設定(&C)");
  connect(AddAction(settings, "acLinkSetup", "JV-Linkの設定(&J)..."), &QAction::triggered, this,
          &TfrmMain::acLinkSetupExecute);
  settings->addSeparator();
  connect(AddAction(settings, "acOption", "オプション(&O)..."), &QAction::triggered, this,
          &TfrmMain::acOptionExecute);

  QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
  connect(AddAction(help, "acWebManual", "WEBマニュアル(&M)"), &QAction::triggered, this,
          &TfrmMain::acWebManualExecute);
  help->addSeparator();
  connect(AddAction(help, "acAbout", "バージョン情報(&A)..."), &QAction::triggered, this, [this] {
    TfrmAbout about(this);
    about.exec();
  });
}

// Each page is a tab holding a coloured banner in a vertical layout. pages_ keeps the page under
// its RunPage value, so that later code can add widgets below the banner.
QWidget* TfrmMain::AddPage(RunPage page, const char* name, const char* caption, const char* banner,
                           const char* band) {
  auto* widget = new QWidget(pageMain);
  widget->setObjectName(name);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(NewPageBanner(banner, QColor(band), widget));
  pageMain->addTab(widget, caption);
  pages_[static_cast<std::size_t>(page)] = widget;
  return widget;
}

QWidget* TfrmMain::BuildPages() {
  pageMain = new QTabWidget(this);
  pageMain->setObjectName("pageMain");
  pageMain->setStyleSheet("QTabBar::tab { padding: 4px 9px; }");
  // Should the tabs ever be wider than the pages, they scroll, whatever the style's preference.
  pageMain->setUsesScrollButtons(true);
  // ShowPage, the tab-change handler and ShowSettings' visibility array all convert between tab
  // index and RunPage by a plain cast, so the pages must be added in RunPage order.
  AddPage(RunPage::Set, "tabsSet", "セット取得",
          "取得定義にしたがってJV-Data（Data Lab.仕様）を取得します", "#1f4e79");
  QWidget* legacy =
      AddPage(RunPage::Legacy, "tabsLegacy", "旧仕様変換", "旧仕様データを出力します", "#7a4a12");
  QWidget* rtd = AddPage(RunPage::Rtd, "tabsRtd", "速報オッズ",
                         "指定された速報系データを新／旧レイアウトで出力します", "#8b2323");
  QWidget* custom = AddPage(RunPage::Custom, "tabsCustom", "カスタム出力",
                           "指定された編集形式でデータを出力します", "#2e6b30");
  QWidget* chikuseki =
      AddPage(RunPage::Chikuseki, "tabsChikuseki", "[個] 蓄積",
              "パラメタを手動設定し、JV-Data（蓄積系）を個別に取得します", "#4b3b8f");
  QWidget* sokuho = AddPage(RunPage::Sokuho, "tabsSokuho", "[個] 速報",
                            "パラメタを手動設定し、JV-Data（速報系）を個別に取得します", "#7a2f6b");
  AddPage(RunPage::Timer, "tabsTimer", "タイマー", "セット取得・速報データの自動取得を行います",
          "#2f5f6b");

  // The legacy page's preset buttons reach the core through LegSelectAtOnce and
  // acMemoryLegSetExecute, and both store the inputs first.
  legacyPage_ = new TLegacyPage(legacy);
  legacy->layout()->addWidget(legacyPage_);
  connect(legacyPage_, &TLegacyPage::presetRequested, this, &TfrmMain::LegSelectAtOnce);
  connect(legacyPage_, &TLegacyPage::storePresetRequested, this, &TfrmMain::acMemoryLegSetExecute);
  // The schedule is the core's, which is there before the page is asked for courses.
  rtdPage_ = new TRtdPage([this](int day) { return RtdCoursesOf(core_->Schedule(), day); }, rtd);
  rtd->layout()->addWidget(rtdPage_);
  // These two pages take the host, which is why host_ is built before BuildPages runs.
  chikusekiPage_ = new TChikusekiPage(*host_, chikuseki);
  chikuseki->layout()->addWidget(chikusekiPage_);
  sokuhoPage_ = new TSokuhoPage(*host_, sokuho);
  sokuho->layout()->addWidget(sokuhoPage_);
  customPage_ = new TCustomPage(custom);
  custom->layout()->addWidget(customPage_);
  // The custom page's run button passes its own run kind to StartKind.
  connect(customPage_, &TCustomPage::runRequested, this, &TfrmMain::StartKind);
  connect(customPage_, &TCustomPage::editorRequested, this, &TfrmMain::OpenEditor);
  connect(customPage_, &TCustomPage::sheetRequested, this, &TfrmMain::OpenSheet);

  // The pages of work not built yet show their banner alone.
  for (QWidget* page : pages_) static_cast<QVBoxLayout*>(page->layout())->addStretch();
  // Never narrower than its tabs, so that each stays in sight at the window's narrowest.
  pageMain->tabBar()->ensurePolished();
  int frame = pageMain->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  // ensurePolished applies the style sheet's tab padding first, so the size hint used here
  // includes it; the frame width is counted on both sides.
  pageMain->setMinimumWidth(pageMain->tabBar()->sizeHint().width() + 2 * frame);
  return pageMain;
}

QWidget* TfrmMain::BuildRightColumn() {
  auto* column = new QWidget(this);
  column->setObjectName("panelRight");
  column->setMinimumWidth(kRightColumnWidth);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  btnStart = new QPushButton("ダウンロード開始", column);
  btnStart->setObjectName("btnStart");
  btnStart->setMinimumHeight(36);
  connect(btnStart, &QPushButton::clicked, this, &TfrmMain::btnStartClick);
  layout->addWidget(btnStart);
  btnCancel = new QPushButton("キャンセル", column);
  btnCancel->setObjectName("btnCancel");
  // Cancel only asks the core to stop; the button stays enabled whether or not a run is going.
  connect(btnCancel, &QPushButton::clicked, this, [this] { core_->Cancel(); });
  layout->addWidget(btnCancel);

  layout->addSpacing(6);
  layout->addWidget(new QLabel("ログ", column));
  memoLog = new QPlainTextEdit(column);
  memoLog->setObjectName("memoLog");
  memoLog->setReadOnly(true);
  memoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The log is read-only and unwrapped, and its vertical scroll bar is always shown, so the log's
  // width does not jump as text fills it.
  memoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The log and the file list share the column's spare height three to two.
  layout->addWidget(memoLog, 3);

  layout->addWidget(new QLabel("【代表ディレクトリ】に存在するファイル", column));
  // The placeholder stays until outDirListChanged sets the real count.
  lblOutDirFileCount = new QLabel("n個", column);
  lblOutDirFileCount->setObjectName("lblOutDirFileCount");
  lblOutDirFileCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(lblOutDirFileCount);
  listOutDir = new QListWidget(column);
  listOutDir->setObjectName("listOutDir");
  connect(listOutDir, &QListWidget::itemDoubleClicked, this, &TfrmMain::listOutDirDblClick);
  layout->addWidget(listOutDir, 2);
  return column;
}

void TfrmMain::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(false);
  panelDate = NewStatusPanel("panelDate", 140, bar);
  panelLink = NewStatusPanel("panelLink", 96, bar);
  panelRun = NewStatusPanel("panelRun", 400, bar);
  bar->addWidget(panelDate);
  bar->addWidget(panelLink);
  bar->addWidget(panelRun);
  // Hidden at first; the progress bar and lblProgress are handed to the host, and the bar takes
  // the status bar's spare width.
  progressDownload = new QProgressBar(bar);
  progressDownload->setObjectName("progressDownload");
  progressDownload->setVisible(false);
  bar->addWidget(progressDownload, 1);
  lblProgress = new QLabel(bar);
  lblProgress->setObjectName("lblProgress");
  lblProgress->setVisible(false);
  bar->addWidget(lblProgress);
}

void TfrmMain::ApplySettings() {
  // The legacy and rtd inputs go into the core first, so applying the settings starts from what is
  // on screen.
  legacyPage_->StoreInput(core_->Inputs.legacy);
  rtdPage_->StoreInput(core_->Inputs.rtd);
  core_->ApplySettings();
  legacyPage_->ShowInput(core_->Inputs.legacy);  // the old-old and first-run boxes cleared
  rtdPage_->ShowInput(core_->Inputs.rtd);        // the output layout preset
  ShowSettings();
}

void TfrmMain::ShowSettings() {
  const TConfig& config = core_->Config();
  // One flag per tab, in tab order; the last one, for the timer tab, is always true, so that tab
  // is never hidden.
  const bool shown[kPageCount] = {config.FuncSet,
                                  config.FuncLegacy,
                                  config.FuncRtd,
                                  config.FuncCustom,
                                  config.FuncKobetsuChikuseki,
                                  config.FuncKobetsuSokuho,
                                  true};
  for (int i = 0; i < kPageCount; ++i) pageMain->setTabVisible(i, shown[i]);
  menuKyuKyu->menuAction()->setVisible(config.LegKyuKyu);
  legacyPage_->ShowSettings(config);
}

// Relies on the tab order matching RunPage, as set up in BuildPages.
void TfrmMain::ShowPage(RunPage page) { pageMain->setCurrentIndex(static_cast<int>(page)); }

// Copies each page's current inputs into core_->Inputs; the timer page is not copied here.
void TfrmMain::StoreInputs() {
  core_->Inputs.set.selectedSet = setPage_->SelectedSet();
  legacyPage_->StoreInput(core_->Inputs.legacy);
  rtdPage_->StoreInput(core_->Inputs.rtd);
  chikusekiPage_->StoreInput(core_->Inputs.stored);
  sokuhoPage_->StoreInput(core_->Inputs.realtime);
  customPage_->StoreInput(core_->Inputs.custom);
}

void TfrmMain::btnStartClick() {
  StoreInputs();
  core_->StartRun(kRunByPage);
}

void TfrmMain::StartKind(std::uint8_t kind) {
  StoreInputs();
  core_->StartRun(kind);
}

void TfrmMain::OpenEditor() {
  TfrmCustomDef editor(core_->Config(), core_->Custom(), core_->CustomDataTypes(), *host_, this);
  editor.exec();
}

void TfrmMain::OpenSheet() {
  TfrmDspSheet sheet(core_->Config(), core_->Custom(), core_->CustomDataTypes(), core_->WeekDb(),
                     core_->Schedule(), *host_, this);
  sheet.exec();
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // A zero-delay timer runs FirstShown from the event loop after this event has returned, with the
  // window already shown.
  QTimer::singleShot(0, this, &TfrmMain::FirstShown);
}

void TfrmMain::FirstShown() {
  QCoreApplication::processEvents();  // the window paints before a run starts
  // The inputs on screen go into the core before the command line is acted on. ShowPage follows so
  // that the tab matches activePage as the command line left it.
  StoreInputs();
  ActOnCommandLine(*core_, commandLine_);
  ShowPage(core_->Inputs.activePage);
  timerPage_->SetFtpShown(core_->Config().FtpEnabled);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // Once the window has closed, a later close event does nothing here.
  if (closed_) return;
  if (core_->Running()) {
    // The run still has frames on the stack: cancel it and close once it has ended.
    closeAfterRun_ = true;
    core_->Cancel();
    // Ignoring the event keeps the window open; runningChanged(false) queues the close again
    // because closeAfterRun_ is set.
    event->ignore();
    return;
  }
  closed_ = true;
  // The timer is stopped before the core is closed.
  timerPage_->StopTimer();
  core_->Close();
  event->accept();
}

void TfrmMain::LegSelectAtOnce(int n) {
  StoreInputs();
  core_->SelectLegacyPreset(n);
}

void TfrmMain::acMemoryLegSetExecute(int n) {
  StoreInputs();
  // at() throws std::out_of_range for a button number beyond LegSetName.
  const std::string& name = core_->Config().LegSetName.at(static_cast<std::size_t>(n));
  TfrmInputString dialog("ボタン名の設定", "ボタン名を入力して下さい （※長過ぎると表示し切れません）",
                         Q(name), this);
  std::optional<std::string> newName;
  // A cancelled dialog leaves newName empty. StoreLegacyPreset is called either way, and
  // ApplySettings then shows the result on the pages.
  if (dialog.exec() == QDialog::Accepted) newName = U(dialog.Text());
  core_->StoreLegacyPreset(n, newName);
  ApplySettings();
}

void TfrmMain::acKyuSeiseki_KakoExecute(int mode) {
  TfrmDateRangeDialog dialog(*host_, this);
  dialog.setWindowTitle("旧仕様 過去成績");
  dialog.SetLimit(30);
  // Inputs are stored only once the date range is accepted; a cancel starts nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  StoreInputs();
  core_->StartLegacyPast(mode, dialog.FromDate(), dialog.ToDate());
}

void TfrmMain::acKyuKC_ActiveExecute() {
  StoreInputs();
  core_->StartLegacyActive();
}

void TfrmMain::acUpdateScheduleExecute() {
  TfrmScheduleDialog dialog(QDate::currentDate(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  core_->UpdateSchedule(dialog.FromDateText());
}

void TfrmMain::acLinkSetupExecute() {
  int code = core_->Session().ShowLinkSetup();
  // Any code other than kJvOk is reported together with its number.
  if (code != kJvOk) host_->error("JVSetUIPropertiesエラー: " + std::to_string(code));
}

void TfrmMain::acOptionExecute() {
  TfrmSetting dialog(*core_, *host_, this);
  if (dialog.exec() == QDialog::Accepted) ApplySettings();
  // ScheduleChanged is checked whatever the dialog's result was.
  if (dialog.ScheduleChanged()) core_->FillRaceDayLists();
}

void TfrmMain::acWebManualExecute() { QDesktopServices::openUrl(QUrl(kWebManualUrl)); }

void TfrmMain::listOutDirDblClick() {
  QListWidgetItem* item = listOutDir->currentItem();
  // With no current item, for instance in an empty list, nothing happens.
  if (item == nullptr) return;
  // The list holds names from the first output folder, so the path is OutDir[0] joined with the
  // item's text; the desktop opens the file with its default application.
  QString path = Q(core_->Config().OutDir[0]) + "/" + item->text();
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TfrmMain::runningChanged(bool running) {
  // The start button is disabled for as long as a run goes on.
  btnStart->setEnabled(!running);
  if (running) {
    ShowPage(core_->Inputs.activePage);  // "AUTO" runs the legacy page
  } else if (closeAfterRun_) {
    // Queued so that the close runs from the event loop after this call has returned, not inside
    // it.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}

void TfrmMain::outDirListChanged() {
  const std::vector<std::string>& files = core_->OutDirFiles();
  listOutDir->clear();
  for (const std::string& name : files) listOutDir->addItem(Q(name));
  // Counts the names just listed; twelve names show "12個".
  lblOutDirFileCount->setText(QString("%1個").arg(files.size()));
}

void TfrmMain::raceDayListsChanged() {
  // Both pages get the same day list from the schedule, and each keeps its own selected day.
  legacyPage_->ShowRaceDays(RaceDayListItems(core_->Schedule()),
                            core_->Inputs.legacy.selectedRaceDay);
  rtdPage_->ShowRaceDays(RaceDayListItems(core_->Schedule()), core_->Inputs.rtd.selectedRaceDay);
}

void TfrmMain::customInputsChanged() { customPage_->ShowInput(core_->Inputs.custom); }

void TfrmMain::legacyInputsChanged() { legacyPage_->ShowInput(core_->Inputs.legacy); }

void TfrmMain::closeRequested() {
  // StartRun has not returned yet: close once it has.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfrmMain::focusRequested(InputFocus control) {
  // Only the stored page's year field and the timer page's task number take focus; any other value
  // does nothing.
  if (control == InputFocus::StoredYear) chikusekiPage_->FocusYear();
  if (control == InputFocus::TaskNo) timerPage_->FocusTaskNo();
}
