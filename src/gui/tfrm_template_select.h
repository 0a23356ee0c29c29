#pragma once
// "テンプレートの選択": the data types of the catalogue by name, with the notes of the one
// selected; the definition editor starts a new definition from the chosen one's template.

#include <QDialog>

#include <string>

class Host;
class QListWidget;
class QPlainTextEdit;
class TCustomDataType;

class TfrmTemplateSelect : public QDialog {
  Q_OBJECT

 public:
  TfrmTemplateSelect(const TCustomDataType& types, Host& host, QWidget* parent = nullptr);

  // The dialog run: the template file name of the data type chosen with OK ("TEMPLATE_RA.tpl"),
  // or empty when cancelled, when nothing was selected (after the warning) or when the
  // catalogue is empty (after the error, without showing the dialog).
  std::string Choose();

 private:
  void listTemplateClick();

  const TCustomDataType& types_;
  Host& host_;
  QListWidget* listTemplate = nullptr;
  QPlainTextEdit* memoNotes = nullptr;
};
