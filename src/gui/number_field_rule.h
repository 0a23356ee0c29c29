#pragma once
// The rule of the date and time edits of the individual pages when the focus leaves them: the
// text is rewritten with its digits ("7" → "07"), or "値が不正です" is shown and the focus goes
// back into the edit.

#include <QObject>

#include <functional>
#include <map>
#include <optional>
#include <string>

class Host;
class QBoxLayout;
class QLineEdit;
class QString;
class QWidget;

class TNumberFieldRule : public QObject {
  Q_OBJECT

 public:
  // The text an edit of `width` characters takes on leaving it, or nullopt to refuse it.
  using Rule = std::function<std::optional<std::string>(const std::string& text, int width)>;

  // By default the rule of NumberFieldText.
  TNumberFieldRule(Host& host, QObject* parent, Rule rule = nullptr);

  // `width`: 2 for month, day, hour, minute and second, 4 for a year.
  void Watch(QLineEdit* edit, int width);
  // A watched edit of `width` characters named `name`, followed by its unit label ("年"), added
  // to `row`.
  QLineEdit* AddEdit(QBoxLayout& row, QWidget* parent, const QString& name, int width,
                     const QString& unit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Check(QLineEdit* edit, int width);

  Host& host_;
  Rule rule_;
  std::map<QObject*, int> widths_;
  bool checking_ = false;  // the focus moves while a refusal is shown; those moves are not checked
};
