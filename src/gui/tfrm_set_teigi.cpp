/*
 * Edits one set's definition: a table with one row per data kind summarising bank_'s entry for it,
 * plus side controls for the row picked. Picking a row through gridSpecClick loads that kind's
 * entry into the target box, option buttons and record-type boxes, and records the kind in
 * dataKind_. btnKakutei writes the controls back into bank_ and redraws the row. btnToroku checks
 * the title, passes bank_ to the store with SetBank and saves; cancel rejects without calling
 * either.
 */
#include "gui/tfrm_set_teigi.h"

#include "gui/qt_text.h"
#include "jvlink/data_kind_catalogue.h"
#include "util/host.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column indexes of gridSpec; kColumns is their count, six.
enum Column { kColNo, kColCode, kColName, kColTaisho, kColOption, kColRecords, kColumns };

// The last width only matters until the last section is stretched to fill the table.
constexpr int kColumnWidths[kColumns] = {22, 48, 142, 36, 60, 180};
// Rows keep this fixed height, and the table's height is computed from it so that all rows fit
// with the scroll bars switched off.
constexpr int kRowHeight = 18;
// The record-type boxes stand in two columns of this many, so that the dialog fits on a screen
// 800 pixels high whatever the data kind shown.
constexpr int kBoxesPerColumn = 7;
// The code column's header is left blank.
const char* const kColumnTitles[kColumns] = {"No", "", "データ種別", "対象", "オプション",
                                             "レコード種別"};

// Form 1 gives the code column's text and form 2 the name column's, as ShowRow uses them.
std::string Label(int dataKind, int form) {
  std::string text;
  DataSpecLabel(dataKind, form, text);
  return text;
}

std::string OptionName(int option) {
  std::string text;
  DataKindName(option, text);
  return text;
}

// Joins the non-empty record slots with commas: slots "RA", "", "SE" give "RA,SE", and no filled
// slot gives an empty cell.
std::string RecordList(const BankSpec& bankSpec) {
  std::string list;
  for (const std::string& slot : bankSpec.RecSpec) {
    if (slot.empty()) continue;
    if (!list.empty()) list += ",";
    list += slot;
  }
  return list;
}

// "RA : レース詳細"
QString BoxCaption(const RecordSlot& slot) {
  return Q(std::string(slot.id) + " : " + std::string(slot.label));
}

// Kinds whose option the user chooses; the others have one JV-Link accepts.
bool OptionChosenByUser(int dataKind) { return dataKind == 1 || dataKind == 2 || dataKind == 9; }
// Used only for kinds the user cannot choose for: kinds 7 and 8 get option 2, and every other such
// kind gets option 1.
int ForcedOption(int dataKind) { return dataKind == 7 || dataKind == 8 ? 2 : 1; }

}  // namespace

TfrmSetTeigi::TfrmSetTeigi(TSetDef& sets, Host& host, int index, QWidget* parent)
    : QDialog(parent), sets_(sets), host_(host), index_(index), bank_(sets.GetBank(index)) {
  // The connections made in BuildForm are live from here on, so the selectRow below already
  // reaches gridSpecClick.
  BuildForm();
  edtSetNo->setText(QString::number(index + 1));
  edtSetTitle->setText(Q(bank_.SetTitle));
  for (int k = 1; k <= kSetDataKinds; ++k) ShowRow(k);
  gridSpec->selectRow(0);
  // Makes sure dataKind_ names the first kind and its entry is shown, since btnKakutei indexes
  // bank_ by dataKind_.
  gridSpecClick(1);
  edtSetTitle->setFocus();
}

