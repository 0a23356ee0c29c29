/*
 * Treats each text block of the box as one log line, and empty_ decides whether the box holds any
 * line at all. Every write ends by scrolling to the bottom.
 */
#include "gui/memo_log_pane.h"

#include "gui/qt_text.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

int TMemoLogPane::lineCount() const { return empty_ ? 0 : memo_.document()->blockCount(); }

void TMemoLogPane::clear() {
  memo_.clear();
  empty_ = true;
}

void TMemoLogPane::appendLine(const std::string& line) {
  // The first line replaces the whole text, so the document's initial empty block does not become
  // a blank first line.
  if (empty_) {
    memo_.setPlainText(Q(line));
    empty_ = false;
  } else {
    memo_.appendPlainText(Q(line));
  }
  ScrollToEnd();
}

void TMemoLogPane::replaceLastLine(const std::string& line) {
  if (empty_) {
    appendLine(line);
    return;
  }
  // Selects from the start of the last block to its end, so insertText overwrites that line only
  // and leaves the earlier lines alone.
  QTextCursor cursor(memo_.document()->lastBlock());
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(Q(line));
  ScrollToEnd();
}

std::string TMemoLogPane::lastLine() const {
  return empty_ ? std::string() : U(memo_.document()->lastBlock().text());
}

std::vector<std::string> TMemoLogPane::allLines() const {
  std::vector<std::string> lines;
  if (empty_) return lines;
  for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next()) {
    lines.push_back(U(block.text()));
  }
  return lines;
}

void TMemoLogPane::ScrollToEnd() {
  QScrollBar* bar = memo_.verticalScrollBar();
  bar->setValue(bar->maximum());
}
