/*
 * Lets the user pick one data type from the catalogue and returns its template file name. The list
 * is filled in catalogue order, so a list row is also the catalogue index used for the notes and
 * for the file name. Moving the current row shows that type's notes, and OK or a double-click
 * accepts.
 */
#include "gui/tfrm_template_select.h"

#include "custom/custom_data_type.h"
#include "gui/dialog_buttons.h"
#include "gui/qt_text.h"
#include "util/host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTemplateSelect::TfrmTemplateSelect(const TCustomDataType& types, Host& host, QWidget* parent)
    : QDialog(parent), types_(types), host_(host) {
  setWindowTitle("テンプレートの選択");
  setObjectName("frmTemplateSelect");
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("データタイプ", this));
  listTemplate = new QListWidget(this);
  listTemplate->setObjectName("listTemplate");
  listTemplate->setMinimumWidth(200);
  for (int i = 0; i < types_.Count(); ++i) listTemplate->addItem(Q(types_.At(i).Name));
  left->addWidget(listTemplate);
  columns->addLayout(left);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("説明", this));
  memoNotes = new QPlainTextEdit(this);
  memoNotes->setObjectName("memoNotes");
  memoNotes->setReadOnly(true);
  memoNotes->setMinimumWidth(360);
  right->addWidget(memoNotes);
  columns->addLayout(right, 1);
  layout->addLayout(columns);
  QPushButton* ok = AddOkCancelButtons(this, layout);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(listTemplate, &QListWidget::currentRowChanged, this,
          &TfrmTemplateSelect::listTemplateClick);
  connect(listTemplate, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  // This runs after currentRowChanged is connected, so the first type's notes show when the dialog
  // opens.
  if (listTemplate->count() > 0) listTemplate->setCurrentRow(0);
}

void TfrmTemplateSelect::listTemplateClick() {
  const int row = listTemplate->currentRow();
  // Row -1 empties the pane; otherwise CRLF line ends in the notes are shown as single newlines.
  memoNotes->setPlainText(row < 0 ? QString()
                                  : Q(types_.NotesTextAt(row)).replace("\r\n", "\n"));
}

std::string TfrmTemplateSelect::Choose() {
  if (types_.Count() == 0) {
    host_.error("テンプレート情報が見つかりません");
    return "";
  }
  if (exec() != QDialog::Accepted) return "";
  const int row = listTemplate->currentRow();
  // A current row can exist without being selected, for example after its item is deselected; that
  // counts as no choice.
  if (row < 0 || !listTemplate->item(row)->isSelected()) {
    host_.warn("テンプレートが選択されていません");
    return "";
  }
  return types_.TemplateFileName(row);
}
