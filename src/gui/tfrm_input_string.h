#pragma once
// A modal dialog that asks for one line of text, without border icons, centred on its owner.

#include <QDialog>

class QLineEdit;

class TfrmInputString : public QDialog {
  Q_OBJECT

 public:
  TfrmInputString(const QString& caption, const QString& label, const QString& text,
                  QWidget* parent = nullptr);

  QString Text() const;

 private:
  QLineEdit* edtString = nullptr;
};
