#pragma once
// The page "カスタム出力": the two week-database updates, "蓄積系データの再取得を行う", which
// makes the stored-data update fetch the whole week again, and the buttons that open the display
// sheet and the definition editor.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QPushButton;
struct CustomPageInput;

class TCustomPage : public QWidget {
  Q_OBJECT

 public:
  explicit TCustomPage(QWidget* parent = nullptr);

  void ShowInput(const CustomPageInput& input);
  void StoreInput(CustomPageInput& input) const;

 signals:
  // A button asks for run kind 11 or 12.
  void runRequested(std::uint8_t kind);
  void sheetRequested();   // "データ表示シートを開く"
  void editorRequested();  // "カスタム・データ定義の編集"

 private:
  QPushButton* btnCustomDbUpdate = nullptr;
  QPushButton* btnCustomSokuhoUpdate = nullptr;
  QPushButton* btnCustomSheet = nullptr;
  QPushButton* btnCustomDef = nullptr;
  QCheckBox* checkCustomRefetch = nullptr;
};
