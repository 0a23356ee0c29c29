/*
 * Both choosers set up a QFileDialog on the stack and pass it to Run, which names it, forces Qt's
 * own dialog, applies the filter and runs it modally; an empty string means cancelled or nothing
 * chosen.
 */
#include "gui/file_dialogs.h"

#include <QFileDialog>

namespace {

QString Run(QFileDialog& dialog, const char* name, const QString& filter) {
  dialog.setObjectName(name);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(filter);
  // Both file modes used here allow only one file, so the first selected is the answer.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

QString ChooseFileToOpen(QWidget* parent, const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, "開く", folder);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog, "dlgOpen", filter);
}

QString ChooseFileToSave(QWidget* parent, const QString& folder, const QString& fileName,
                         const QString& suffix, const QString& filter) {
  QFileDialog dialog(parent, "名前を付けて保存", folder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(suffix);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  return Run(dialog, "dlgSave", filter);
}
