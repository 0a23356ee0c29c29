// The display sheet as real widgets on a small week database filled through the importers and a
// schedule.dat of that week: its lists, the filters it passes, the result grid with its menu and
// clipboard copy, the CSV and Excel files, the window's place in the settings; and a definition
// made in the editor, saved, and shown in the sheet.

#include "config/tconfig.h"
#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "custom/template_files.h"
#include "custom/week_fixture.h"
#include "custom_window_helpers.h"
#include "gui/tfrm_custom_def.h"
#include "gui/tfrm_dsp_sheet.h"
#include "sets/schedule.h"
#include "support/temp_dir.h"
#include "support/xlsx_reader.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/result_codes.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;
using Def = TfrmCustomDef;

// The catalogue entry that NewFromTemplate picks in the editor, the SE template described below.
constexpr int kSeIndex = 1;

// All entries in list order, including any trailing "*".
Texts Items(const QComboBox& list) {
  Texts items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i).toStdString());
  return items;
}

// The horse id is a fixed prefix plus the runner number, so it differs only between runners of one
// race.
RunnerFields Runner(const std::string& date, const std::string& course, const std::string& race,
                    const std::string& number, const std::string& name) {
  RunnerFields f;
  f.date = date;
  f.course = course;
  f.race = race;
  f.number = number;
  f.horse = "20201000" + number;
  f.name = name;
  return f;
}

// Four runners: two in race 1 and one in race 11 at Tokyo on Saturday 13 June 2026, one at
// Nakayama on Sunday; the schedule of the week from Thursday the 11th holds both days.
class DspSheetTest : public ::testing::Test, public WeekDb {
 protected:
  DspSheetTest() {
    // The runners are imported out of order; the grid later lists race 1 by runner number.
    EXPECT_EQ(Import("RACE", "SE",
                     {SeRecord(Runner("20260613", "05", "11", "03", "Horse C")),
                      SeRecord(Runner("20260613", "05", "01", "02", "Horse B")),
                      SeRecord(Runner("20260614", "06", "01", "01", "Horse D")),
                      SeRecord(Runner("20260613", "05", "01", "01", "Horse A"))}),
              0);
    config.KijunYobi = 5;
    config.KijunHH = 18;
    config.KijunNN = 30;
    // The output folder the sheet's CSV dialog is expected to propose, checked against
    // output.path() below.
    config.OutDir[20] = output.path();
    // The templates are installed so that the editor's new-from-template list has entries to
    // choose from.
    InstallCustomTemplates(config.TemplateDir, kSuppliedTemplateDir);
    WriteSchedule({"YS1202606012026061305", "YS1202606012026061406"});
  }

  void WriteSchedule(const Texts& lines) {
    // The lines are joined with CRLF and written to the schedule file in the program folder.
    WriteAll(config.AppDir + "/" + kScheduleFileName, JoinCrLf(lines));
  }
  std::unique_ptr<TfrmDspSheet> OpenSheet() {
    using namespace std::chrono;
    // The schedule gets a fixed clock, Friday 12 June 2026 at noon, so its lists do not depend on
    // the day the test runs.
    TSchedule schedule(config, host, [] {
      return LocalDateTime{year{2026} / June / day{12}, 12, 0, 0};
    });
    // The sheet shares the fixture's config, custom, types, db and host, so the filters, messages
    // and saved window place can be read back from them.
    return std::make_unique<TfrmDspSheet>(config, custom, types, db, schedule, host);
  }
  // "mine": the SE template with three columns left, 競馬場 unconverted, 馬番 untrimmed and
  // the name under a title holding a comma; made, changed and saved in the editor.
  void MakeDefinitionInEditor() {
    TfrmCustomDef editor(config, custom, types, host);
    NewFromTemplate(editor, kSeIndex);
    auto* grid = Child<QTableWidget>(editor, "gridDef");
    // Every row except the three named ones loses its output check, which leaves three columns in
    // template order.
    for (int row = 0; row < grid->rowCount(); ++row) {
      const std::string name = CellText(*grid, row, Def::kColItemName);
      if (name != "競馬場コード" && name != "馬番" && name != "馬名") {
        grid->item(row, Def::kColOutput)->setCheckState(Qt::Unchecked);
      }
    }
    // Row 2 is made current so that the conversion choice below applies to 競馬場コード.
    grid->setCurrentCell(2, Def::kColTitle);
    ASSERT_EQ(CellText(*grid, 2, Def::kColItemName), "競馬場コード");
    Child<QGroupBox>(editor, "groupConvert")->findChild<QRadioButton*>("radioConvert0")->click();
    ASSERT_EQ(CellText(*grid, 5, Def::kColItemName), "馬番");
    grid->item(5, Def::kColTrim)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(CellText(*grid, 7, Def::kColItemName), "馬名");
    // A title holding a comma, which the CSV output must quote.
    grid->item(7, Def::kColTitle)->setText("名前, 馬");
    // The save dialog's answer is queued before btnSaveClick, because that dialog opens modally
    // inside the call.
    AnswerFileDialog(config.UserDefDir + "/mine.dat");
    editor.btnSaveClick();
    EXPECT_FALSE(editor.Modified());
  }

