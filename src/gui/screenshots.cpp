#include "gui/screenshots.h"

#include "app/app_core.h"
#include "gui/message_prompter.h"
#include "gui/qt_text.h"
#include "custom/custom_data_type.h"
#include "gui/legacy_page.h"
#include "gui/rtd_page.h"
#include "gui/tfrm_about.h"
#include "gui/tfrm_custom_def.h"
#include "gui/tfrm_custom_field_add.h"
#include "gui/tfrm_date_range_dialog.h"
#include "gui/tfrm_dsp_sheet.h"
#include "gui/tfrm_emulator_setting.h"
#include "gui/tfrm_get_directory.h"
#include "gui/tfrm_input_string.h"
#include "gui/tfrm_main.h"
#include "gui/tfrm_schedule_dialog.h"
#include "gui/tfrm_set_teigi.h"
#include "gui/tfrm_template_select.h"
#include "gui/tfrm_setting.h"
#include "gui/tfrm_task_dialog.h"
#include "gui/tfrm_task_ikkatsu_settei_dialog.h"
#include "gui/tfrm_timer_teigi.h"
#include "jvlink/emulator_settings.h"
#include "sets/schedule.h"
#include "timer/task_controller.h"
#include "util/cp932.h"
#include "util/host.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class Shots {
 public:
  explicit Shots(const QString& folder) : folder_(folder) {}

  // Shows the widget, lets it lay out and paint, and saves what it shows.
  void Take(QWidget& widget, const QString& name) {
    widget.show();
    QApplication::processEvents();
    Save(widget.grab(), name);
  }

  void Save(const QPixmap& pixmap, const QString& name) {
    if (!error.empty()) return;
    QString file = name + ".png";
    if (pixmap.isNull() || !pixmap.save(QDir(folder_).filePath(file), "PNG")) {
      error = "cannot write " + U(QDir(folder_).filePath(file));
      return;
    }
    written.push_back(file);
  }

  std::vector<QString> written;
  std::string error;

 private:
  QString folder_;
};

void TakeMainWindow(Shots& shots, TfrmMain& window) {
  auto* pages = window.findChild<QTabWidget*>("pageMain");
  for (int i = 0; i < pages->count(); ++i) {
    if (!pages->isTabVisible(i)) continue;
    window.ShowPage(static_cast<RunPage>(i));
    shots.Take(window, QString("main_%1_%2").arg(i + 1).arg(pages->widget(i)->objectName()));
  }
  // A download under way, as the status bar and the log show it.
  TAppCore& core = window.Core();
  Host& host = window.WindowHost();
  window.ShowPage(RunPage::Chikuseki);
  core.Context().AddLog("《 個別取得（蓄積系） 》", 0, 0);
  core.Context().AddLog("> ダウンロード", 1, 1);
  core.Context().AddLog("> 蓄積(RACE)", 0, 0);
  host.setStatus(kRunningStatus);
  host.setRunStep("データ種別 2 / 3");
  host.setProgress(3, 8);
  shots.Take(window, "main_8_downloading");
  host.setProgress(0, 0);
  host.setRunStep("");
  host.setStatus("");
  host.mainLog().clear();

  int index = 0;
  for (QAction* action : window.menuBar()->actions()) {
    QMenu* menu = action->menu();
    if (menu == nullptr) continue;
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    shots.Save(menu->grab(), QString("menu_%1").arg(++index));
    menu->hide();
  }
}

// The real-time odds page on a race day of two courses, as a schedule fills it: a fresh program
// folder has none, and the page then hides its choice.
void TakeRtdPageSample(Shots& shots) {
  TRtdPage page([](int) {
    RtdCourseBoxes boxes;
    boxes[0] = {"05", "東京"};
    boxes[1] = {"09", "阪神"};
    return boxes;
  });
  page.ShowRaceDays({"26年 06月 13日（土曜日）", "26年 06月 14日（日曜日）"}, 0);
  RtdPageInput input;
  input.selectedRaceDay = 0;
  input.checkRtdOdds = true;
  input.checkRtdJo = {true, true, false};
  input.checkRtdR.fill(true);
  input.checkHaito = true;
  page.ShowInput(input);
  page.resize(540, 420);
  shots.Take(page, "page_rtd_two_courses");
}

