#pragma once
// Helpers for the custom output's windows: a host that records whether each question offered
// Cancel, answers for the open and save dialogs, and the template dialog answered.

#include "dialog_test_helpers.h"
#include "support/recording_host.h"

#include <QTableWidget>

#include <string>
#include <vector>

class TfrmCustomDef;

struct CancelRecordingHost : RecordingHost {
  Answer ask(const std::string& text, bool withCancel) override {
    cancelOffered.push_back(withCancel);
    return RecordingHost::ask(text, withCancel);
  }
  std::vector<bool> cancelOffered;
};

// Chooses `path` in the next open or save dialog; `shown`, when given, receives the path the
// dialog proposed before.
void AnswerFileDialog(const std::string& path, std::string* shown = nullptr);
// Cancels the next open or save dialog, giving the path it proposed to `shown`.
void CancelFileDialog(std::string* shown = nullptr);

// "新規作成" choosing the template of catalogue entry `index` with OK.
void NewFromTemplate(TfrmCustomDef& editor, int index);

// The text of a cell, empty for a cell without an item.
std::string CellText(const QTableWidget& grid, int row, int column);
