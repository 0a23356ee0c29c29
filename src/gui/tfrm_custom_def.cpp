/*
 * Edits a custom-data definition in a dialog whose grid has one row per field. The grid has eight
 * visible columns and hidden columns that hold the field's raw values. Loading from a template or
 * a file goes through the shared definition object into ShowLoadedDefinition, which fills the
 * grid. Edits change cells and set the modified mark, and saving copies the grid back through
 * CopyGridIntoDefinition before writing. The filling_ flag tells gridDefItemChanged that a change
 * came from code rather than the user, so it must be on around every programmatic cell write.
 * KeepChanges guards New, Open and closing, so unsaved edits are asked about first.
 */
#include "gui/tfrm_custom_def.h"

#include "config/folder_helpers.h"
#include "config/tconfig.h"
#include "custom/code_form_choices.h"
#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "gui/dialog_buttons.h"
#include "gui/file_dialogs.h"
#include "gui/qt_text.h"
#include "gui/tfrm_custom_field_add.h"
#include "gui/tfrm_template_select.h"
#include "util/code_converters.h"
#include "util/cp932.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Column = TfrmCustomDef::Column;

// The first eight columns are visible with these widths and titles. Every column from
// kShownColumns on is hidden and only carries values.
constexpr int kShownColumns = 8;
constexpr int kColumnWidths[kShownColumns] = {16, 30, 96, 40, 200, 200, 56, 64};
const char* const kColumnTitles[kShownColumns] = {
    "", "出力", "元データ", "No.", "項目名（初期値）", "ユーザ設定列タイトル", "トリミング",
    "コード変換"};
constexpr const char* kRowIndicator = "▶";
constexpr const char* kDefinitionFilter = "定義ファイル (*.dat)";
constexpr const char* kUnsetName = "（未設定）";

// The columns of an entry's twelve values, in the order of a definition file's line.
constexpr Column kValueColumns[] = {
    Column::kColOutputFlag, Column::kColRecordType, Column::kColItemNo,
    Column::kColItemName,   Column::kColTitle,      Column::kColStart,
    Column::kColLength,     Column::kColFieldType,  Column::kColTrimValue,
    Column::kColCodeForm,   Column::kColReserved1,  Column::kColReserved2};

// Centres the indicator, the two check-box columns, the item number and the conversion text;
// FillRow left-aligns every other column.
bool Centred(int column) {
  return column == Column::kColIndicator || column == Column::kColOutput ||
         column == Column::kColItemNo || column == Column::kColTrim ||
         column == Column::kColConversion;
}

// The chosen file's name without folder and extension.
std::string NameOf(const std::string& path) {
  return FileNameNoExt(fs::path(path).filename().string());
}

// An empty second path means the editor has no file yet, so any existing target counts as a
// different file. Because the error-code overload is used, a failure inside equivalent, such as a
// missing path, yields false instead of throwing.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return !b.empty() && fs::equivalent(a, b, error);
}

}  // namespace

// BuildForm must run first, because ShowConversion and RecountOutput read the grid and the count
// edit it creates. With no rows the count starts at 0.
TfrmCustomDef::TfrmCustomDef(TConfig& config, TCustom& custom, const TCustomDataType& types,
                             Host& host, QWidget* parent)
    : QDialog(parent), config_(config), custom_(custom), types_(types), host_(host) {
  BuildForm();
  ShowConversion();
  RecountOutput();
}