// The legacy page with the race cards of a week's race days checked, as a schedule fills it, with
// the old-old boxes shown.
void TakeLegacyPageSample(Shots& shots, TConfig& config) {
  TLegacyPage page;
  const bool kyuKyu = config.LegKyuKyu;
  config.LegKyuKyu = true;
  page.ShowSettings(config);
  config.LegKyuKyu = kyuKyu;
  page.ShowRaceDays({"26年 06月 13日（土曜日）", "26年 06月 14日（日曜日）"}, 0);
  LegacyPageInput input;
  input.checkLegDenma = input.checkLegDenmaKK = input.checkLegSeiseki = true;
  input.checkLegKishu = input.checkLegChokyoshi = true;
  input.selectedRaceDay = 0;
  page.ShowInput(input);
  page.resize(540, 420);
  shots.Take(page, "page_legacy_race_days");
}

// The two dialogs of the legacy page and menu: the past results' date range and the preset
// button's name.
void TakeLegacyDialogs(Shots& shots, TfrmMain& window) {
  TfrmDateRangeDialog range(window.WindowHost(), &window);
  range.setWindowTitle("旧仕様 過去成績");
  range.SetLimit(30);
  shots.Take(range, "dialog_date_range");
  range.close();
  TfrmInputString name("ボタン名の設定", "ボタン名を入力して下さい （※長過ぎると表示し切れません）",
                       Q(window.Core().Config().LegSetName[0]), &window);
  shots.Take(name, "dialog_input_string");
  name.close();
}

// Every page of the options dialog, and both sub-pages of its folder page; with the FTP group
// shown, so that every control is in the pictures.
void TakeOptionsDialog(Shots& shots, TfrmMain& window) {
  TAppCore& core = window.Core();
  bool ftpEnabled = core.Config().FtpEnabled;
  core.Config().FtpEnabled = true;
  TfrmSetting setting(core, window.WindowHost(), &window);
  auto* pages = setting.findChild<QTabWidget*>("pageSetting");
  auto* folderPages = setting.findChild<QTabWidget*>("pageFolder");
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    shots.Take(setting, QString("setting_%1_%2").arg(i + 1).arg(pages->widget(i)->objectName()));
    if (pages->widget(i)->isAncestorOf(folderPages)) {
      for (int j = 1; j < folderPages->count(); ++j) {
        folderPages->setCurrentIndex(j);
        shots.Take(setting,
                   QString("setting_%1_%2").arg(i + 1).arg(folderPages->widget(j)->objectName()));
      }
      folderPages->setCurrentIndex(0);
    }
  }
  setting.close();
  core.Config().FtpEnabled = ftpEnabled;
}

// The task list on two sample tasks of a controller of its own (in a folder that is removed
// again, and never saved), then the editor on the first and the batch editor; FTP shown, so that
// every column and box is in the pictures.
void TakeTaskDialogs(Shots& shots, TfrmMain& window) {
  QTemporaryDir folder;
  Host& host = window.WindowHost();
  TTaskController samples(host, U(folder.path()));
  for (const char* line : {
           "TASK,1,土曜オッズ,0,0,202308050900,202308051700,30,0B30,20230805,"
           "0,0,0,0,1,0,0,0,1,0,1,202308051030,0,1,,,,,",
           "TASK,0,金曜出馬表,2,1,202308041800,189912300000,0,,18991230,"
           "0,0,0,0,0,0,0,0,0,0,0,,0,0,,,,,"}) {
    TTimerTask task;
    task.ParseTaskLine(line);
    samples.AddTask(task);
  }
  TfrmTimerTeigi list(samples, true, host, &window);
  shots.Take(list, "dialog_timer_teigi");
  TfrmTaskDialog editor(samples.TaskSlots[0], true, host, &list);
  shots.Take(editor, "dialog_task");
  editor.close();
  TfrmTaskIkkatsuSetteiDialog batch(true, host, &list);
  shots.Take(batch, "dialog_task_ikkatsu_settei");
  batch.close();
  list.close();
}

