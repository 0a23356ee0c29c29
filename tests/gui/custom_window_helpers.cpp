/*
 * Answers the next modal dialog for the GUI tests: the two file-dialog helpers check that the
 * dialog is a QFileDialog, hand back the path it proposed, then choose a path or cancel.
 * NewFromTemplate answers the template list and then calls the editor's new action itself. Each
 * handler is registered with OnNextModal and runs only when a dialog opens modally, so
 * AnswerFileDialog and CancelFileDialog must be called before the click that opens the dialog.
 */
#include "custom_window_helpers.h"

#include "gui/tfrm_custom_def.h"

#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>

namespace {

// The proposal is the first selected file, or an empty string when the dialog has none selected.
std::string Proposed(QFileDialog& files) {
  return files.selectedFiles().isEmpty() ? "" : files.selectedFiles().front().toStdString();
}

}  // namespace

void AnswerFileDialog(const std::string& path, std::string* shown) {
  // The path and the pointer are captured by value because the handler runs after this function
  // has returned; `shown` must still point to live storage when the dialog opens.
  OnNextModal([path, shown](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr) << "a file dialog";
    if (shown != nullptr) *shown = Proposed(*files);
    // The file is selected before the dialog is accepted, so the accepted result carries this
    // path.
    files->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(files)->accept();  // the file dialog's own accept
  });
}

void CancelFileDialog(std::string* shown) {
  OnNextModal([shown](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr) << "a file dialog";
    if (shown != nullptr) *shown = Proposed(*files);
    files->reject();
  });
}

void NewFromTemplate(TfrmCustomDef& editor, int index) {
  // The row is set before OK is clicked, so the chosen catalogue entry is the one OK acts on.
  OnNextModal([index](QDialog& dialog) {
    Child<QListWidget>(dialog, "listTemplate")->setCurrentRow(index);
    Child<QPushButton>(dialog, "btnOk")->click();
  });
  // btnNewClick opens the template dialog modally, which fires the handler registered just above.
  editor.btnNewClick();
}

std::string CellText(const QTableWidget& grid, int row, int column) {
  // A cell that was never filled has a null item, and it reads as an empty string.
  QTableWidgetItem* item = grid.item(row, column);
  return item == nullptr ? "" : item->text().toStdString();
}
