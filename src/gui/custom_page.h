#pragma once
// The page "カスタム出力": the two week-database updates and "蓄積系データの再取得を行う",
// which makes the stored-data update fetch the whole week again.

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

 private:
  QPushButton* btnCustomDbUpdate = nullptr;
  QPushButton* btnCustomSokuhoUpdate = nullptr;
  QCheckBox* checkCustomRefetch = nullptr;
};