void TfrmCustomDef::BuildForm() {
  setWindowTitle("カスタム・データ定義の編集");
  setObjectName("frmCustomDef");
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* layout = new QVBoxLayout(this);

  auto* files = new QHBoxLayout;
  btnNew = NewButton("新規作成", "btnNew", this);
  btnOpen = NewButton("開く", "btnOpen", this);
  btnSave = NewButton("保存", "btnSave", this);
  files->addWidget(btnNew);
  files->addWidget(btnOpen);
  files->addWidget(btnSave);
  files->addStretch();
  layout->addLayout(files);

  auto* head = new QHBoxLayout;
  auto* names = new QVBoxLayout;
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(new QLabel("データタイプ：", this));
  edtDataType = new QLineEdit(this);
  edtDataType->setObjectName("edtDataType");
  edtDataType->setReadOnly(true);
  typeRow->addWidget(edtDataType, 1);
  btnNotes = NewButton("説明", "btnNotes", this);
  typeRow->addWidget(btnNotes);
  names->addLayout(typeRow);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("定義ファイル名：", this));
  edtDefName = new QLineEdit(this);
  edtDefName->setObjectName("edtDefName");
  nameRow->addWidget(edtDefName, 1);
  names->addLayout(nameRow);
  head->addLayout(names, 1);
  auto* options = new QGroupBox("出力オプション", this);
  auto* optionsLayout = new QVBoxLayout(options);
  checkTitleOut = new QCheckBox("列タイトルを出力する", options);
  checkTitleOut->setObjectName("checkTitleOut");
  optionsLayout->addWidget(checkTitleOut);
  head->addWidget(options);
  layout->addLayout(head);

  layout->addWidget(BuildGrid(), 1);
  layout->addWidget(BuildBottom());

  connect(btnNew, &QPushButton::clicked, this, &TfrmCustomDef::btnNewClick);
  connect(btnOpen, &QPushButton::clicked, this, &TfrmCustomDef::btnOpenClick);
  connect(btnSave, &QPushButton::clicked, this, &TfrmCustomDef::btnSaveClick);
  connect(btnNotes, &QPushButton::clicked, this, &TfrmCustomDef::btnNotesClick);
  // The title flag is part of the definition: changing it is a change to save.
  connect(checkTitleOut, &QCheckBox::clicked, this, [this] { SetModified(); });
  resize(780, 600);
}

QWidget* TfrmCustomDef::BuildGrid() {
  // All kColumns columns are created, though only the first kShownColumns are shown; the rest hold
  // a field's raw values for saving.
  gridDef = new QTableWidget(0, kColumns, this);
  gridDef->setObjectName("gridDef");
  gridDef->verticalHeader()->hide();
  gridDef->setSelectionMode(QAbstractItemView::SingleSelection);
  gridDef->setSelectionBehavior(QAbstractItemView::SelectItems);
  // AnyKeyPressed lets typing start an edit, but FillRow flags only the title column as editable,
  // so other cells stay read-only.
  gridDef->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
  gridDef->verticalHeader()->setDefaultSectionSize(20);
  // The minimum section size is the indicator's width of 16, so that narrow column can actually be
  // set that small.
  gridDef->horizontalHeader()->setMinimumSectionSize(kColumnWidths[kColIndicator]);
  for (int c = 0; c < kColumns; ++c) {
    auto* header = new QTableWidgetItem(c < kShownColumns ? kColumnTitles[c] : "");
    header->setTextAlignment(Qt::AlignCenter);
    gridDef->setHorizontalHeaderItem(c, header);
    if (c < kShownColumns) {
      gridDef->setColumnWidth(c, kColumnWidths[c]);
    } else {
      gridDef->setColumnHidden(c, true);
    }
  }
  connect(gridDef, &QTableWidget::itemChanged, this, &TfrmCustomDef::gridDefItemChanged);
  // The lambda drops the previous column, which the handler does not use.
  connect(gridDef, &QTableWidget::currentCellChanged, this,
          [this](int row, int column, int previousRow, int) {
            gridDefCurrentChanged(row, column, previousRow);
          });
  return gridDef;
}

