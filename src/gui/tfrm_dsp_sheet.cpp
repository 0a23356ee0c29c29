/*
 * Runs the display sheet: filter lists from the schedule, a definition list from the UserDef
 * folder, a read-only grid showing the last CustomTable, and clipboard, CSV and Excel outputs.
 * Choosing a definition loads it into the shared TCustom model and enables only the filters its
 * data type uses. "表示" checks the choices, maps list positions to filter values through
 * SheetFilterValue and calls ShowCustomData with table_, which ShowTable then draws. The exports
 * write table_, not the grid's texts, and closing stores the window geometry.
 */
#include "gui/tfrm_dsp_sheet.h"

#include "config/tconfig.h"
#include "custom/custom_csv.h"
#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "custom/custom_xlsx.h"
#include "gui/dialog_buttons.h"
#include "gui/file_dialogs.h"
#include "gui/qt_text.h"
#include "util/cp932.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Index into config_.OutDir of the folder both save dialogs open in.
constexpr int kCustomOutDirSlot = 20;

void Fill(QComboBox* combo, const std::vector<std::string>& items) {
  for (const std::string& item : items) combo->addItem(Q(item));
}

// The window back as it was, whatever interrupted the display run.
class ShowingGuard {
 public:
  // Disables the window and marks the host busy for the guard's lifetime; the destructor undoes
  // both, so an exception leaving the display run still re-enables the window.
  ShowingGuard(QWidget& window, Host& host) : window_(window), host_(host) {
    window_.setEnabled(false);
    host_.setBusy(true);
  }
  ~ShowingGuard() {
    window_.setEnabled(true);
    host_.setBusy(false);
  }
  // Not copyable, so the restore happens exactly once.
  ShowingGuard(const ShowingGuard&) = delete;
  ShowingGuard& operator=(const ShowingGuard&) = delete;

 private:
  QWidget& window_;
  Host& host_;
};

}  // namespace

TfrmDspSheet::TfrmDspSheet(TConfig& config, TCustom& custom, const TCustomDataType& types,
                           TdtmdlMain& db, const TSchedule& schedule, Host& host, QWidget* parent)
    : QDialog(parent),
      config_(config),
      custom_(custom),
      types_(types),
      db_(db),
      host_(host),
      lists_(SheetFilterListsOf(schedule)) {
  // BuildForm creates the widgets that FillLists fills and PlaceWindow sizes, so this order is
  // required.
  BuildForm();
  FillLists();
  PlaceWindow();
}

