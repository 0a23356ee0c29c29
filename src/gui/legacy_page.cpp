/*
 * Builds the legacy-output page: a grid of data-kind check boxes on the left, and on the right the
 * race-day list, the all-dates box and the preset buttons with their right-click menu. Every box
 * made through AddBox is paired with a bool member of LegacyBoxes, so ShowInput and StoreInput
 * copy them all with one loop each. ShowSettings adjusts captions, enabling and visibility from
 * TConfig, and LegDenmaOnClick shows the race-day group only while a box that needs a race day is
 * checked.
 */
#include "gui/legacy_page.h"

#include "config/tconfig.h"
#include "gui/qt_text.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TLegacyPage::TLegacyPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* kinds = new QGroupBox("出力対象データ", this);
  kinds->setObjectName("groupLegKind");
  auto* grid = new QGridLayout(kinds);
  // Shared with addRow by reference, so each call fills the next grid row.
  int row = 0;
  // A box with its "旧々" box beside it, or alone.
  auto addRow = [&](bool LegacyBoxes::*box, const char* name, const char* caption,
                    bool LegacyBoxes::*oldOld = nullptr, const char* oldOldName = nullptr) {
    // The main box goes in column 0 and the optional 旧々 box in column 1 of the same row; only the
    // main box is returned, which is why the 旧々 boxes are looked up by name below.
    QCheckBox* plain = AddBox(box, name, caption, kinds);
    grid->addWidget(plain, row, 0);
    if (oldOld != nullptr) grid->addWidget(AddBox(oldOld, oldOldName, "旧々", kinds), row, 1);
    ++row;
    return plain;
  };
  checkLegDenma = addRow(&LegacyBoxes::checkLegDenma, "checkLegDenma", "出馬表＋競走馬",
                         &LegacyBoxes::checkLegDenmaKK, "checkLegDenmaKK");
  checkLegHatsu = addRow(&LegacyBoxes::checkLegHatsu, "checkLegHatsu", "競走馬 （中央初出走馬）");
  addRow(&LegacyBoxes::checkLegKishu, "checkLegKishu", "騎手 （木曜；今週分）",
         &LegacyBoxes::checkLegKishuKK, "checkLegKishuKK");
  addRow(&LegacyBoxes::checkLegChokyoshi, "checkLegChokyoshi", "調教師 （〃）",
         &LegacyBoxes::checkLegChokyoshiKK, "checkLegChokyoshiKK");
  checkLegSeiseki = addRow(&LegacyBoxes::checkLegSeiseki, "checkLegSeiseki", "成績＋票数＋オッズ",
                           &LegacyBoxes::checkLegSeisekiKK, "checkLegSeisekiKK");
  checkLegChiho = addRow(&LegacyBoxes::checkLegChiho, "checkLegChiho", "地方成績（過去1週間追加分）");
  addRow(&LegacyBoxes::checkLegMasKyosoba, "checkLegMasKyosoba", "抹消競走馬");
  addRow(&LegacyBoxes::checkLegMasKishu, "checkLegMasKishu", "抹消騎手");
  addRow(&LegacyBoxes::checkLegMasChokyoshi, "checkLegMasChokyoshi", "抹消調教師");
  addRow(&LegacyBoxes::checkLegTokuUma, "checkLegTokuUma", "特別登録馬");
  addRow(&LegacyBoxes::checkLegTokuKyosoba, "checkLegTokuKyosoba", "競走馬 （特別登録馬）");
  addRow(&LegacyBoxes::checkLegSchedule, "checkLegSchedule", "年間スケジュール");
  // Stretching the row after the last box keeps the boxes packed at the top of the group.
  grid->setRowStretch(row, 1);
  layout->addWidget(kinds, 3);
  // findChild searches all descendants, so boxes inside `kinds` are found; the order matters, as
  // LegDenmaOnClick reads index 0 as the 出馬表 旧々 box.
  oldOldBoxes_ = {findChild<QCheckBox*>("checkLegDenmaKK"), findChild<QCheckBox*>("checkLegKishuKK"),
                  findChild<QCheckBox*>("checkLegChokyoshiKK"),
                  findChild<QCheckBox*>("checkLegSeisekiKK")};
  // Any of these toggling re-evaluates whether the race-day group is shown.
  for (QCheckBox* box : {checkLegDenma, checkLegHatsu, oldOldBoxes_[0], oldOldBoxes_[1],
                         oldOldBoxes_[2]}) {
    connect(box, &QCheckBox::toggled, this, &TLegacyPage::LegDenmaOnClick);
  }

  auto* right = new QVBoxLayout;
  groupLegDate = new QGroupBox("「出馬表」の対象開催日を指定して下さい", this);
  groupLegDate->setObjectName("groupLegDate");
  auto* dates = new QVBoxLayout(groupLegDate);
  listLegKaisaibi = new QListWidget(groupLegDate);
  listLegKaisaibi->setObjectName("listLegKaisaibi");
  listLegKaisaibi->setFixedHeight(82);
  dates->addWidget(listLegKaisaibi);
  dates->addWidget(AddBox(&LegacyBoxes::checkLegDenmaAll, "checkLegDenmaAll", "全日付分一括出力",
                          groupLegDate));
  right->addWidget(groupLegDate);
  right->addStretch();

  popLegSetMenu = new QMenu(this);
  popLegSetMenu->setObjectName("popLegSetMenu");
  QAction* acMemoryLegSet = popLegSetMenu->addAction("現在の指定内容を記憶する");
  acMemoryLegSet->setObjectName("acMemoryLegSet");
  connect(acMemoryLegSet, &QAction::triggered, this,
          [this] { emit storePresetRequested(popupButton_); });
  auto* presets = new QHBoxLayout;
  for (int i = 0; i < kPresetButtons; ++i) {
    QPushButton* button = new QPushButton(QString("一括%1").arg(i + 1), this);
    button->setObjectName(QString("btnLegSet%1").arg(i));
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QPushButton::clicked, this, [this, i] { emit presetRequested(i); });
    // popupButton_ is set before the menu opens, so the menu action's storePresetRequested carries
    // the index of the button that was right-clicked; for example right-clicking btnLegSet2,
    // captioned 一括3, sends 2.
    connect(button, &QPushButton::customContextMenuRequested, this, [this, i, button](QPoint at) {
      popupButton_ = i;
      popLegSetMenu->popup(button->mapToGlobal(at));
    });
    btnLegSet[static_cast<std::size_t>(i)] = button;
    presets->addWidget(button);
  }
  right->addLayout(presets);
  layout->addLayout(right, 2);
  // All boxes start unchecked, so this hides the race-day group at first.
  LegDenmaOnClick();
}

