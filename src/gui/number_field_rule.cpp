/*
 * Watches line edits through one event filter that maps each watched edit to its width. When the
 * focus leaves an edit, the rule either rewrites its text or has the host warn and puts the focus
 * back. checking_ is raised only around that warning and refocus.
 */
#include "gui/number_field_rule.h"

#include "app/number_field.h"
#include "gui/qt_text.h"
#include "util/host.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

TNumberFieldRule::TNumberFieldRule(Host& host, QObject* parent, Rule rule)
    : QObject(parent), host_(host), rule_(std::move(rule)) {
  if (!rule_) {
    rule_ = [](const std::string& text, int width) {
      return NumberFieldText(text, static_cast<std::size_t>(width));
    };
  }
}

void TNumberFieldRule::Watch(QLineEdit* edit, int width) {
  widths_[edit] = width;
  edit->installEventFilter(this);
}

QLineEdit* TNumberFieldRule::AddEdit(QBoxLayout& row, QWidget* parent, const QString& name,
                                     int width, const QString& unit) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(width);
  edit->setAlignment(Qt::AlignRight);
  // Makes room for width + 2 zeros in the edit's font plus 8 pixels. A 4-character year edit gets
  // space for six zeros.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(width + 2, '0')) + 8);
  Watch(edit, width);
  row.addWidget(edit);
  row.addWidget(new QLabel(unit, parent));
  return edit;
}

bool TNumberFieldRule::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !checking_) {
    // Another window taking the focus (a message box, a menu) does not leave the edit.
    Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto found = widths_.find(watched);
    if (found != widths_.end() && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
      Check(static_cast<QLineEdit*>(watched), found->second);
    }
  }
  // The event is never consumed, so the edit still handles its own focus-out.
  return QObject::eventFilter(watched, event);
}

void TNumberFieldRule::Check(QLineEdit* edit, int width) {
  std::optional<std::string> text = rule_(U(edit->text()), width);
  if (text) {
    // The text is written only when the rule changed it, so an edit that is already well formed is
    // left untouched.
    if (Q(*text) != edit->text()) edit->setText(Q(*text));
    return;
  }
  checking_ = true;
  host_.warn(kBadValueMessage);
  edit->setFocus();
  checking_ = false;
}
