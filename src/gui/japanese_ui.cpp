#include "gui/japanese_ui.h"

#include <QLocale>

void UseJapaneseLocale() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