QWidget* TfrmCustomDef::BuildBottom() {
  auto* bottom = new QWidget(this);
  auto* layout = new QHBoxLayout(bottom);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel("出力指定項目数：", bottom));
  edtOutCount = new QLineEdit(bottom);
  edtOutCount->setObjectName("edtOutCount");
  edtOutCount->setReadOnly(true);
  edtOutCount->setAlignment(Qt::AlignRight);
  edtOutCount->setFixedWidth(48);
  layout->addWidget(edtOutCount);
  groupConvert = new QGroupBox("変換の指定", bottom);
  groupConvert->setObjectName("groupConvert");
  new QHBoxLayout(groupConvert);
  convertButtons = new QButtonGroup(groupConvert);
  connect(convertButtons, &QButtonGroup::idClicked, this, &TfrmCustomDef::groupConvertClick);
  layout->addWidget(groupConvert, 1);
  layout->addStretch();
  btnUp = NewButton("▲", "btnUp", bottom);
  btnDown = NewButton("▼", "btnDown", bottom);
  btnFieldAdd = NewButton("項目の追加", "btnFieldAdd", bottom);
  btnRowDelete = NewButton("現在行の削除", "btnRowDelete", bottom);
  for (QPushButton* button : {btnUp, btnDown}) button->setFixedWidth(32);
  for (QPushButton* button : {btnUp, btnDown, btnFieldAdd, btnRowDelete}) {
    layout->addWidget(button);
  }
  connect(btnUp, &QPushButton::clicked, this, &TfrmCustomDef::btnUpClick);
  connect(btnDown, &QPushButton::clicked, this, &TfrmCustomDef::btnDownClick);
  connect(btnFieldAdd, &QPushButton::clicked, this, &TfrmCustomDef::btnFieldAddClick);
  connect(btnRowDelete, &QPushButton::clicked, this, &TfrmCustomDef::btnRowDeleteClick);
  return bottom;
}

std::string TfrmCustomDef::CellText(int row, int column) const {
  QTableWidgetItem* item = gridDef->item(row, column);
  return item == nullptr ? std::string() : U(item->text());
}

void TfrmCustomDef::SetCellText(int row, int column, const std::string& text) {
  QTableWidgetItem* item = gridDef->item(row, column);
  if (item == nullptr) return;  // a row being inserted has no cells yet
  // The previous value of filling_ is restored rather than cleared, so a call nested inside
  // FillRow or a reload keeps the outer guard on.
  const bool filling = filling_;
  filling_ = true;
  item->setText(Q(text));
  filling_ = filling;
}

