#pragma once
// "Ostravel カスタムデータ" (TfrmDspSheet): the display sheet. The user picks a definition of the
// "UserDef" folder and the filters from this week's schedule, shows the output in a grid, and
// copies it to the clipboard or writes it as CSV or as an Excel workbook. The grid's header row
// and header column are the fixed row and column; the last result is kept as the engine gave it,
// so that the files are written from its texts.

#include "custom/custom_engine.h"
#include "custom/sheet_lists.h"

#include <QDialog>

class Host;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class TConfig;
class TCustom;
class TCustomDataType;
class TSchedule;
class TdtmdlMain;

class TfrmDspSheet : public QDialog {
  Q_OBJECT

 public:
  // Start: an empty grid, the lists from the schedule and the "UserDef" folder, the window's
  // place and size from the settings.
  TfrmDspSheet(TConfig& config, TCustom& custom, const TCustomDataType& types, TdtmdlMain& db,
               const TSchedule& schedule, Host& host, QWidget* parent = nullptr);

  void btnShowClick();       // "表示"
  void btnSelectAllClick();  // "すべて選択"
  void btnCopyClick();       // "クリップボードにコピー"
  void btnCsvClick();        // "CSV ファイル出力"
  void btnExcelClick();      // "Excel ファイル出力"

  // Shows a result that did not come from "表示" (the screenshots' sample).
  void SetResult(CustomTable table);

  // Closing stores the window's place, size and maximised state and saves the settings.
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildForm();
  void FillLists();
  void PlaceWindow();
  void comboDefNameChange();
  void ShowTable();
  void gridSheetContextMenu(const QPoint& position);
  bool HasDataRows();

  TConfig& config_;
  TCustom& custom_;
  const TCustomDataType& types_;
  TdtmdlMain& db_;
  Host& host_;
  SheetFilterLists lists_;
  CustomTable table_;

  QLabel* lblKaisaibi = nullptr;
  QComboBox* comboKaisaibi = nullptr;
  QLabel* lblJo = nullptr;
  QComboBox* comboJo = nullptr;
  QLabel* lblRace = nullptr;
  QComboBox* comboRace = nullptr;
  QComboBox* comboDefName = nullptr;
  QPushButton* btnShow = nullptr;
  QTableWidget* gridSheet = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnCsv = nullptr;
  QPushButton* btnExcel = nullptr;
  QMenu* popupSheet = nullptr;
};