void TfrmSetTeigi::BuildForm() {
  setWindowTitle("セット定義");
  setObjectName("frmSetTeigi");
  auto* layout = new QVBoxLayout(this);

  auto* banner = new QLabel("　セット定義内の、データ種別毎の取得定義を編集します", this);
  banner->setStyleSheet("background-color: #1f4e79; color: white; font-weight: bold;"
                        "padding: 4px;");
  layout->addWidget(banner);

  auto* head = new QHBoxLayout;
  edtSetNo = new QLineEdit(this);
  edtSetNo->setObjectName("edtSetNo");
  edtSetNo->setReadOnly(true);
  edtSetNo->setFocusPolicy(Qt::NoFocus);
  edtSetNo->setMaximumWidth(40);
  edtSetTitle = new QLineEdit(this);
  edtSetTitle->setObjectName("edtSetTitle");
  head->addWidget(new QLabel("セットNo.", this));
  head->addWidget(edtSetNo);
  head->addWidget(new QLabel("セット名", this));
  head->addWidget(edtSetTitle, 1);
  layout->addLayout(head);

  auto* details = new QGroupBox("取得データ詳細", this);
  auto* detailsLayout = new QVBoxLayout(details);
  gridSpec = new QTableWidget(kSetDataKinds, kColumns, details);
  gridSpec->setObjectName("gridSpec");
  gridSpec->verticalHeader()->hide();
  gridSpec->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridSpec->setSelectionMode(QAbstractItemView::SingleSelection);
  gridSpec->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridSpec->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gridSpec->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int c = 0; c < kColumns; ++c) {
    gridSpec->setHorizontalHeaderItem(c, new QTableWidgetItem(kColumnTitles[c]));
    gridSpec->setColumnWidth(c, kColumnWidths[c]);
  }
  gridSpec->verticalHeader()->setMinimumSectionSize(kRowHeight);
  gridSpec->verticalHeader()->setDefaultSectionSize(kRowHeight);
  gridSpec->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // For instance, a 20-pixel header, 10 rows of 18 and a 1-pixel frame give 20 + 180 + 2 = 202
  // pixels.
  gridSpec->setFixedHeight(gridSpec->horizontalHeader()->sizeHint().height() +
                           kRowHeight * kSetDataKinds + 2 * gridSpec->frameWidth());
  gridSpec->setMinimumWidth(495);
  gridSpec->horizontalHeader()->setStretchLastSection(true);
  connect(gridSpec, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int previousRow, int) {
            // row is -1 when the current cell is cleared, and a move within the same row keeps the
            // same kind, so both cases are skipped.
            if (row >= 0 && row != previousRow) gridSpecClick(row + 1);
          });
  // A click on the row already shown shows its entry afresh, dropping unconfirmed changes.
  connect(gridSpec, &QTableWidget::cellClicked, this,
          [this](int row, int) { gridSpecClick(row + 1); });
  detailsLayout->addWidget(gridSpec);

  auto* panel = new QHBoxLayout;
  auto* records = new QGroupBox("取得対象レコード種別", details);
  auto* recordsLayout = new QGridLayout(records);
  recordsLayout->setVerticalSpacing(0);
  // Each box is as wide as the longest caption of any data kind and keeps its place when hidden,
  // so that choosing another row never moves or resizes anything.
  QSize captionSize;
  for (int k = 1; k <= kSetDataKinds; ++k) {
    for (const RecordSlot& slot : RecordSlotsOf(k)) {
      // A throwaway check box measures every caption of every kind, and the largest size becomes
      // each box's minimum.
      captionSize = captionSize.expandedTo(QCheckBox(BoxCaption(slot)).sizeHint());
    }
  }
  for (int i = 0; i < kRecordSlots; ++i) {
    checkRecSpec[i] = new QCheckBox(records);
    checkRecSpec[i]->setObjectName(QString("checkRecSpec%1").arg(i + 1, 2, 10, QChar('0')));
    checkRecSpec[i]->setMinimumSize(captionSize);
    QSizePolicy policy = checkRecSpec[i]->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    checkRecSpec[i]->setSizePolicy(policy);
    // Boxes fill down the columns: box i goes to row i % 7 and column i / 7, so the ninth box (i =
    // 8) sits in row 1 of the second column.
    recordsLayout->addWidget(checkRecSpec[i], i % kBoxesPerColumn, i / kBoxesPerColumn);
  }
  panel->addWidget(records);

  auto* side = new QVBoxLayout;
  checkTaisho = new QCheckBox("このデータ種別を取得対象とする", details);
  checkTaisho->setObjectName("checkTaisho");
  radioOption = new QGroupBox("オプション", details);
  radioOption->setObjectName("radioOption");
  optionButtons = new QButtonGroup(radioOption);
  auto* optionLayout = new QVBoxLayout(radioOption);
  const char* optionItems[] = {"1： 通常", "2： 今週"};
  for (int i = 0; i < 2; ++i) {
    auto* item = new QRadioButton(optionItems[i], radioOption);
    // A button's id is its option minus one: id 0 stands for option 1 and id 1 for option 2.
    optionButtons->addButton(item, i);
    optionLayout->addWidget(item);
  }
  btnKakutei = new QPushButton("この内容で確定", details);
  btnKakutei->setObjectName("btnKakutei");
  connect(btnKakutei, &QPushButton::clicked, this, &TfrmSetTeigi::btnKakuteiClick);
  side->addWidget(checkTaisho);
  side->addWidget(radioOption);
  side->addStretch();
  side->addWidget(btnKakutei);
  panel->addLayout(side);
  detailsLayout->addLayout(panel);
  layout->addWidget(details);

  // The dialog's size follows the layout's size hint and cannot be changed by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* buttons = new QHBoxLayout;
  btnToroku = new QPushButton("セット登録", this);
  btnToroku->setObjectName("btnToroku");
  btnCancel = new QPushButton("キャンセル", this);
  btnCancel->setObjectName("btnCancel");
  connect(btnToroku, &QPushButton::clicked, this, &TfrmSetTeigi::btnTorokuClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmSetTeigi::btnCancelClick);
  buttons->addStretch();
  buttons->addWidget(btnToroku);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
}