void TfrmCustomDef::FillRow(int row, const CustomField& field) {
  const bool filling = filling_;
  filling_ = true;
  // The twelve values go to kValueColumns in file order. The source and conversion columns get
  // derived texts in place of raw codes.
  std::string texts[kColumns];
  const std::vector<std::string> values = FieldValues(field);
  for (std::size_t i = 0; i < values.size(); ++i) texts[kValueColumns[i]] = values[i];
  texts[kColSource] = Utf8FromCp932Lossy(RecordSpecName(field.RecordType));
  texts[kColConversion] = CodeFormText(field.CodeForm);
  for (int c = 0; c < kColumns; ++c) {
    auto* item = new QTableWidgetItem(Q(texts[c]));
    item->setTextAlignment(Qt::AlignVCenter | (Centred(c) ? Qt::AlignHCenter : Qt::AlignLeft));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (c == kColTitle) flags |= Qt::ItemIsEditable;
    // A trim of -1 gives the trim cell no check box. Otherwise the output box is checked for
    // OutputFlag 1, and the trim box for Trim 1.
    if (c == kColOutput || (c == kColTrim && field.Trim != -1)) {
      flags |= Qt::ItemIsUserCheckable;
      const bool on = c == kColOutput ? field.OutputFlag == 1 : field.Trim == 1;
      item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    if (c == kColIndicator) item->setBackground(palette().button());
    item->setFlags(flags);
    // While filling_ is set, any itemChanged that these writes raise is ignored.
    gridDef->setItem(row, c, item);
  }
  filling_ = filling;
}

// Check boxes are mirrored into their hidden value cells: ticking output in a row writes "1" to
// its OutputFlag column and recounts. A title edit only marks the definition modified, and changes
// to any other column are ignored.
void TfrmCustomDef::gridDefItemChanged(QTableWidgetItem* item) {
  if (filling_) return;
  const int row = item->row();
  if (item->column() == kColOutput) {
    SetCellText(row, kColOutputFlag, item->checkState() == Qt::Checked ? "1" : "0");
    RecountOutput();
  } else if (item->column() == kColTrim) {
    SetCellText(row, kColTrimValue, item->checkState() == Qt::Checked ? "1" : "0");
  } else if (item->column() != kColTitle) {
    return;
  }
  SetModified();
}

void TfrmCustomDef::gridDefCurrentChanged(int row, int column, int previousRow) {
  // After a delete the previous row may no longer exist, so its indicator is cleared only while it
  // is still in range.
  if (previousRow >= 0 && previousRow < gridDef->rowCount()) {
    SetCellText(previousRow, kColIndicator, "");
  }
  if (row >= 0) SetCellText(row, kColIndicator, kRowIndicator);
  // The row indicator is no cell to work on: its row's output box is.
  if (row >= 0 && column == kColIndicator) {
    // setCurrentCell re-enters this handler on the output column, and that call shows the
    // conversion choices, so returning here avoids doing it twice.
    gridDef->setCurrentCell(row, kColOutput);
    return;
  }
  ShowConversion();
}

void TfrmCustomDef::ShowConversion() {
  // The radio buttons are rebuilt on every call, because how many there are depends on the current
  // row's field type.
  for (QAbstractButton* button : convertButtons->buttons()) {
    convertButtons->removeButton(button);
    delete button;
  }
  const int row = gridDef->currentRow();
  const std::vector<std::string>& choices =
      row < 0 ? CodeFormChoices("") : CodeFormChoices(CellText(row, kColFieldType));
  groupConvert->setVisible(!choices.empty());
  if (choices.empty()) return;
  // A code form that does not parse checks no button, since an empty optional never equals an
  // index.
  const std::optional<int> codeForm = ParseInteger(CellText(row, kColCodeForm));
  for (std::size_t i = 0; i < choices.size(); ++i) {
    auto* button = new QRadioButton(Q(choices[i]), groupConvert);
    button->setObjectName(QString("radioConvert%1").arg(i));
    // Button i is checked when the row's code form is i, and its group id is also i, so a click
    // reports the code form to store.
    button->setChecked(codeForm == static_cast<int>(i));
    convertButtons->addButton(button, static_cast<int>(i));
    groupConvert->layout()->addWidget(button);
  }
}

// Writes both the raw code form and its display text, keeping the hidden value and the shown
// conversion column in step.
void TfrmCustomDef::groupConvertClick(int choice) {
  const int row = gridDef->currentRow();
  if (row < 0) return;
  SetCellText(row, kColCodeForm, std::to_string(choice));
  SetCellText(row, kColConversion, CodeFormText(choice));
  SetModified();
}

void TfrmCustomDef::RecountOutput() {
  int count = 0;
  // Counts the hidden flag column, which gridDefItemChanged keeps in step with the output boxes.
  for (int row = 0; row < gridDef->rowCount(); ++row) count += CellText(row, kColOutputFlag) == "1";
  edtOutCount->setText(QString::number(count));
}

void TfrmCustomDef::ShowLoadedDefinition(const std::string& file, const std::string& name) {
  edtDataType->setText(Q(types_.DisplayName(custom_.DataType)));
  edtDefName->setText(Q(name));
  checkTitleOut->setChecked(custom_.TitleOut == 1);
  // filling_ stays on across the whole reload, so none of the new cells is taken as an edit.
  filling_ = true;
  gridDef->setRowCount(0);
  // Setting the count to 0 first discards every old item. Fields are numbered from 1 in the
  // definition, while rows start at 0.
  gridDef->setRowCount(custom_.FieldCount);
  for (int i = 1; i <= custom_.FieldCount; ++i) FillRow(i - 1, custom_.Field(i));
  filling_ = false;
  // As in a grid that always has a current cell, the first row is the one worked on.
  gridDef->setCurrentCell(custom_.FieldCount > 0 ? 0 : -1, kColOutput);
  // A fresh load is unmodified. dataType_ and file_ are set last, and from then on they tell Save,
  // Notes and the row buttons that a definition is open.
  modified_ = false;
  RecountOutput();
  ShowConversion();
  dataType_ = custom_.DataType;
  file_ = file;
}

// Returns true when the caller may go on: nothing is unsaved, the user declined to save, or the
// save succeeded. Cancel or a failed save returns false.
bool TfrmCustomDef::KeepChanges(bool withCancel) {
  if (!modified_) return true;
  switch (host_.ask("現在編集中のファイルを保存しますか？", withCancel)) {
    case Answer::Cancel:
      return false;
    case Answer::Yes:
      // Unsaved edits are never dropped: a save that did not happen abandons the operation.
      return SaveStep();
    case Answer::No:
      break;
  }
  modified_ = false;
  return true;
}

void TfrmCustomDef::btnNewClick() {
  if (!KeepChanges(true)) return;
  TfrmTemplateSelect select(types_, host_, this);
  // An empty name means the choice was cancelled, and the current definition stays.
  const std::string templateFile = select.Choose();
  if (!templateFile.empty()) LoadTemplate(templateFile);
}

bool TfrmCustomDef::LoadTemplate(const std::string& templateFile) {
  // A loaded template gets no file, so its first save treats any existing target as a different
  // file and asks before overwriting.
  if (custom_.LoadDefinition(config_.TemplateDir + "/" + templateFile) != kResultOk) return false;
  ShowLoadedDefinition("", kUnsetName);
  return true;
}

void TfrmCustomDef::btnOpenClick() {
  if (!KeepChanges(true)) return;
  const std::string path = U(ChooseFileToOpen(this, Q(config_.UserDefDir), kDefinitionFilter));
  if (path.empty()) return;
  // A failed load leaves the grid as it was.
  if (custom_.LoadDefinition(path) != kResultOk) return;
  ShowLoadedDefinition(path, NameOf(path));
}

void TfrmCustomDef::btnSaveClick() {
  // Only a load sets dataType_, so an empty one means nothing is being edited.
  if (dataType_.empty()) {
    host_.warn("ファイルが編集中ではありません");
    return;
  }
  SaveStep();
}

bool TfrmCustomDef::SaveStep() {
  // The count is read from the display edit that RecountOutput keeps current.
  const int outputs = edtOutCount->text().toInt();
  if (outputs == 0 && host_.ask("出力指定項目数がゼロですが、保存しますか？") != Answer::Yes) {
    return false;
  }
  // The limit check applies only with CustomFieldAlarm on; with CustomMaxField 50 and 60 outputs,
  // for example, the user must confirm.
  if (config_.CustomFieldAlarm && config_.CustomMaxField < outputs &&
      host_.ask("出力指定項目数が" + std::to_string(config_.CustomMaxField) +
                "を超えますが、保存しますか？") != Answer::Yes) {
    return false;
  }
  // Cancelling keeps the definition marked modified, so that closing still asks.
  const std::string path =
      U(ChooseFileToSave(this, Q(config_.UserDefDir), edtDefName->text() + ".dat", "dat",
                         kDefinitionFilter));
  if (path.empty()) return false;
  const std::string name = NameOf(path);
  std::error_code error;
  // Saving back to the file already open needs no overwrite question; only a different existing
  // file asks.
  if (!SameFile(path, file_) && fs::exists(path, error) &&
      host_.ask("出力定義ファイル「" + name + "」は既に存在します。\r\n上書きしてもよろしいですか？") !=
          Answer::Yes) {
    return false;
  }
  // The grid goes into the shared definition only after every question is answered, so a refusal
  // leaves it as loaded.
  if (!CopyGridIntoDefinition()) {
    host_.error("出力定義ファイル（" + name + "）の保存に失敗しました。");
    return false;
  }
  custom_.DataType = dataType_;
  // A failed write (after its message) keeps the mark and the file the editor had.
  if (custom_.SaveDefinition(path) != kResultOk) return false;
  // Only a successful write adopts the new name and file and clears the mark.
  edtDefName->setText(Q(name));
  file_ = path;
  modified_ = false;
  return true;
}

bool TfrmCustomDef::CopyGridIntoDefinition() {
  const int rows = gridDef->rowCount();
  if (rows < 1) {
    host_.warn("有効な項目定義がありません");
    return false;
  }
  // A grid with more rows than kCustomMaxFields fails without a message here, and SaveStep then
  // reports that the save failed.
  if (rows > kCustomMaxFields) return false;
  custom_.ResetDefinition(static_cast<std::uint16_t>(rows), checkTitleOut->isChecked() ? 1 : 0);
  std::vector<std::string> values(std::size(kValueColumns));
  for (int row = 0; row < rows; ++row) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = CellText(row, kValueColumns[i]);
    // A row whose values do not form a field ends the copy with false.
    std::optional<CustomField> field = FieldFromValues(values);
    if (!field) return false;
    custom_.Field(row + 1) = *field;
  }
  return true;
}

