/*
 * Makes named push buttons and a dialog's OK/Cancel row; Cancel is wired to reject here, while OK
 * is returned unconnected for the dialog to wire.
 */
#include "gui/dialog_buttons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QPushButton* AddOkCancelButtons(QDialog* dialog, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton("OK", dialog);
  ok->setObjectName("btnOk");
  ok->setDefault(true);
  auto* cancel = new QPushButton("キャンセル", dialog);
  cancel->setObjectName("btnCancel");
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  // The stretch pushes both buttons to the right end of the row.
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  return ok;
}

QPushButton* NewButton(const char* text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}
