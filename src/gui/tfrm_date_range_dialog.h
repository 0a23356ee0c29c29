#pragma once
// "日付範囲指定": a range of dates typed as year, month and day edits, with an optional limit on
// its span. The edits rewrite their numbers on leaving them; OK closes only on a range the rules
// take (app/date_range_rules.h), else the warning is shown and the focus goes to the edit at
// fault.

#include "app/date_range_rules.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <string>

class Host;
class QLabel;
class QLineEdit;

class TfrmDateRangeDialog : public QDialog {
  Q_OBJECT

 public:
  TfrmDateRangeDialog(Host& host, QWidget* parent = nullptr, QDate today = QDate::currentDate());

  // L days at most between the dates: "範囲制限 ： " + (L + 1) + " 日内"; 0 for none.
  void SetLimit(int limit);
  // "yyyymmdd", once the dialog closed with OK.
  const std::string& FromDate() const { return from_; }
  const std::string& ToDate() const { return to_; }

 private:
  void btnOKClick();

  Host& host_;
  std::array<QLineEdit*, 6> edits_{};  // in the order of DateRangeEdit
  QLabel* lblSpanMsg = nullptr;
  int limit_ = 0;
  std::string from_;
  std::string to_;
};