// A few runners of a race card in code page 932, as the display run gives them: a sample, since
// the program folder of the screenshots need not hold a week to show.
CustomTable SampleRaceCard() {
  const std::vector<std::vector<std::string>> rows = {
      {"競馬場", "レース", "競走名", "距離", "馬番", "馬名", "性別", "馬齢", "騎手", "負担重量"},
      {"東京", "11", "サンプルステークス", "1600", "1", "サンプルホープ", "牡", "3", "見本騎手",
       "57.0"},
      {"東京", "11", "サンプルステークス", "1600", "2", "テストランナー", "牝", "4", "試験騎手",
       "55.0"},
      {"東京", "11", "サンプルステークス", "1600", "3", "デモンストレーター", "セ", "5", "例示騎手",
       "58.0"},
  };
  CustomTable table;
  table.HasTitleRow = true;
  for (const std::vector<std::string>& row : rows) {
    std::vector<std::string>& cells = table.Rows.emplace_back();
    for (const std::string& cell : row) cells.push_back(Sjis(cell));
  }
  return table;
}

// The definition editor with the race-card template loaded and its first row's conversion
// choices, both of its dialogs, and the display sheet with a result.
void TakeCustomWindows(Shots& shots, TfrmMain& window) {
  TAppCore& core = window.Core();
  Host& host = window.WindowHost();
  const TCustomDataType& types = core.CustomDataTypes();
  const int denma = types.IndexOf("DENMA");
  TfrmCustomDef editor(core.Config(), core.Custom(), types, host, &window);
  editor.LoadTemplate(types.TemplateFileName(denma));
  shots.Take(editor, "dialog_custom_def");
  TfrmTemplateSelect templates(types, host, &editor);
  templates.findChild<QListWidget*>("listTemplate")->setCurrentRow(denma);
  shots.Take(templates, "dialog_template_select");
  templates.close();
  TfrmCustomFieldAdd fields(core.Custom(), types, "DENMA", core.Config().TemplateDir, host,
                            &editor);
  auto* items = fields.findChild<QListWidget*>("listField");
  for (int row = 8; row < 11 && row < items->count(); ++row) items->item(row)->setSelected(true);
  shots.Take(fields, "dialog_custom_field_add");
  fields.close();
  editor.close();

  TfrmDspSheet sheet(core.Config(), core.Custom(), types, core.WeekDb(), core.Schedule(), host,
                     &window);
  sheet.SetResult(SampleRaceCard());
  shots.Take(sheet, "dialog_dsp_sheet");
  sheet.hide();  // not closed: closing keeps the window's place in the settings
}

}  // namespace

std::vector<QString> SaveScreenshots(TfrmMain& window, const QString& folder, std::string& error) {
  Shots shots(folder);
  if (!QDir().mkpath(folder)) {
    error = "cannot create " + U(folder);
    return {};
  }
  TakeMainWindow(shots, window);
  TakeRtdPageSample(shots);
  TakeLegacyPageSample(shots, window.Core().Config());
  TakeLegacyDialogs(shots, window);

  TfrmSetTeigi setTeigi(window.Core().Sets(), window.WindowHost(), 0, &window);
  shots.Take(setTeigi, "dialog_set_teigi");
  setTeigi.close();
  TakeTaskDialogs(shots, window);
  TfrmScheduleDialog schedule(QDate::currentDate(), &window);
  shots.Take(schedule, "dialog_schedule");
  schedule.close();
  TakeOptionsDialog(shots, window);
  TakeCustomWindows(shots, window);
  TfrmGetDirectory picker("", window.Core().Config().AppDir, "", window.Core().Config(),
                          window.WindowHost(), &window);
  shots.Take(picker, "dialog_get_directory");
  picker.close();
  TfrmAbout about(&window);
  shots.Take(about, "dialog_about");
  about.close();
  TfrmEmulatorSetting emulator(LoadEmulatorSettings(window.Core().Config().AppDir),
                               window.WindowHost(), &window);
  shots.Take(emulator, "dialog_emulator_setting");
  emulator.close();
  std::unique_ptr<QMessageBox> box = NewMessageBox(MessageKind::Info, kNoScheduleNotice, &window);
  shots.Take(*box, "message_info");
  box->close();

  error = shots.error;
  return error.empty() ? shots.written : std::vector<QString>{};
}