void TfrmDspSheet::BuildForm() {
  setWindowTitle("Ostravel カスタムデータ");
  setObjectName("frmDspSheet");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  auto* layout = new QVBoxLayout(this);

  auto* filters = new QGridLayout;
  // Places a caption in row 0 and its combo box in row 1 of the given column, setting both members
  // through the reference parameters.
  auto addList = [this, filters](int column, const char* caption, const char* labelName,
                                 const char* listName, int width, QLabel*& label,
                                 QComboBox*& list) {
    label = new QLabel(caption, this);
    label->setObjectName(labelName);
    list = new QComboBox(this);
    list->setObjectName(listName);
    list->setMinimumWidth(width);
    filters->addWidget(label, 0, column);
    filters->addWidget(list, 1, column);
  };
  addList(0, "開催日", "lblKaisaibi", "comboKaisaibi", 180, lblKaisaibi, comboKaisaibi);
  addList(1, "競馬場", "lblJo", "comboJo", 80, lblJo, comboJo);
  addList(2, "レース", "lblRace", "comboRace", 60, lblRace, comboRace);
  QLabel* defLabel = nullptr;
  // The definition caption is not kept as a member because it is never enabled or disabled.
  addList(3, "定義ファイル名", "lblDefName", "comboDefName", 220, defLabel, comboDefName);
  btnShow = NewButton("表示", "btnShow", this);
  filters->addWidget(btnShow, 1, 4);
  // Stretching the empty column after the button keeps the filters packed to the left.
  filters->setColumnStretch(5, 1);
  layout->addLayout(filters);

  gridSheet = new QTableWidget(0, 0, this);
  gridSheet->setObjectName("gridSheet");
  gridSheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One contiguous selection, which btnCopyClick reads as the first selected range.
  gridSheet->setSelectionMode(QAbstractItemView::ContiguousSelection);
  gridSheet->setSelectionBehavior(QAbstractItemView::SelectItems);
  gridSheet->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  gridSheet->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  gridSheet->verticalHeader()->setDefaultSectionSize(20);
  gridSheet->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(gridSheet, 1);

  auto* buttons = new QHBoxLayout;
  btnSelectAll = NewButton("すべて選択", "btnSelectAll", this);
  btnCopy = NewButton("クリップボードにコピー", "btnCopy", this);
  btnCsv = NewButton("CSV ファイル出力", "btnCsv", this);
  btnExcel = NewButton("Excel ファイル出力", "btnExcel", this);
  for (QPushButton* button : {btnSelectAll, btnCopy, btnCsv, btnExcel}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  layout->addLayout(buttons);

  popupSheet = new QMenu(this);
  popupSheet->setObjectName("popupSheet");
  QAction* copy = popupSheet->addAction("コピー(&C)");
  copy->setObjectName("acCopy");
  QAction* selectAll = popupSheet->addAction("すべて選択(&A)");
  selectAll->setObjectName("acSelectAll");

  connect(btnShow, &QPushButton::clicked, this, &TfrmDspSheet::btnShowClick);
  connect(btnSelectAll, &QPushButton::clicked, this, &TfrmDspSheet::btnSelectAllClick);
  connect(btnCopy, &QPushButton::clicked, this, &TfrmDspSheet::btnCopyClick);
  connect(btnCsv, &QPushButton::clicked, this, &TfrmDspSheet::btnCsvClick);
  connect(btnExcel, &QPushButton::clicked, this, &TfrmDspSheet::btnExcelClick);
  connect(copy, &QAction::triggered, this, &TfrmDspSheet::btnCopyClick);
  connect(selectAll, &QAction::triggered, this, &TfrmDspSheet::btnSelectAllClick);
  connect(gridSheet, &QWidget::customContextMenuRequested, this,
          &TfrmDspSheet::gridSheetContextMenu);
  // Lets eventFilter take Ctrl+C before the grid handles it.
  gridSheet->installEventFilter(this);
  // Connected here, before FillLists runs, which is why FillLists blocks this combo's signals.
  connect(comboDefName, &QComboBox::currentTextChanged, this, &TfrmDspSheet::comboDefNameChange);
}

void TfrmDspSheet::FillLists() {
  // Without race days nothing is offered, the definitions included.
  if (lists_.Dates.Shown.empty()) return;
  Fill(comboKaisaibi, lists_.Dates.Shown);
  Fill(comboJo, lists_.Courses.Shown);
  Fill(comboRace, lists_.Races.Shown);
  // Index 0 selects the first entry of each filter list.
  for (QComboBox* list : {comboKaisaibi, comboJo, comboRace}) list->setCurrentIndex(0);
  // No definition is chosen until the user chooses one.
  const QSignalBlocker quiet(comboDefName);
  // Filling an empty combo makes its first item current; the blocker keeps that and the reset to
  // -1 from calling comboDefNameChange, which would load a definition.
  Fill(comboDefName, UserDefinitionNames(config_.UserDefDir));
  comboDefName->setCurrentIndex(-1);
}

void TfrmDspSheet::PlaceWindow() {
  // A stored value of 0 counts as unset: the size falls back to 800 by 600 and the position to
  // where the window already is.
  resize(config_.FormSheetWidth != 0 ? config_.FormSheetWidth : 800,
         config_.FormSheetHeight != 0 ? config_.FormSheetHeight : 600);
  move(config_.FormSheetLeft != 0 ? config_.FormSheetLeft : x(),
       config_.FormSheetTop != 0 ? config_.FormSheetTop : y());
  // Maximised after the normal geometry is set, so restoring returns to the stored size.
  if (config_.FormSheetMax) setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmDspSheet::done(int result) {
  // Geometry is stored only from a normal window, so closing maximised, minimised or full screen
  // keeps the last normal place and size; the maximised flag is stored either way.
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    config_.FormSheetTop = y();
    config_.FormSheetLeft = x();
    config_.FormSheetWidth = width();
    config_.FormSheetHeight = height();
  }
  config_.FormSheetMax = windowState() & Qt::WindowMaximized;
  // Saved on every close, whether accepted or rejected.
  config_.SaveSettings();
  QDialog::done(result);
}

void TfrmDspSheet::comboDefNameChange() {
  const std::string name = U(comboDefName->currentText());
  // Empty while no definition is chosen (index -1).
  if (name.empty()) return;
  // A failed load leaves the filters' enabled states as they were.
  if (custom_.LoadDefinition(config_.UserDefDir + "/" + name + ".dat") != kResultOk) return;
  const int index = types_.IndexOf(custom_.DataType);
  if (index < 0) return;  // the display run names the unknown type
  const CustomDataTypeEntry& type = types_.At(index);
  lblKaisaibi->setEnabled(type.DateFilter);
  comboKaisaibi->setEnabled(type.DateFilter);
  lblJo->setEnabled(type.CourseFilter);
  comboJo->setEnabled(type.CourseFilter);
  lblRace->setEnabled(type.RaceFilter);
  comboRace->setEnabled(type.RaceFilter);
}

void TfrmDspSheet::btnShowClick() {
  const std::string name = U(comboDefName->currentText());
  if (name.empty()) {
    host_.warn("出力定義ファイル名が指定されていません");
    return;
  }
  // A list is required only while enabled; a disabled list may be empty without a warning.
  const std::pair<QComboBox*, const char*> required[] = {
      {comboKaisaibi, "開催日が指定されていません"},
      {comboJo, "競馬場が指定されていません"},
      {comboRace, "レース番号が指定されていません"}};
  for (const auto& [list, warning] : required) {
    if (list->isEnabled() && list->currentText().isEmpty()) {
      host_.warn(warning);
      return;
    }
  }
  // Disabled lists are read too: the master types' queries filter by what they show.
  const std::string date = SheetFilterValue(lists_.Dates, comboKaisaibi->currentIndex());
  const std::string course = SheetFilterValue(lists_.Courses, comboJo->currentIndex());
  const std::string race = SheetFilterValue(lists_.Races, comboRace->currentIndex());
  {
    // The scope ends before setFocus, since the grid cannot take focus while the window is
    // disabled.
    ShowingGuard guard(*this, host_);
    ShowCustomData(host_, custom_, db_, config_.UserDefDir, name, date, course, race, table_);
    ShowTable();
  }
  if (gridSheet->rowCount() > 0) gridSheet->setFocus();
}

void TfrmDspSheet::SetResult(CustomTable table) {
  table_ = std::move(table);
  ShowTable();
}

void TfrmDspSheet::ShowTable() {
  // The column count is the longest row's length; for rows of 3, 5 and 4 texts it is 5, and
  // shorter rows leave trailing cells without items.
  int columns = 0;
  for (const std::vector<std::string>& row : table_.Rows) {
    columns = std::max(columns, static_cast<int>(row.size()));
  }
  // clear drops the previous result's items before the new sizes are set.
  gridSheet->clear();
  gridSheet->setRowCount(static_cast<int>(table_.Rows.size()));
  gridSheet->setColumnCount(columns);
  for (int r = 0; r < gridSheet->rowCount(); ++r) {
    const std::vector<std::string>& row = table_.Rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      // The texts are CP932 and are converted to UTF-8 for display; the lossy conversion keeps
      // undecodable bytes from stopping the fill.
      auto* item = new QTableWidgetItem(Q(Utf8FromCp932Lossy(row[static_cast<std::size_t>(c)])));
      // Only the first row is bold, and only when the table has a title row.
      if (r == 0 && table_.HasTitleRow) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      gridSheet->setItem(r, c, item);
    }
  }
  gridSheet->resizeColumnsToContents();
}