QCheckBox* TLegacyPage::AddBox(bool LegacyBoxes::*box, const char* name, const char* caption,
                               QWidget* parent) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  boxes_.emplace_back(box, check);
  return check;
}

void TLegacyPage::ShowRaceDays(const std::vector<std::string>& items, int selected) {
  listLegKaisaibi->clear();
  for (const std::string& item : items) listLegKaisaibi->addItem(Q(item));
  listLegKaisaibi->setCurrentRow(selected);
}

void TLegacyPage::ShowInput(const LegacyPageInput& input) {
  for (const auto& [box, check] : boxes_) check->setChecked(input.*box);
  listLegKaisaibi->setCurrentRow(input.selectedRaceDay);
  // toggled fires only on a change, so this call also settles the group when the shown values left
  // every box as it was.
  LegDenmaOnClick();
}

void TLegacyPage::StoreInput(LegacyPageInput& input) const {
  for (const auto& [box, check] : boxes_) input.*box = check->isChecked();
  // The count goes with the selection, which is -1 when no row is current, so the caller can tell
  // whether it names a real race day.
  input.raceDayCount = listLegKaisaibi->count();
  input.selectedRaceDay = listLegKaisaibi->currentRow();
}

void TLegacyPage::ShowSettings(const TConfig& config) {
  checkLegDenma->setText(config.LegDenmaType != 0 ? "出馬表" : "出馬表＋競走馬");
  checkLegSeiseki->setText(config.LegSeisekiType != 0 ? "成績" : "成績＋票数＋オッズ");
  checkLegChiho->setText(config.LegChihoType != 0 ? "地方成績（前回以降追加分）"
                                                  : "地方成績（過去1週間追加分）");
  checkLegHatsu->setEnabled(config.LegDenmaType != 0);
  // A disabled box is also unchecked, so a box the user cannot change does not stay checked; the
  // 旧々 boxes below follow the same rule when hidden.
  if (config.LegDenmaType == 0) checkLegHatsu->setChecked(false);
  for (QCheckBox* box : oldOldBoxes_) {
    box->setVisible(config.LegKyuKyu);
    if (!config.LegKyuKyu) box->setChecked(false);
  }
  for (std::size_t i = 0; i < btnLegSet.size(); ++i) btnLegSet[i]->setText(Q(config.LegSetName[i]));
}

void TLegacyPage::LegDenmaOnClick() {
  groupLegDate->setVisible(checkLegDenma->isChecked() || oldOldBoxes_[0]->isChecked() ||
                           checkLegHatsu->isChecked());
}
