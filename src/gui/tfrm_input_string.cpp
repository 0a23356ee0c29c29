/*
 * Asks for a single line of text in a modal dialog: a label, a line edit pre-filled with the given
 * text, and OK and cancel buttons. The caller reads Text() after exec has returned Accepted.
 */
#include "gui/tfrm_input_string.h"

#include "gui/dialog_buttons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInputString::TfrmInputString(const QString& caption, const QString& label,
                                 const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmInputString");
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(label, this);
  prompt->setObjectName("lblString");
  layout->addWidget(prompt);
  edtString = new QLineEdit(text, this);
  edtString->setObjectName("edtString");
  edtString->setMinimumWidth(320);
  layout->addWidget(edtString);
  QPushButton* ok = AddOkCancelButtons(this, layout);
  // OK closes the dialog with Accepted; TfrmMain reads Text() only in that case.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString TfrmInputString::Text() const { return edtString->text(); }
