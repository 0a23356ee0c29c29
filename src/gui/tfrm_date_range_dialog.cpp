/*
 * Builds the date range dialog from six number edits, three per side, sharing one TNumberFieldRule
 * that rewrites each edit's text through DateRangeEditText at that edit's width. Both year edits
 * start at the year of the given day. OK collects the six texts in DateRangeEdit order and passes
 * them with the span limit to CheckDateRange, then either accepts with its dates or warns and
 * focuses the edit it names.
 */
#include "gui/tfrm_date_range_dialog.h"

#include "gui/dialog_buttons.h"
#include "gui/number_field_rule.h"
#include "gui/qt_text.h"
#include "util/host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDateRangeDialog::TfrmDateRangeDialog(Host& host, QWidget* parent, QDate today)
    : QDialog(parent), host_(host) {
  setObjectName("frmDateRangeDialog");
  setWindowTitle("日付範囲指定");
  auto* layout = new QVBoxLayout(this);
  auto* panel = new QLabel("　日付範囲を指定して下さい", this);
  panel->setObjectName("pnlMessage");
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  layout->addWidget(panel);

  auto* rule = new TNumberFieldRule(host, this, [](const std::string& text, int width) {
    return DateRangeEditText(text, static_cast<std::size_t>(width));
  });
  const char* names[] = {"edtFromYY", "edtFromMM", "edtFromDD", "edtToYY", "edtToMM", "edtToDD"};
  for (int side = 0; side < 2; ++side) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int part = 0; part < 3; ++part) {
      // index runs 0 to 5, from-year to to-day, in the order of names and edits_, and is cast to
      // DateRangeEdit to look up that edit's width.
      const auto index = static_cast<std::size_t>(side * 3 + part);
      const int width = static_cast<int>(DateRangeWidth(static_cast<DateRangeEdit>(index)));
      edits_[index] = rule->AddEdit(*row, this, names[index], width, part == 0 ? "年"
                                                                      : part == 1 ? "月"
                                                                                  : "日");
    }
    row->addWidget(new QLabel(side == 0 ? "から" : "まで", this));
    layout->addLayout(row);
  }
  const QString year = today.toString("yyyy");
  edits_[static_cast<std::size_t>(DateRangeEdit::FromYear)]->setText(year);
  edits_[static_cast<std::size_t>(DateRangeEdit::ToYear)]->setText(year);

  lblSpanMsg = new QLabel(this);
  lblSpanMsg->setObjectName("lblSpanMsg");
  layout->addWidget(lblSpanMsg);
  QPushButton* ok = AddOkCancelButtons(this, layout);
  connect(ok, &QPushButton::clicked, this, &TfrmDateRangeDialog::btnOKClick);
}

// The limit is used only when OK is pressed; the label text comes from SpanLimitText.
void TfrmDateRangeDialog::SetLimit(int limit) {
  limit_ = limit;
  lblSpanMsg->setText(Q(SpanLimitText(limit)));
}

void TfrmDateRangeDialog::btnOKClick() {
  DateRangeTexts texts;
  // texts is indexed like edits_, so the check's focus value picks the edit at fault directly.
  for (std::size_t i = 0; i < edits_.size(); ++i) texts[i] = U(edits_[i]->text());
  const DateRangeCheck check = CheckDateRange(texts, limit_);
  if (!check.ok()) {
    host_.warn(check.warning);
    edits_[static_cast<std::size_t>(check.focus)]->setFocus();
    return;
  }
  // The dates are set only on a passing check, so FromDate and ToDate stay empty after a cancel.
  from_ = check.from;
  to_ = check.to;
  accept();
}
