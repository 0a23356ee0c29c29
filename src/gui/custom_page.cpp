#include "gui/custom_page.h"

#include "app/page_inputs.h"
#include "app/run_kind_table.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

TCustomPage::TCustomPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  btnCustomDbUpdate = new QPushButton("データベースを最新の状態に更新 （蓄積系）", this);
  btnCustomDbUpdate->setObjectName("btnCustomDbUpdate");
  layout->addWidget(btnCustomDbUpdate);
  checkCustomRefetch = new QCheckBox("蓄積系データの再取得を行う", this);
  checkCustomRefetch->setObjectName("checkCustomRefetch");
  layout->addWidget(checkCustomRefetch);
  btnCustomSokuhoUpdate = new QPushButton("速報データによる更新", this);
  btnCustomSokuhoUpdate->setObjectName("btnCustomSokuhoUpdate");
  layout->addWidget(btnCustomSokuhoUpdate);
  for (QPushButton* button : {btnCustomDbUpdate, btnCustomSokuhoUpdate}) {
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  }

  connect(btnCustomDbUpdate, &QPushButton::clicked, this,
          [this] { emit runRequested(kRunCustomUpdate); });
  connect(btnCustomSokuhoUpdate, &QPushButton::clicked, this,
          [this] { emit runRequested(kRunCustomRealtime); });
}

void TCustomPage::ShowInput(const CustomPageInput& input) {
  checkCustomRefetch->setChecked(input.refetch);
}

void TCustomPage::StoreInput(CustomPageInput& input) const {
  input.refetch = checkCustomRefetch->isChecked();
}