// Swaps every item of the two rows, hidden columns included, so a row's raw values move with it.
// Out-of-range moves beep: row 0 up gives -1, and the last row down gives rowCount.
void TfrmCustomDef::MoveRow(int from, int to) {
  if (from < 0 || to < 0 || to >= gridDef->rowCount()) {
    QApplication::beep();
    return;
  }
  filling_ = true;
  for (int c = 0; c < kColumns; ++c) {
    QTableWidgetItem* a = gridDef->takeItem(from, c);
    QTableWidgetItem* b = gridDef->takeItem(to, c);
    gridDef->setItem(from, c, b);
    gridDef->setItem(to, c, a);
  }
  filling_ = false;
  // The cursor follows the moved row and keeps its column, but never lands on the indicator.
  gridDef->setCurrentCell(to, std::max(gridDef->currentColumn(), int(kColOutput)));
  SetModified();
}

void TfrmCustomDef::btnUpClick() {
  const int row = gridDef->currentRow();
  MoveRow(row, row - 1);
}

void TfrmCustomDef::btnDownClick() {
  const int row = gridDef->currentRow();
  // With no current row, both values are -1, so MoveRow beeps instead of moving row 0.
  MoveRow(row, row < 0 ? -1 : row + 1);
}

// Returns -1 silently when no definition is open; with one open but no current row, it warns
// first.
int TfrmCustomDef::RowToWorkOn() {
  if (dataType_.empty()) return -1;
  const int row = gridDef->currentRow();
  if (row < 0) host_.warn("行が選択されていません");
  return row;
}

