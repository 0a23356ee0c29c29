#pragma once
// "項目の追加": the record types of a data type on the left; the items of the chosen type's
// record definition ("REC_" + type + ".dat" of the "Template" folder, loaded into the shared
// definition model) on the right, for a multiple selection that the editor inserts.

#include <QDialog>

#include <string>
#include <vector>

class Host;
class QListWidget;
class TCustom;
class TCustomDataType;

class TfrmCustomFieldAdd : public QDialog {
  Q_OBJECT

 public:
  TfrmCustomFieldAdd(TCustom& custom, const TCustomDataType& types, const std::string& dataType,
                     const std::string& templateDir, Host& host, QWidget* parent = nullptr);

  // After OK: the entry numbers (1-based) of the selected items of the record definition now in
  // the model, in list order.
  std::vector<int> SelectedFields() const;

  // "追加": closes with OK when an item is selected, else warns and stays.
  void btnAddClick();

 private:
  void listRecordClick();

  TCustom& custom_;
  std::string templateDir_;
  Host& host_;
  std::vector<std::string> recordTypes_;
  QListWidget* listRecord = nullptr;
  QListWidget* listField = nullptr;
};
