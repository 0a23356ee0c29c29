// Japanese whatever the system's locale: message box buttons, the clear-folder question's default,
// the calendars and Qt's own dialogs; and the window program's help and its word when there is
// no display.

#include "dialog_test_helpers.h"
#include "gui/japanese_ui.h"
#include "gui/message_prompter.h"
#include "gui/tfrm_main.h"
#include "gui/tfrm_schedule_dialog.h"
#include "gui/window_arguments.h"
#include "support/store_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

// The buttons' captions, and the default one's.
std::pair<Lines, std::string> Buttons(const QMessageBox& box) {
  // The captions are sorted so the comparison does not depend on button order; with no default
  // button the default caption is empty.
  Lines captions;
  for (QAbstractButton* button : box.buttons()) captions.push_back(button->text().toStdString());
  std::sort(captions.begin(), captions.end());
  return {captions, box.defaultButton() ? box.defaultButton()->text().toStdString() : ""};
}

TEST(JapaneseUiTest, MessageBoxButtonsAreJapaneseWhateverTheLocale) {
  // The C locale shows that the captions do not come from the default locale; the system locale is
  // restored at the end.
  QLocale::setDefault(QLocale::c());
  using Expected = std::pair<Lines, std::string>;
  EXPECT_EQ(Buttons(*NewMessageBox(MessageKind::Warning, "x", nullptr)), (Expected{{"OK"}, "OK"}));
  EXPECT_EQ(Buttons(*NewQuestionBox("x", false, nullptr)),
            (Expected{{"いいえ", "はい"}, "はい"}));
  EXPECT_EQ(Buttons(*NewQuestionBox("x", true, nullptr)),
            (Expected{{"いいえ", "はい", "キャンセル"}, "はい"}));
  // The fourth argument set to true makes いいえ the default instead of はい.
  EXPECT_EQ(Buttons(*NewQuestionBox("x", false, nullptr, true)),
            (Expected{{"いいえ", "はい"}, "いいえ"}));
  QLocale::setDefault(QLocale::system());
}

// Real question boxes; the other messages only recorded.
class QuestionBoxPrompter : public QtMessagePrompter {
 public:
  // Only plain messages are recorded; questions still go through QtMessagePrompter's real box,
  // which the OnNextModal handler answers.
  void show(MessageKind, const std::string& text) override { shown.push_back(text); }
  Lines shown;
};

TEST(JapaneseUiTest, TheClearFolderQuestionDefaultsToNo) {
  StoreFixture store;
  WriteAll(store.Out("a.txt"), "a");
  // The settings point output folder 0 at the store's output folder, which holds a.txt, so
  // clearing has something to ask about.
  WriteAll(store.programDir + "/ostravel.ini", "[FOLDER]\r\nOutDir0=" + store.outDir + "\r\n");
  QuestionBoxPrompter prompter;
  TfrmMain window(MainWindowSetup{store.programDir, store.Emulator(), {}}, prompter);

  std::pair<Lines, std::string> seen;
  OnNextModal([&](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    seen = Buttons(box);
    // Clicking the default button stands in for pressing Enter, so the folder's fate follows the
    // default.
    box.defaultButton()->click();  // Enter: the default button
  });
  window.findChild<QAction*>("acClearOutDir")->trigger();
  EXPECT_EQ(seen, (std::pair<Lines, std::string>{{"いいえ", "はい"}, "いいえ"}));
  EXPECT_TRUE(std::filesystem::exists(store.Out("a.txt"))) << "the default keeps the files";
}

TEST(JapaneseUiTest, CalendarsAndQtsOwnDialogsAreJapaneseUnderTheCLocale) {
  QLocale::setDefault(QLocale::c());
  // The Japanese locale is applied after the C default, so the Japanese names below can only come
  // from UseJapaneseLocale.
  UseJapaneseLocale();
  TfrmScheduleDialog dialog(QDate(2027, 1, 5));
  QCalendarWidget* calendar = dialog.findChild<QDateEdit*>("dpkFromDate")->calendarWidget();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->locale().language(), QLocale::Japanese);
  // dayName(1) is Monday in its short form.
  EXPECT_EQ(calendar->locale().dayName(1, QLocale::ShortFormat).toStdString(), "月");
  EXPECT_EQ(calendar->locale().monthName(12).toStdString(), "12月");

  // The file dialogs' labels and buttons come from Qt itself.
  QFileDialog files;
  // The non-native dialog is used so that its labels come from Qt's own translations.
  files.setOption(QFileDialog::DontUseNativeDialog);
  for (QFileDialog::DialogLabel label :
       {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Reject}) {
    QString text = files.labelText(label);
    // Code points from U+3000 upward cover Japanese punctuation, kana and kanji, so at least one
    // such character marks a Japanese label.
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; }))
        << text.toStdString();
  }
  QLocale::setDefault(QLocale::system());
}

TEST(WindowProgramTest, HelpAndNoDisplayNeedNoWindow) {
  QProcess help;
  // --help prints the usage and exits with 0 without opening a window.
  help.start(OSTRAVEL_WINDOW_EXE, {"--help"});
  ASSERT_TRUE(help.waitForFinished(30000));
  EXPECT_EQ(help.exitCode(), 0);
  EXPECT_EQ(help.readAllStandardOutput().toStdString(), kWindowUsage);

  QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
  // With the platform and display variables removed, the program finds no display and must leave
  // through its own message rather than inside Qt.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) bare.remove(name);
  QProcess headless;
  headless.setProcessEnvironment(bare);
  headless.start(OSTRAVEL_WINDOW_EXE, {"--home", "/nonexistent/never-made"});
  ASSERT_TRUE(headless.waitForFinished(30000));
  EXPECT_EQ(headless.exitStatus(), QProcess::NormalExit) << "not a crash inside Qt";
  // Exit code 1, and standard error holds exactly the no-display message, which names
  // ostravel-cli.
  EXPECT_EQ(headless.exitCode(), 1);
  EXPECT_EQ(headless.readAllStandardError().toStdString(), kNoDisplayMessage);
  EXPECT_NE(std::string(kNoDisplayMessage).find("ostravel-cli"), std::string::npos);
}

TEST(WindowProgramTest, KnowsWhichPlatformsNeedADisplay) {
  struct Case {
    const char* platform;
    const char* display;
    const char* wayland;
    bool missing;
  } cases[] = {
      {"", "", "", true},          {"", ":0", "", false},      {"", "", "wayland-0", false},
      {"xcb", "", "wayland-0", true}, {"xcb", ":1", "", false}, {"wayland", ":0", "", true},
      {"offscreen", "", "", false}, {"vnc", "", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayMissing(c.platform, c.display, c.wayland), c.missing)
        << c.platform << "|" << c.display << "|" << c.wayland;
  }
}

}  // namespace