bool TfrmDspSheet::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+C copies the selection, not only the current cell as the grid itself would.
  if (watched == gridSheet && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    btnCopyClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmDspSheet::gridSheetContextMenu(const QPoint& position) {
  // The menu opens only over a cell, not over empty grid space.
  if (!gridSheet->indexAt(position).isValid()) return;
  popupSheet->popup(gridSheet->viewport()->mapToGlobal(position));
}

void TfrmDspSheet::btnSelectAllClick() {
  if (gridSheet->rowCount() < 1 || gridSheet->columnCount() < 1) {
    host_.warn("選択すべきデータがありません");
    return;
  }
  gridSheet->selectAll();
}

void TfrmDspSheet::btnCopyClick() {
  const QList<QTableWidgetSelectionRange> ranges = gridSheet->selectedRanges();
  // With nothing selected the clipboard is left unchanged.
  if (ranges.isEmpty()) return;
  const QTableWidgetSelectionRange& range = ranges.front();
  std::vector<std::vector<std::string>> cells;
  for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
    auto& row = cells.emplace_back();
    for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) {
      QTableWidgetItem* item = gridSheet->item(r, c);
      // Cells without an item give an empty text so the columns stay aligned.
      row.push_back(item == nullptr ? std::string() : U(item->text()));
    }
  }
  // Tab between cells and a newline between rows, a layout spreadsheets paste as cells.
  QApplication::clipboard()->setText(Q(DelimitedText(cells, '\t', "\n")));
}

// Checks table_, which the exports write, rather than the grid.
bool TfrmDspSheet::HasDataRows() {
  if (!table_.Rows.empty()) return true;
  host_.warn("データ行がありません");
  return false;
}

void TfrmDspSheet::btnCsvClick() {
  if (!HasDataRows()) return;
  const QString path =
      ChooseFileToSave(this, Q(config_.OutDir[kCustomOutDirSlot]), "", "csv",
                       "コンマ区切りテキスト(*.csv)");
  // An empty path means the save dialog was cancelled.
  if (!path.isEmpty()) ExportCustomCsv(host_, U(path), table_);
}

void TfrmDspSheet::btnExcelClick() {
  if (!HasDataRows()) return;
  const QString path = ChooseFileToSave(this, Q(config_.OutDir[kCustomOutDirSlot]), "", "xlsx",
                                        "Excelブック(*.xlsx)");
  if (!path.isEmpty()) ExportCustomXlsx(host_, U(path), table_);
}