  // Every cell row by row, with an empty string for a missing item; row 0 is the title row.
  static std::vector<Texts> GridRows(const QTableWidget& grid) {
    std::vector<Texts> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
      Texts& row = rows.emplace_back();
      for (int c = 0; c < grid.columnCount(); ++c) row.push_back(CellText(grid, r, c));
    }
    return rows;
  }
  static void Choose(QWidget& sheet, const char* list, int index) {
    Child<QComboBox>(sheet, list)->setCurrentIndex(index);
  }
  static void ChooseDefinition(QWidget& sheet, const char* name) {
    auto* list = Child<QComboBox>(sheet, "comboDefName");
    // findText gives -1 for a name not in the list, which leaves no definition chosen.
    list->setCurrentIndex(list->findText(name));
  }

  TempDir output;
  TCustom custom{host};
  TCustomDataType types;
};

TEST_F(DspSheetTest, ADefinitionMadeInTheEditorIsShownCopiedAndWritten) {
  MakeDefinitionInEditor();
  auto sheet = OpenSheet();
  sheet->show();
  EXPECT_EQ(sheet->windowTitle().toStdString(), "Ostravel カスタムデータ");
  auto* grid = Child<QTableWidget>(*sheet, "gridSheet");
  // Before Show is pressed the grid has no rows, not even the title row.
  EXPECT_EQ(grid->rowCount(), 0);
  EXPECT_EQ(Items(*Child<QComboBox>(*sheet, "comboKaisaibi")),
            (Texts{"26年 06月 13日（土曜日）", "26年 06月 14日（日曜日）", "*"}));
  EXPECT_EQ(Items(*Child<QComboBox>(*sheet, "comboJo")), (Texts{"東京", "中山", "*"}));
  // Thirteen entries: races 1 to 12 followed by "*", so index 10 is race 11, index 11 race 12 and
  // index 12 "*".
  EXPECT_EQ(Child<QComboBox>(*sheet, "comboRace")->count(), 13);
  EXPECT_EQ(Child<QComboBox>(*sheet, "comboRace")->currentText().toStdString(), "1");
  auto* definitions = Child<QComboBox>(*sheet, "comboDefName");
  EXPECT_EQ(Items(*definitions), Texts{"mine"});
  EXPECT_EQ(definitions->currentIndex(), -1) << "no definition chosen yet";

  ChooseDefinition(*sheet, "mine");
  Choose(*sheet, "comboRace", 12);  // "*"
  // Cleared so that only the busy on and off of this Show click are recorded.
  host.busyChanges.clear();
  Child<QPushButton>(*sheet, "btnShow")->click();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.busyChanges, (std::vector<bool>{true, false}));
  EXPECT_TRUE(sheet->isEnabled());
  // The filters come from the lists: the first day 20260613, the first course 05 and the race "*".
  EXPECT_EQ((Texts{custom.DateFilter, custom.CourseFilter, custom.RaceFilter}),
            (Texts{"20260613", "05", "*"}));
  // Horse D runs on the other day and course, so it is filtered out; 05 stays raw because it is
  // unconverted, and 01 keeps its leading zero.
  const std::vector<Texts> rows = {{"競馬場", "馬番", "名前, 馬"},
                                   {"05", "01", "Horse A"},
                                   {"05", "02", "Horse B"},
                                   {"05", "03", "Horse C"}};
  EXPECT_EQ(GridRows(*grid), rows);

  // The whole result and a range by Ctrl+C, tab-separated.
  Child<QPushButton>(*sheet, "btnSelectAll")->click();
  // Copy after select-all puts the title row and every data row on the clipboard, with cells
  // separated by tabs and each row ending in a newline.
  Child<QPushButton>(*sheet, "btnCopy")->click();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "競馬場\t馬番\t名前, 馬\n05\t01\tHorse A\n05\t02\tHorse B\n05\t03\tHorse C\n");
  grid->clearSelection();
  // Rows 1 to 2 and columns 1 to 2, so the title row and the first column are left out of the
  // copy.
  grid->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  // The key event goes straight to the grid, so the copy does not depend on which widget has
  // focus.
  QApplication::sendEvent(grid, &copy);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "01\tHorse A\n02\tHorse B\n");

  // CSV in code page 932 from the output folder; the workbook with the same cells.
  std::string folder;
  AnswerFileDialog(output.file("denma.csv"), &folder);
  Child<QPushButton>(*sheet, "btnCsv")->click();
  // The dialog's proposal is the folder itself, with no file name.
  EXPECT_EQ(folder, output.path());
  EXPECT_EQ(ReadAll(output.file("denma.csv")),
            Sjis("競馬場,馬番,\"名前, 馬\"\r\n05,01,Horse A\r\n05,02,Horse B\r\n05,03,Horse C\r\n"));
  // The name has no extension, and the workbook is read back from denma.xlsx.
  AnswerFileDialog(output.file("denma"));
  Child<QPushButton>(*sheet, "btnExcel")->click();
  std::map<std::string, XlsxCell> cells = XlsxCells(output.file("denma.xlsx"));
  // Twelve cells, four rows by three columns; the title cells carry style 1 and the data cells
  // style 0.
  EXPECT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells["C1"].text, "名前, 馬");
  EXPECT_EQ(cells["C1"].style, 1);
  EXPECT_EQ(cells["B2"].text, "01");
  EXPECT_EQ(cells["C4"].text, "Horse C");
  EXPECT_EQ(cells["C4"].style, 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DspSheetTest, TheMenuOpensOnCellsAndATitleRowAloneIsStillWritten) {
  MakeDefinitionInEditor();
  auto sheet = OpenSheet();
  sheet->show();
  auto* grid = Child<QTableWidget>(*sheet, "gridSheet");
  auto* menu = Child<QMenu>(*sheet, "popupSheet");
  ChooseDefinition(*sheet, "mine");
  // Race 11 has one runner, Horse C, so the grid shows the title row and one data row.
  Choose(*sheet, "comboRace", 10);  // race 11
  Child<QPushButton>(*sheet, "btnShow")->click();
  ASSERT_EQ(grid->rowCount(), 2);

  // The signal is emitted directly at the centre of a data cell, standing in for a right-click
  // there.
  emit grid->customContextMenuRequested(grid->visualItemRect(grid->item(1, 2)).center());
  EXPECT_TRUE(menu->isVisible());
  Texts actions;
  for (QAction* action : menu->actions()) actions.push_back(action->text().toStdString());
  EXPECT_EQ(actions, (Texts{"コピー(&C)", "すべて選択(&A)"}));
  menu->hide();
  // This point lies near the bottom of the viewport, below the two rows.
  emit grid->customContextMenuRequested(QPoint(5, grid->viewport()->height() - 2));
  EXPECT_FALSE(menu->isVisible()) << "below the last row there is no cell";

  // Race 12 has no runners: Show reports that with an Info message and leaves the title row alone.
  Choose(*sheet, "comboRace", 11);  // race 12: no runners
  Child<QPushButton>(*sheet, "btnShow")->click();
  ExpectMessages(host, {{HostMessage::Info, "抽出されたデータはありません"}});
  ASSERT_EQ(grid->rowCount(), 1);
  AnswerFileDialog(output.file("titles.csv"));
  Child<QPushButton>(*sheet, "btnCsv")->click();
  EXPECT_EQ(ReadAll(output.file("titles.csv")), Sjis("競馬場,馬番,\"名前, 馬\"\r\n"));
}

