#include "gui/japanese_ui.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void UseJapaneseLocale() {
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  // Qt's own words (the file dialogs, the edit boxes' menu) from the distribution's translations;
  // without them those stay English and nothing else changes.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(japanese, "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}
