#pragma once
// The open and save dialogs of the custom output's windows: Qt's own dialog rather than the
// desktop's, so that it looks the same everywhere and a test can answer it. Filters are Qt's
// form, "定義ファイル (*.dat)".

#include <QString>

class QWidget;

// The chosen existing file, or empty when cancelled. Object name "dlgOpen".
QString ChooseFileToOpen(QWidget* parent, const QString& folder, const QString& filter);

// The chosen path, `suffix` added when the name has none, or empty when cancelled. Choosing an
// existing file is not questioned here: the caller asks when it needs to. Object name "dlgSave".
QString ChooseFileToSave(QWidget* parent, const QString& folder, const QString& fileName,
                         const QString& suffix, const QString& filter);
