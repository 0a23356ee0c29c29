/*
 * Builds the page with a race-day list, an output-layout radio group, a parameter group of kind,
 * course and race boxes, and a payout box. The page's state round-trips through RtdPageInput.
 * StoreInput reads every widget into one, while ShowInput and ShowChecks write one back. ShowRtdJo
 * and the two button handlers each read the boxes into a fresh input, change it with the free
 * functions and show the result again. The course captions and which course boxes appear come from
 * coursesOf_ for the chosen race day.
 */
#include "gui/rtd_page.h"

#include "gui/qt_text.h"
#include "gui/radio_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Race boxes are laid out six to a row, so index 7 (race "08") lands in row 1, column 1.
constexpr int kRaceColumns = 6;

QCheckBox* NewCheck(const QString& name, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QPushButton* NewButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

TRtdPage::TRtdPage(CoursesOf coursesOf, QWidget* parent)
    : QWidget(parent), coursesOf_(std::move(coursesOf)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* top = new QHBoxLayout;
  auto* days = new QVBoxLayout;
  days->addWidget(new QLabel("処理対象開催日：", this));
  listRtdKaisaibi = new QListWidget(this);
  listRtdKaisaibi->setObjectName("listRtdKaisaibi");
  listRtdKaisaibi->setFixedHeight(82);
  // Each change of the chosen race day reruns ShowRtdJo, so the course boxes follow the day.
  connect(listRtdKaisaibi, &QListWidget::currentRowChanged, this, &TRtdPage::ShowRtdJo);
  days->addWidget(listRtdKaisaibi);
  days->addStretch();
  top->addLayout(days, 3);
  radioRtdKind = new TRadioGroup("出力形式", {"JV-Data仕様", "旧仕様"}, 1, this);
  radioRtdKind->setObjectName("radioRtdKind");
  top->addWidget(radioRtdKind, 2);
  layout->addLayout(top);

  groupRtdPara = new QGroupBox("取得対象パラメタを指定して下さい", this);
  groupRtdPara->setObjectName("groupRtdPara");
  auto* grid = new QGridLayout(groupRtdPara);
  grid->addWidget(new QLabel("データ種別", groupRtdPara), 0, 0);
  checkRtdOdds = NewCheck("checkRtdOdds", "速報オッズ", groupRtdPara);
  checkRtdJikei1 = NewCheck("checkRtdJikei1", "時系列（単複枠）", groupRtdPara);
  checkRtdJikei2 = NewCheck("checkRtdJikei2", "時系列（馬連）", groupRtdPara);
  auto* kinds = new QHBoxLayout;
  for (QCheckBox* box : {checkRtdOdds, checkRtdJikei1, checkRtdJikei2}) kinds->addWidget(box);
  kinds->addStretch();
  grid->addLayout(kinds, 0, 1);

  grid->addWidget(new QLabel("競馬場", groupRtdPara), 1, 0);
  auto* courses = new QHBoxLayout;
  // The course boxes start without captions, and ShowRtdJo gives them their captions and
  // visibility.
  for (std::size_t i = 0; i < checkRtdJo.size(); ++i) {
    checkRtdJo[i] = NewCheck(QString("checkRtdJo%1").arg(i + 1), "", groupRtdPara);
    courses->addWidget(checkRtdJo[i]);
  }
  courses->addStretch();
  grid->addLayout(courses, 1, 1);

  grid->addWidget(new QLabel("レース", groupRtdPara), 2, 0, Qt::AlignTop);
  auto* races = new QGridLayout;
  for (std::size_t i = 0; i < checkRtdR.size(); ++i) {
    // Race numbers are zero-padded to two digits, so i = 0 gives "01" and the box name
    // checkRtdR01.
    QString number = QString("%1").arg(i + 1, 2, 10, QChar('0'));
    checkRtdR[i] = NewCheck("checkRtdR" + number, number, groupRtdPara);
    int index = static_cast<int>(i);
    races->addWidget(checkRtdR[i], index / kRaceColumns, index % kRaceColumns);
  }
  grid->addLayout(races, 2, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* all = NewButton("btnRtdParaAll", "全選択", groupRtdPara);
  connect(all, &QPushButton::clicked, this, &TRtdPage::btnRtdParaAllClick);
  QPushButton* clear = NewButton("btnRtdParaClr", "全クリア", groupRtdPara);
  connect(clear, &QPushButton::clicked, this, &TRtdPage::btnRtdParaClrClick);
  buttons->addWidget(new QLabel("（全選択）", groupRtdPara));
  buttons->addStretch();
  buttons->addWidget(all);
  buttons->addWidget(clear);
  grid->addLayout(buttons, 3, 1);
  layout->addWidget(groupRtdPara);

  auto* groupRtdOption = new QGroupBox("その他の速報系データ （開催日単位）", this);
  groupRtdOption->setObjectName("groupRtdOption");
  auto* option = new QHBoxLayout(groupRtdOption);
  checkHaito = NewCheck("checkHaito", "速報払戻金", groupRtdOption);
  option->addWidget(checkHaito);
  option->addStretch();
  layout->addWidget(groupRtdOption);

  // Runs once all widgets exist, while the new list has no current row, so the parameter group
  // starts hidden.
  ShowRtdJo();
}

void TRtdPage::ShowRaceDays(const std::vector<std::string>& items, int selected) {
  // The blocker keeps currentRowChanged from firing ShowRtdJo during clear and setCurrentRow, and
  // ShowRtdJo is called once at the end instead.
  QSignalBlocker quiet(listRtdKaisaibi);
  listRtdKaisaibi->clear();
  for (const std::string& item : items) listRtdKaisaibi->addItem(Q(item));
  listRtdKaisaibi->setCurrentRow(selected);
  ShowRtdJo();
}

void TRtdPage::ShowInput(const RtdPageInput& input) {
  radioRtdKind->SetItemIndex(input.layoutIndex);
  {
    // The row is set quietly, and the checks are shown before ShowRtdJo, because ShowRtdJo reads
    // the boxes back and must see the input's course checks rather than the old ones.
    QSignalBlocker quiet(listRtdKaisaibi);
    listRtdKaisaibi->setCurrentRow(input.selectedRaceDay);
  }
  ShowChecks(input);
  ShowRtdJo();
}

void TRtdPage::StoreInput(RtdPageInput& input) const {
  input.layoutIndex = radioRtdKind->ItemIndex();
  input.selectedRaceDay = listRtdKaisaibi->currentRow();
  input.checkRtdOdds = checkRtdOdds->isChecked();
  input.checkRtdJikei1 = checkRtdJikei1->isChecked();
  input.checkRtdJikei2 = checkRtdJikei2->isChecked();
  for (std::size_t i = 0; i < checkRtdJo.size(); ++i) input.checkRtdJo[i] = checkRtdJo[i]->isChecked();
  for (std::size_t i = 0; i < checkRtdR.size(); ++i) input.checkRtdR[i] = checkRtdR[i]->isChecked();
  input.checkHaito = checkHaito->isChecked();
}

void TRtdPage::ShowChecks(const RtdPageInput& input) {
  checkRtdOdds->setChecked(input.checkRtdOdds);
  checkRtdJikei1->setChecked(input.checkRtdJikei1);
  checkRtdJikei2->setChecked(input.checkRtdJikei2);
  for (std::size_t i = 0; i < checkRtdJo.size(); ++i) checkRtdJo[i]->setChecked(input.checkRtdJo[i]);
  for (std::size_t i = 0; i < checkRtdR.size(); ++i) checkRtdR[i]->setChecked(input.checkRtdR[i]);
  checkHaito->setChecked(input.checkHaito);
}

// Reads the boxes as they stand into an input and lets the free function ::ShowRtdJo adjust it
// against the day's course boxes. It then writes back each course box's caption, checked state and
// visibility.
void TRtdPage::ShowRtdJo() {
  RtdPageInput input;
  StoreInput(input);
  groupRtdPara->setVisible(input.selectedRaceDay >= 0);
  // With no race day chosen, coursesOf_ is not asked, the group is hidden and the course boxes
  // keep their state.
  if (input.selectedRaceDay < 0) return;
  const RtdCourseBoxes boxes = coursesOf_(input.selectedRaceDay);
  ::ShowRtdJo(input, boxes);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    checkRtdJo[i]->setText(Q(boxes[i].caption));
    checkRtdJo[i]->setChecked(input.checkRtdJo[i]);
    checkRtdJo[i]->setVisible(boxes[i].shown());
  }
}

void TRtdPage::btnRtdParaAllClick() {
  RtdPageInput input;
  StoreInput(input);
  // SelectAllRtdPara is given the course boxes of the current day, and ShowChecks then writes the
  // changed checks back to every box.
  SelectAllRtdPara(input, coursesOf_(input.selectedRaceDay));
  ShowChecks(input);
}

void TRtdPage::btnRtdParaClrClick() {
  RtdPageInput input;
  StoreInput(input);
  // Only the checks are written back, because ShowChecks does not touch the layout or the race day
  // that StoreInput read.
  ClearAllRtdPara(input);
  ShowChecks(input);
}