void TfrmSetTeigi::ShowRow(int dataKind) {
  const BankSpec& bankSpec = bank_.Specs[static_cast<std::size_t>(dataKind - 1)];
  // The target mark, option and record list come from bank_; the two labels depend on the data
  // kind alone.
  const std::string texts[kColumns] = {std::to_string(dataKind), Label(dataKind, 1),
                                       Label(dataKind, 2), bankSpec.Taisho ? "○" : "",
                                       OptionName(bankSpec.Option), RecordList(bankSpec)};
  for (int c = 0; c < kColumns; ++c) {
    auto* item = new QTableWidgetItem(Q(texts[c]));
    bool left = c == kColName || c == kColRecords;
    item->setTextAlignment(Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignHCenter));
    // The record list of a kind with many types is wider than its column.
    if (c == kColRecords) item->setToolTip(item->text());
    // Each redraw puts new items into the row; the table owns them and deletes the items they
    // replace.
    gridSpec->setItem(dataKind - 1, c, item);
  }
}

void TfrmSetTeigi::gridSpecClick(int dataKind) {
  // Out-of-range kinds do nothing, which keeps dataKind_ usable as an index in btnKakuteiClick.
  if (dataKind < 1 || dataKind > kSetDataKinds) return;
  dataKind_ = dataKind;
  // A call made by code selects the row too. The signal this raises comes back here with the row
  // already current, so it goes no further.
  if (gridSpec->currentRow() != dataKind - 1) gridSpec->selectRow(dataKind - 1);
  const BankSpec& bankSpec = bank_.Specs[static_cast<std::size_t>(dataKind - 1)];
  checkTaisho->setChecked(bankSpec.Taisho);
  ApplyOptionRule(dataKind, bankSpec.Option);

  const std::vector<RecordSlot>& recordSlots = RecordSlotsOf(dataKind);
  for (std::size_t i = 0; i < checkRecSpec.size(); ++i) {
    bool used = i < recordSlots.size();
    checkRecSpec[i]->setVisible(used);
    checkRecSpec[i]->setText(used ? BoxCaption(recordSlots[i]) : QString());
    // Every box's check comes from RecSpec, hidden boxes included.
    checkRecSpec[i]->setChecked(!bankSpec.RecSpec[i].empty());
  }
}

void TfrmSetTeigi::ApplyOptionRule(int dataKind, int storedOption) {
  bool chosen = OptionChosenByUser(dataKind);
  // Kind 7 stored with option 1 shows option 2 checked, with the group disabled.
  int option = chosen ? storedOption : ForcedOption(dataKind);
  radioOption->setEnabled(chosen);
  if (QAbstractButton* item = optionButtons->button(option - 1)) {
    item->setChecked(true);
  } else {
    // An option the dialog does not offer, read from the file: no item stands for it.
    optionButtons->setExclusive(false);
    // An exclusive group will not let its checked button be cleared, so exclusivity is switched
    // off around the clearing.
    for (QAbstractButton* button : optionButtons->buttons()) button->setChecked(false);
    optionButtons->setExclusive(true);
  }
}

void TfrmSetTeigi::btnKakuteiClick() {
  bool anyRecord = false;
  for (QCheckBox* box : checkRecSpec) anyRecord = anyRecord || box->isChecked();
  // A kind marked as a target needs at least one record type; an unmarked kind may have none.
  if (checkTaisho->isChecked() && !anyRecord) {
    host_.warn("取得対象となるレコード種別が1つも選択されていません");
    return;
  }
  BankSpec& bankSpec = bank_.Specs[static_cast<std::size_t>(dataKind_ - 1)];
  bankSpec.Taisho = checkTaisho->isChecked();
  // With no button checked, as for an option the dialog does not offer, the stored option is kept.
  // For a forced kind the disabled group still holds the forced option, and that option is written
  // here.
  if (optionButtons->checkedId() >= 0) {
    bankSpec.Option = static_cast<std::uint8_t>(optionButtons->checkedId() + 1);
  }
  const std::vector<RecordSlot>& recordSlots = RecordSlotsOf(dataKind_);
  for (std::size_t i = 0; i < checkRecSpec.size(); ++i) {
    // Slots beyond this kind's record types are always cleared; kept slots store the slot's id.
    bool kept = i < recordSlots.size() && checkRecSpec[i]->isChecked();
    bankSpec.RecSpec[i] = kept ? std::string(recordSlots[i].id) : std::string();
  }
  ShowRow(dataKind_);
}

void TfrmSetTeigi::btnTorokuClick() {
  std::string title = U(edtSetTitle->text());
  // A title the file cannot hold would make every later save of the store fail.
  if (!sets_.TitleSavable(index_, title)) {
    host_.warn("セット名に使用できない文字が含まれています");
    edtSetTitle->setFocus();
    return;
  }
  // bank_ reaches the store only here, after the title check.
  bank_.SetTitle = title;
  sets_.SetBank(index_, bank_);
  sets_.Save();
  accept();
}

void TfrmSetTeigi::btnCancelClick() { reject(); }
