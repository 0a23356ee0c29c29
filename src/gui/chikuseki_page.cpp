/*
 * Builds the stored-data acquisition page as one column: a data-kind choice, a start date and time
 * split over six number edits, and an option choice, with the spare height left below them.
 * ShowInput and StoreInput move the same eight values between a StoredPageInput and these widgets,
 * the two choices as item indexes and the date and time as text.
 */
#include "gui/chikuseki_page.h"

#include "run/individual_acquisition.h"
#include "app/page_inputs.h"
#include "gui/number_field_rule.h"
#include "gui/qt_text.h"
#include "gui/radio_group.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TChikusekiPage::TChikusekiPage(Host& host, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  // Zero margins let the page use the whole area its parent gives it.
  layout->setContentsMargins(0, 0, 0, 0);

  groupDataSpec_C =
      new TRadioGroup("データ種別 （dataspec）", ItemCaptions(kIndividualStoredKinds), 1, this);
  groupDataSpec_C->setObjectName("groupDataSpec_C");
  layout->addWidget(groupDataSpec_C);

  auto* groupFromDate_C = new QGroupBox("開始日付・時刻 （fromtime）", this);
  groupFromDate_C->setObjectName("groupFromDate_C");
  auto* row = new QHBoxLayout(groupFromDate_C);
  // One TNumberFieldRule, parented to the page, makes all six edits and each is given the same
  // row, so the order of the calls is the order of the fields, year through second.
  auto* rule = new TNumberFieldRule(host, this);
  edtYY_C = rule->AddEdit(*row, groupFromDate_C, "edtYY_C", 4, "年");
  edtMM_C = rule->AddEdit(*row, groupFromDate_C, "edtMM_C", 2, "月");
  edtDD_C = rule->AddEdit(*row, groupFromDate_C, "edtDD_C", 2, "日");
  // The gap sets the time fields apart from the date fields.
  row->addSpacing(16);
  edtHH_C = rule->AddEdit(*row, groupFromDate_C, "edtHH_C", 2, "時");
  edtNN_C = rule->AddEdit(*row, groupFromDate_C, "edtNN_C", 2, "分");
  edtSS_C = rule->AddEdit(*row, groupFromDate_C, "edtSS_C", 2, "秒");
  row->addStretch();
  layout->addWidget(groupFromDate_C);

  groupOption_C =
      new TRadioGroup("オプション （option）", ItemCaptions(kIndividualOptions), 4, this);
  groupOption_C->setObjectName("groupOption_C");
  layout->addWidget(groupOption_C);
  layout->addStretch();
}

void TChikusekiPage::ShowInput(const StoredPageInput& input) {
  groupDataSpec_C->SetItemIndex(input.dataSpecIndex);
  edtYY_C->setText(Q(input.year));
  edtMM_C->setText(Q(input.month));
  edtDD_C->setText(Q(input.day));
  edtHH_C->setText(Q(input.hour));
  edtNN_C->setText(Q(input.minute));
  edtSS_C->setText(Q(input.second));
  groupOption_C->SetItemIndex(input.optionIndex);
}

void TChikusekiPage::StoreInput(StoredPageInput& input) const {
  input.dataSpecIndex = groupDataSpec_C->ItemIndex();
  input.year = U(edtYY_C->text());
  input.month = U(edtMM_C->text());
  input.day = U(edtDD_C->text());
  input.hour = U(edtHH_C->text());
  input.minute = U(edtNN_C->text());
  input.second = U(edtSS_C->text());
  input.optionIndex = groupOption_C->ItemIndex();
}

void TChikusekiPage::FocusYear() { edtYY_C->setFocus(); }