void TfrmCustomDef::btnFieldAddClick() {
  const int row = RowToWorkOn();
  if (row < 0) return;
  TfrmCustomFieldAdd add(custom_, types_, dataType_, config_.TemplateDir, host_, this);
  if (add.exec() != QDialog::Accepted) return;
  // New fields go below the current row in the order they were chosen. From row 3 with two fields,
  // they land at rows 4 and 5, and the cursor ends on row 5.
  int inserted = row;
  for (int field : add.SelectedFields()) {
    ++inserted;
    gridDef->insertRow(inserted);
    FillRow(inserted, custom_.Field(field));
  }
  gridDef->setCurrentCell(inserted, kColOutput);
  ShowConversion();
  RecountOutput();
  SetModified();
}

void TfrmCustomDef::btnRowDeleteClick() {
  const int row = RowToWorkOn();
  if (row < 0) return;
  // After the removal the current row changes, so the conversion choices and the count are
  // refreshed for the rows that remain.
  gridDef->removeRow(row);
  ShowConversion();
  RecountOutput();
  SetModified();
}

void TfrmCustomDef::btnNotesClick() {
  if (dataType_.empty()) return;
  host_.info(types_.NotesText(dataType_));
}

// Closing asks without a cancel choice, and the dialog stays open if the save it asked for fails.
void TfrmCustomDef::reject() {
  if (KeepChanges(false)) QDialog::reject();
}