TEST_F(DspSheetTest, WithoutAResultOrADefinitionTheButtonsWarn) {
  MakeDefinitionInEditor();
  auto sheet = OpenSheet();
  // The sheet is never shown and no definition is chosen; the four warnings come in click order,
  // and CSV and Excel give the same one.
  for (const char* button : {"btnShow", "btnSelectAll", "btnCsv", "btnExcel"}) {
    Child<QPushButton>(*sheet, button)->click();
  }
  ExpectMessages(host, {{HostMessage::Warn, "出力定義ファイル名が指定されていません"},
                        {HostMessage::Warn, "選択すべきデータがありません"},
                        {HostMessage::Warn, "データ行がありません"},
                        {HostMessage::Warn, "データ行がありません"}});

  // A definition that has gone since the list was filled: its warning, the grid unchanged.
  ChooseDefinition(*sheet, "mine");
  // The file is removed after the list was filled, so the name can still be chosen.
  std::filesystem::remove(config.UserDefDir + "/mine.dat");
  host.messages.clear();
  Child<QPushButton>(*sheet, "btnShow")->click();
  ExpectMessages(host, {{HostMessage::Warn, "指定された定義ファイルが存在しません"}});
  EXPECT_EQ(Child<QTableWidget>(*sheet, "gridSheet")->rowCount(), 0);
  EXPECT_TRUE(sheet->isEnabled());
}

