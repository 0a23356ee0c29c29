#pragma once
// "カスタム・データ定義の編集" (TfrmCustomDef): a custom output definition made from a template
// or opened from a file, edited as a grid of one row per field entry and saved into the
// "UserDef" folder. The grid holds the definition being edited: its hidden columns keep each
// entry's values, and it is copied into the shared definition model only when saving, since the
// field-add dialog loads record definitions into that model.

#include <QDialog>

#include <cstdint>
#include <string>

class Host;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TConfig;
class TCustom;
class TCustomDataType;
struct CustomField;

class TfrmCustomDef : public QDialog {
  Q_OBJECT

 public:
  // The grid's columns: 0 to 7 shown, 8 to 16 hidden with the entry's values.
  enum Column {
    kColIndicator,
    kColOutput,
    kColSource,
    kColItemNo,
    kColItemName,
    kColTitle,
    kColTrim,
    kColConversion,
    kColOutputFlag,
    kColRecordType,
    kColStart,
    kColLength,
    kColFieldType,
    kColTrimValue,
    kColCodeForm,
    kColReserved1,
    kColReserved2,
    kColumns
  };

  TfrmCustomDef(TConfig& config, TCustom& custom, const TCustomDataType& types, Host& host,
                QWidget* parent = nullptr);

  void btnNewClick();       // "新規作成"
  // The part of "新規作成" after the template dialog: loads the template file of the "Template"
  // folder into the grid, unsaved. False when it could not be loaded (reported).
  bool LoadTemplate(const std::string& templateFile);
  void btnOpenClick();      // "開く"
  void btnSaveClick();      // "保存"
  void btnUpClick();        // "▲"
  void btnDownClick();      // "▼"
  void btnFieldAddClick();  // "項目の追加"
  void btnRowDeleteClick(); // "現在行の削除"
  void btnNotesClick();     // "説明"

  bool Modified() const { return modified_; }
  const std::string& CurrentDataType() const { return dataType_; }
  const std::string& CurrentFile() const { return file_; }

  // Closing (the window's close button, Escape) asks about unsaved changes with Yes and No; a
  // Yes whose save does not happen keeps the window open.
  void reject() override;

 private:
  void BuildForm();
  QWidget* BuildGrid();
  QWidget* BuildBottom();

  // Whether the operation may go on after asking about unsaved changes.
  bool KeepChanges(bool withCancel);
  // The save step; true when the file was written.
  bool SaveStep();
  bool CopyGridIntoDefinition();
  void ShowLoadedDefinition(const std::string& file, const std::string& name);

  void FillRow(int row, const CustomField& field);
  void gridDefItemChanged(QTableWidgetItem* item);
  void gridDefCurrentChanged(int row, int column, int previousRow);
  void MoveRow(int from, int to);
  // The current row for adding below or deleting: -1 while nothing is open (silently) or after
  // the warning that no row is selected.
  int RowToWorkOn();
  void ShowConversion();
  void groupConvertClick(int choice);
  void RecountOutput();
  void SetModified() { modified_ = true; }
  std::string CellText(int row, int column) const;
  void SetCellText(int row, int column, const std::string& text);

  TConfig& config_;
  TCustom& custom_;
  const TCustomDataType& types_;
  Host& host_;
  std::string dataType_;  // empty while nothing is open
  std::string file_;      // empty for a definition not saved yet
  bool modified_ = false;
  bool filling_ = false;  // the grid is being filled: its changes are not the user's

  QPushButton* btnNew = nullptr;
  QPushButton* btnOpen = nullptr;
  QPushButton* btnSave = nullptr;
  QLineEdit* edtDataType = nullptr;
  QPushButton* btnNotes = nullptr;
  QLineEdit* edtDefName = nullptr;
  QCheckBox* checkTitleOut = nullptr;
  QTableWidget* gridDef = nullptr;
  QLineEdit* edtOutCount = nullptr;
  QGroupBox* groupConvert = nullptr;
  QButtonGroup* convertButtons = nullptr;
  QPushButton* btnUp = nullptr;
  QPushButton* btnDown = nullptr;
  QPushButton* btnFieldAdd = nullptr;
  QPushButton* btnRowDelete = nullptr;
};
