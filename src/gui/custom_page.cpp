/*
 * Lays out the page as one column of four buttons and the refetch box, and turns every click into
 * a signal for the owner to act on: both update buttons emit runRequested with their own run kind,
 * and the sheet and editor buttons emit their own signals. Only the check box holds state, moved
 * by ShowInput and StoreInput.
 */
#include "gui/custom_page.h"

#include "app/page_inputs.h"
#include "app/run_kind_table.h"
#include "gui/dialog_buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

TCustomPage::TCustomPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  btnCustomDbUpdate =
      NewButton("データベースを最新の状態に更新 （蓄積系）", "btnCustomDbUpdate", this);
  layout->addWidget(btnCustomDbUpdate);
  checkCustomRefetch = new QCheckBox("蓄積系データの再取得を行う", this);
  checkCustomRefetch->setObjectName("checkCustomRefetch");
  layout->addWidget(checkCustomRefetch);
  btnCustomSokuhoUpdate = NewButton("速報データによる更新", "btnCustomSokuhoUpdate", this);
  layout->addWidget(btnCustomSokuhoUpdate);
  layout->addSpacing(12);
  btnCustomSheet = NewButton("データ表示シートを開く", "btnCustomSheet", this);
  layout->addWidget(btnCustomSheet);
  btnCustomDef = NewButton("カスタム・データ定義の編集", "btnCustomDef", this);
  layout->addWidget(btnCustomDef);
  for (QPushButton* button :
       {btnCustomDbUpdate, btnCustomSokuhoUpdate, btnCustomSheet, btnCustomDef}) {
    // Maximum keeps each button at its natural width instead of stretching it across the page.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  }

  // The run kind travels in the signal, so one slot can serve both update buttons.
  connect(btnCustomDbUpdate, &QPushButton::clicked, this,
          [this] { emit runRequested(kRunCustomUpdate); });
  connect(btnCustomSokuhoUpdate, &QPushButton::clicked, this,
          [this] { emit runRequested(kRunCustomRealtime); });
  connect(btnCustomSheet, &QPushButton::clicked, this, &TCustomPage::sheetRequested);
  connect(btnCustomDef, &QPushButton::clicked, this, &TCustomPage::editorRequested);
}

void TCustomPage::ShowInput(const CustomPageInput& input) {
  checkCustomRefetch->setChecked(input.refetch);
}

void TCustomPage::StoreInput(CustomPageInput& input) const {
  input.refetch = checkCustomRefetch->isChecked();
}
