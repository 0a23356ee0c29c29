/*
 * Builds QMessageBoxes captioned with the application name and gives their buttons Japanese
 * captions. QtMessagePrompter runs these boxes modally over the active window and turns the
 * clicked button into an Answer. StderrPrompter prints each message instead and answers No. It
 * keeps the base class's confirm and askDefaultNo, so those also get No, and confirm returns
 * false.
 */
#include "gui/message_prompter.h"

#include "gui/qt_text.h"

#include <QAbstractButton>
#include <QApplication>

#include <iostream>
#include <utility>

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  // Error, and any value outside the three listed kinds, falls through to the Critical icon.
  switch (kind) {
    case MessageKind::Info:
      return QMessageBox::Information;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      break;
  }
  return QMessageBox::Critical;
}

// The program's texts break lines with CR LF.
QString BoxText(const std::string& text) { return Q(text).replace("\r\n", "\n"); }

// The buttons, captioned in Japanese: Qt's own captions follow the system's locale.
void SetButtons(QMessageBox& box, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton) {
  // Only the buttons the box actually has are recaptioned, because box.button returns null for the
  // others.
  static const std::pair<QMessageBox::StandardButton, const char*> kCaptions[] = {
      {QMessageBox::Ok, "OK"},
      {QMessageBox::Yes, "はい"},
      {QMessageBox::No, "いいえ"},
      {QMessageBox::Cancel, "キャンセル"}};
  box.setStandardButtons(buttons);
  for (auto [button, caption] : kCaptions) {
    if (QAbstractButton* shown = box.button(button)) shown->setText(caption);
  }
  box.setDefaultButton(defaultButton);
}

// Any result other than Yes or No, Cancel included, becomes Answer::Cancel.
Answer AnswerOf(int button) {
  if (button == QMessageBox::Yes) return Answer::Yes;
  return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

}  // namespace

std::unique_ptr<QMessageBox> NewMessageBox(MessageKind kind, const std::string& text,
                                           QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(IconOf(kind), QApplication::applicationName(),
                                           BoxText(text), QMessageBox::NoButton, parent);
  SetButtons(*box, QMessageBox::Ok, QMessageBox::Ok);
  return box;
}

std::unique_ptr<QMessageBox> NewQuestionBox(const std::string& text, bool withCancel,
                                            QWidget* parent, bool defaultNo) {
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QApplication::applicationName(),
                                           BoxText(text), QMessageBox::NoButton, parent);
  // defaultNo picks the button that Enter presses. askDefaultNo passes true, while ask keeps Yes
  // as the default.
  SetButtons(*box, buttons, defaultNo ? QMessageBox::No : QMessageBox::Yes);
  return box;
}

void QtMessagePrompter::show(MessageKind kind, const std::string& text) {
  NewMessageBox(kind, text, QApplication::activeWindow())->exec();
}

Answer QtMessagePrompter::ask(const std::string& text, bool withCancel) {
  return AnswerOf(NewQuestionBox(text, withCancel, QApplication::activeWindow())->exec());
}

Answer QtMessagePrompter::askDefaultNo(const std::string& text) {
  return AnswerOf(NewQuestionBox(text, false, QApplication::activeWindow(), true)->exec());
}

bool QtMessagePrompter::confirm(const std::string& text) {
  auto box = NewMessageBox(MessageKind::Info, text, QApplication::activeWindow());
  // Replaces the lone OK that NewMessageBox set with OK and Cancel, and keeps OK as the default.
  SetButtons(*box, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
  return box->exec() == QMessageBox::Ok;
}

void StderrPrompter::show(MessageKind, const std::string& text) { std::cerr << text << '\n'; }

// withCancel is ignored, so No is returned even where the box would have offered Cancel.
Answer StderrPrompter::ask(const std::string& text, bool) {
  std::cerr << text << " -> No\n";
  return Answer::No;
}
