#pragma once
// The program's screens are Japanese whatever the system's locale: calendars, dates and weekday
// names take the Japanese locale, and Qt's own dialogs and menus its Japanese translations
// (message box buttons are captioned by message_prompter).

// Call once, after the QApplication is made and before any window.
void UseJapaneseLocale();
