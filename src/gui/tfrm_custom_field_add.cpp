/*
 * Builds the item-adding dialog: a list of the data type's record types beside a multi-select list
 * of the chosen type's items. The item list is filled by loading that type's record definition
 * file into the shared TCustom model. Each change of record type reloads the model and refills the
 * items, so the entry numbers from SelectedFields refer to the definition loaded last. "追加"
 * accepts only when at least one item is selected.
 */
#include "gui/tfrm_custom_field_add.h"

#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "gui/dialog_buttons.h"
#include "gui/qt_text.h"
#include "util/code_converters.h"
#include "util/cp932.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

TfrmCustomFieldAdd::TfrmCustomFieldAdd(TCustom& custom, const TCustomDataType& types,
                                       const std::string& dataType,
                                       const std::string& templateDir, Host& host,
                                       QWidget* parent)
    : QDialog(parent), custom_(custom), templateDir_(templateDir), host_(host) {
  setWindowTitle("項目の追加");
  setObjectName("frmCustomFieldAdd");
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("レコード種別", this));
  listRecord = new QListWidget(this);
  listRecord->setObjectName("listRecord");
  listRecord->setMinimumWidth(200);
  left->addWidget(listRecord);
  columns->addLayout(left);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("項目（複数選択できます）", this));
  listField = new QListWidget(this);
  listField->setObjectName("listField");
  listField->setSelectionMode(QAbstractItemView::ExtendedSelection);
  listField->setMinimumSize(280, 360);
  right->addWidget(listField);
  columns->addLayout(right, 1);
  layout->addLayout(columns);

  QPushButton* add = AddOkCancelButtons(this, layout);
  add->setText("追加");
  add->setObjectName("btnAdd");
  connect(add, &QPushButton::clicked, this, &TfrmCustomFieldAdd::btnAddClick);

  // Record types are read by position until the first empty name or kCustomRecordTypes entries;
  // recordTypes_ keeps the names in list-row order so listRecordClick can index it by row.
  for (int j = 0; j < kCustomRecordTypes; ++j) {
    std::string type = types.RecordTypeAt(dataType, j);
    if (type.empty()) break;
    listRecord->addItem(Q(type + " : " + Utf8FromCp932Lossy(RecordSpecName(type))));
    recordTypes_.push_back(type);
  }
  connect(listRecord, &QListWidget::currentRowChanged, this,
          &TfrmCustomFieldAdd::listRecordClick);
  // The signal is connected before row 0 is selected, so this selection loads the first record
  // definition; with no record types the item list stays empty.
  if (listRecord->count() > 0) listRecord->setCurrentRow(0);
}

void TfrmCustomFieldAdd::listRecordClick() {
  // Cleared first so that a missing or failed definition leaves an empty list rather than the
  // previous type's items.
  listField->clear();
  const int row = listRecord->currentRow();
  if (row < 0) return;
  const std::string& type = recordTypes_[static_cast<std::size_t>(row)];
  const std::string path = templateDir_ + "/REC_" + type + ".dat";
  std::error_code error;
  // The error_code overload does not throw, so a missing file and a failed check both give the
  // message and an empty list.
  if (!std::filesystem::is_regular_file(path, error)) {
    host_.error("対応するレコード定義ファイルがありません。\r\n\r\nレコード種別 = " + type);
    return;
  }
  // A failed load shows nothing here and leaves the item list empty.
  if (custom_.LoadDefinition(path) != kResultOk) return;
  // The model's entries are 1-based, so list row r holds entry r + 1, which SelectedFields relies
  // on.
  for (int i = 1; i <= custom_.FieldCount; ++i) listField->addItem(Q(custom_.Field(i).ItemName));
}

std::vector<int> TfrmCustomFieldAdd::SelectedFields() const {
  std::vector<int> fields;
  for (int row = 0; row < listField->count(); ++row) {
    // For example, selected rows 0 and 2 give {1, 3}.
    if (listField->item(row)->isSelected()) fields.push_back(row + 1);
  }
  return fields;
}

void TfrmCustomFieldAdd::btnAddClick() {
  if (SelectedFields().empty()) {
    host_.warn("追加する項目が選択されていません");
    return;
  }
  accept();
}