TEST_F(DspSheetTest, MasterTypesDisableTheFiltersButTheQueryReadsThem) {
  // Creates a definition named "horses" from the UM template in the user folder.
  ASSERT_EQ(NewCustomDefinition(host, types, custom, config.TemplateDir, config.UserDefDir,
                                "horses", "UM"),
            kResultOk);
  MakeDefinitionInEditor();
  auto sheet = OpenSheet();
  const char* filters[] = {"lblKaisaibi", "comboKaisaibi", "lblJo", "comboJo", "lblRace",
                           "comboRace"};
  ChooseDefinition(*sheet, "horses");
  for (const char* name : filters) EXPECT_FALSE(Child<QWidget>(*sheet, name)->isEnabled()) << name;
  Child<QPushButton>(*sheet, "btnShow")->click();
  // Even with the lists disabled, the query takes their initial entries: the first day, the first
  // course and race 01.
  EXPECT_EQ((Texts{custom.DateFilter, custom.CourseFilter, custom.RaceFilter}),
            (Texts{"20260613", "05", "01"}));
  ChooseDefinition(*sheet, "mine");
  // Switching back to the SE-based definition enables all six widgets again.
  for (const char* name : filters) EXPECT_TRUE(Child<QWidget>(*sheet, name)->isEnabled()) << name;
}

TEST_F(DspSheetTest, WithoutRaceDaysEveryListStaysEmpty) {
  MakeDefinitionInEditor();
  // The schedule is removed before the sheet opens, so every list is empty, the definition list
  // included, even though mine.dat exists.
  std::filesystem::remove(config.AppDir + "/" + kScheduleFileName);
  auto sheet = OpenSheet();
  for (const char* name : {"comboKaisaibi", "comboJo", "comboRace", "comboDefName"}) {
    EXPECT_EQ(Child<QComboBox>(*sheet, name)->count(), 0) << name;
  }
}

TEST_F(DspSheetTest, TheWindowsPlaceAndSizeAreKeptInTheSettings) {
  config.FormSheetTop = 40;
  config.FormSheetLeft = 0;  // 0: not applied
  config.FormSheetWidth = 900;
  // A height of 0 leaves the sheet at its own default height of 600.
  config.FormSheetHeight = 0;
  auto sheet = OpenSheet();
  // Only the top and the width are applied here, so x is not checked.
  EXPECT_EQ(sheet->y(), 40);
  EXPECT_EQ(sheet->width(), 900);
  EXPECT_EQ(sheet->height(), 600);
  sheet->show();
  sheet->setGeometry(30, 50, 700, 500);
  // The position is read after setGeometry, and it is what the settings must hold as left and top.
  const QPoint place = sheet->pos();
  // Closing writes the place and size both into config and into the settings file, and a fresh
  // TConfig reads the file back.
  sheet->reject();

  RecordingHost readerHost;
  // A separate host keeps the load's messages apart from the fixture's host.
  TConfig saved(readerHost, config.AppDir);
  ASSERT_TRUE(saved.LoadSettings());
  for (const TConfig* c : {&config, &saved}) {
    EXPECT_EQ((std::vector<int>{c->FormSheetLeft, c->FormSheetTop, c->FormSheetWidth,
                                c->FormSheetHeight}),
              (std::vector<int>{place.x(), place.y(), 700, 500}));
    EXPECT_FALSE(c->FormSheetMax);
  }

  // Maximised: the state is kept, the normal bounds are left as they were.
  config.FormSheetMax = true;
  auto maximised = OpenSheet();
  // The maximised state is applied when the sheet is built, before it is shown.
  EXPECT_TRUE(maximised->windowState() & Qt::WindowMaximized);
  maximised->show();
  maximised->reject();
  EXPECT_TRUE(config.FormSheetMax);
  // The width is still 700 from the earlier close, so closing while maximised does not overwrite
  // the normal bounds.
  EXPECT_EQ(config.FormSheetWidth, 700);
}

}  // namespace
