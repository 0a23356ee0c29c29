#pragma once
// The page "旧仕様変換": the legacy file groups to write, each old layout box with its "旧々" box
// beside it where there is one, the race day of the race cards (or every race day), and the three
// one-click presets, whose popup menu stores the boxes as they stand.

#include "app/page_inputs.h"

#include <QWidget>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QPushButton;
class TConfig;

class TLegacyPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPresetButtons = 3;

  explicit TLegacyPage(QWidget* parent = nullptr);

  // The race-day list's items, item `selected` chosen (-1 for none).
  void ShowRaceDays(const std::vector<std::string>& items, int selected);
  void ShowInput(const LegacyPageInput& input);
  void StoreInput(LegacyPageInput& input) const;
  // The settings' part of ApplySettings: the captions that follow LegDenmaType, LegSeisekiType
  // and LegChihoType, the first-run box enabled only for the race card alone, the "旧々" boxes
  // shown with LegKyuKyu, and the presets' button captions.
  void ShowSettings(const TConfig& config);

 signals:
  // btnLegSet0..2 clicked (LegSelectAtOnce).
  void presetRequested(int button);
  // "現在の指定内容を記憶する" chosen in the popup menu of a preset button.
  void storePresetRequested(int button);

 private:
  QCheckBox* AddBox(bool LegacyBoxes::*box, const char* name, const char* caption, QWidget* parent);
  // The race-day group is there exactly when a per-day kind is checked.
  void LegDenmaOnClick();

  std::vector<std::pair<bool LegacyBoxes::*, QCheckBox*>> boxes_;
  QCheckBox* checkLegDenma = nullptr;
  QCheckBox* checkLegHatsu = nullptr;
  QCheckBox* checkLegSeiseki = nullptr;
  QCheckBox* checkLegChiho = nullptr;
  std::array<QCheckBox*, 4> oldOldBoxes_{};
  QGroupBox* groupLegDate = nullptr;
  QListWidget* listLegKaisaibi = nullptr;
  std::array<QPushButton*, kPresetButtons> btnLegSet{};
  QMenu* popLegSetMenu = nullptr;
  int popupButton_ = 0;
};
