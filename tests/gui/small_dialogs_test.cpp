// The folder picker on real folders, the about box, and the JV-Link emulator's settings dialog
// opened through JVSetUIProperties.

#include "config/tconfig.h"
#include "dialog_test_helpers.h"
#include "gui/qt_text.h"
#include "gui/tfrm_about.h"
#include "gui/tfrm_emulator_setting.h"
#include "gui/tfrm_get_directory.h"
#include "jvlink/jvlink_emulator.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Expected text of the warning shown for every folder the picker refuses. The tests drive real
// dialogs, with RecordingHost in place of message boxes. They check which typed paths the folder
// picker's OK refuses, accepts or offers to create, and how its path field follows the start path,
// the default subfolder and the tree selection. They check that the picker scrolls to the start
// folder once the tree has loaded, that the about box shows its labels and year, and that the
// emulator's settings dialog, opened through JVSetUIProperties, refuses a missing store folder and
// saves a new one.
constexpr const char* kUnsuitable =
    "ふさわしくないディレクトリが指定されました\r\n指定し直して下さい。";

// Each test gets a fresh temp dir that already holds elsewhere/sub, so a real folder exists that
// is neither the program folder nor the temp folder.
class FolderPickerTest : public ::testing::Test {
 protected:
  FolderPickerTest() : config(host, dir.file("program")) {
    fs::create_directories(dir.file("elsewhere/sub"));
  }

  // dir and host are declared before config, so both are built before config's initializer uses
  // them; reordering these members would hand config unconstructed objects.
  TempDir dir;
  RecordingHost host;
  TConfig config;
};

TEST_F(FolderPickerTest, OkRefusesUnsuitableFoldersAndOffersToCreateMissingOnes) {
  struct Case {
    std::string typed;
    Answer answer;
    std::vector<HostMessage> messages;
    bool accepted;
    std::string chosen;
  };
  // The bare program folder is expected to be refused, while the same path with a trailing slash
  // is accepted and reported without the slash.
  const std::string program = config.AppDir;
  const std::string missing = dir.file("new/deeper");
  // The question quotes the missing path with a trailing slash, matching the typed "new/deeper/".
  const std::string createQuestion =
      "ディレクトリ " + missing + "/ は存在しません\r\n新しく作成しますか？";
  // Refused cases queue an answer that is never asked for. The No case must come before the Yes
  // case, because only the Yes case creates the folder and the check below expects it absent until
  // then.
  const std::vector<Case> cases = {
      {"", Answer::Yes, {{HostMessage::Warn, kUnsuitable}}, false, ""},
      {"   ", Answer::Yes, {{HostMessage::Warn, kUnsuitable}}, false, ""},
      {program, Answer::Yes, {{HostMessage::Warn, kUnsuitable}}, false, ""},
      {config.TempDir, Answer::Yes, {{HostMessage::Warn, kUnsuitable}}, false, ""},
      {"relative/folder", Answer::Yes, {{HostMessage::Warn, kUnsuitable}}, false, ""},
      {program + "/", Answer::Yes, {}, true, program},
      {dir.file("elsewhere"), Answer::Yes, {}, true, dir.file("elsewhere")},
      {missing + "/", Answer::No, {{HostMessage::Ask, createQuestion}}, false, ""},
      {missing + "/", Answer::Yes, {{HostMessage::Ask, createQuestion}}, true, missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed: " + c.typed);
    // Messages are cleared and exactly one answer is queued per case, so the create question in
    // the last two cases takes this case's answer.
    host.messages.clear();
    host.answers = {c.answer};
    // A new picker per case keeps a refused or accepted state from leaking into the next case.
    TfrmGetDirectory picker("", "", "", config, host);
    Child<QLineEdit>(picker, "edtPath")->setText(Q(c.typed));
    int closed = 0;
    // Counting finished tells whether OK closed the dialog, since a refusal leaves it open without
    // emitting.
    QObject::connect(&picker, &QDialog::finished, [&closed] { ++closed; });
    Child<QPushButton>(picker, "btnOk")->click();
    ExpectMessages(host, c.messages);
    EXPECT_EQ(closed, c.accepted ? 1 : 0);
    if (c.accepted) {
      EXPECT_EQ(picker.result(), QDialog::Accepted);
      EXPECT_EQ(picker.ChosenDirectory(), c.chosen);
    }
    // The missing folder exists only after the case that answered Yes to creating it; every
    // earlier case must leave it absent.
    EXPECT_EQ(fs::exists(missing), c.accepted && c.chosen == missing);
  }
}

TEST_F(FolderPickerTest, PathFollowsTheStartPathAndTheTreeWithTheDefaultSubfolder) {
  // With no start path and subfolder "Data", the path is the program folder plus "/Data".
  TfrmGetDirectory fresh("", "", "Data", config, host);
  EXPECT_EQ(fresh.windowTitle().toStdString(), "ディレクトリの設定");
  EXPECT_EQ(Child<QLineEdit>(fresh, "edtPath")->text().toStdString(), config.AppDir + "/Data");

  const std::string start = dir.file("elsewhere");
  // The subfolder is padded with spaces; the expected path after the tree moves shows it trimmed,
  // while the initial path is the start folder alone.
  TfrmGetDirectory picker("保存先", start, " Data ", config, host);
  EXPECT_EQ(picker.windowTitle().toStdString(), "保存先");
  QLineEdit* path = Child<QLineEdit>(picker, "edtPath");
  EXPECT_EQ(path->text().toStdString(), start);
  QTreeView* tree = Child<QTreeView>(picker, "lstDirectory");
  auto* folders = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_NE(folders, nullptr);
  EXPECT_EQ(folders->filePath(tree->currentIndex()).toStdString(), start);

  tree->setCurrentIndex(folders->index(Q(dir.file("elsewhere/sub"))));
  EXPECT_EQ(path->text().toStdString(), dir.file("elsewhere/sub") + "/Data");

  // With no subfolder, selecting a folder in the tree makes the path exactly that folder.
  TfrmGetDirectory plain("", "", "", config, host);
  EXPECT_EQ(Child<QLineEdit>(plain, "edtPath")->text().toStdString(), config.AppDir);
  QTreeView* plainTree = Child<QTreeView>(plain, "lstDirectory");
  auto* plainFolders = qobject_cast<QFileSystemModel*>(plainTree->model());
  plainTree->setCurrentIndex(plainFolders->index(Q(start)));
  EXPECT_EQ(Child<QLineEdit>(plain, "edtPath")->text().toStdString(), start);
}

TEST_F(FolderPickerTest, OpensScrolledToTheStartFolder) {
  // Far down a long list of folders, under folders the tree has not read yet.
  for (int i = 0; i < 60; ++i) fs::create_directories(dir.file("many/d" + std::to_string(100 + i)));
  // d157 is near the end of d100..d159, so it sits below the visible area unless the tree scrolls
  // to it.
  const std::string start = dir.file("many/d157");
  TfrmGetDirectory picker("", start, "", config, host);
  picker.show();
  QTreeView* tree = Child<QTreeView>(picker, "lstDirectory");
  auto* folders = qobject_cast<QFileSystemModel*>(tree->model());
  // Until the tree has read the sixty folders beside it, which moves the start folder down.
  QElapsedTimer waited;
  waited.start();
  // QFileSystemModel fills rows asynchronously, so events are pumped until all 60 siblings are
  // listed or 5 seconds pass.
  while (folders->rowCount(folders->index(Q(dir.file("many")))) < 60 && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // A few more event rounds let the view lay out and scroll after the last rows arrive.
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QModelIndex current = tree->currentIndex();
  EXPECT_EQ(folders->filePath(current).toStdString(), start);
  EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(current)))
      << "the start folder is in sight once the tree has read its folders";
}

TEST(AboutBoxTest, ShowsNameVersionAndTheYearInItsNotice) {
  TfrmAbout about(QDate(2031, 4, 1), nullptr);
  EXPECT_EQ(about.windowTitle().toStdString(), "バージョン情報");
  EXPECT_EQ(Child<QLabel>(about, "lblName")->text().toStdString(), "Ostravel");
  EXPECT_EQ(Child<QLabel>(about, "lblVersion")->text().toStdString(), "Ver.4.01");
  EXPECT_TRUE(Child<QLabel>(about, "lblCopyright")->text().contains("2031"));
  Child<QPushButton>(about, "btnOk")->click();
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(EmulatorSettingTest, JvSetUiPropertiesEditsTheStoreFolderAndPace) {
  TempDir dir;
  RecordingHost host;
  fs::create_directories(dir.file("other-store"));
  JvLinkEmulator emulator(dir.path());
  // Makes JVSetUIProperties open the real settings dialog with this host; the store folder
  // defaults to "store" under the emulator's folder.
  UseEmulatorSettingDialog(emulator, host);
  ASSERT_EQ(emulator.StoreDir(), dir.file("store"));

  // A store folder that does not exist is refused; cancel then leaves everything as it was.
  OnNextModal([&](QDialog& dialog) {
    EXPECT_EQ(Child<QLineEdit>(dialog, "edtStoreDir")->text().toStdString(), dir.file("store"));
    EXPECT_EQ(Child<QSpinBox>(dialog, "edtPace")->value(), kDefaultDownloadPace);
    Child<QLineEdit>(dialog, "edtStoreDir")->setText(Q(dir.file("missing")));
    Child<QPushButton>(dialog, "btnOk")->click();
    // A refused OK leaves the dialog open, so the callback can still press cancel.
    EXPECT_TRUE(dialog.isVisible());
    Child<QPushButton>(dialog, "btnCancel")->click();
  });
  // JVSetUIProperties returns 0 even when the dialog was cancelled.
  EXPECT_EQ(emulator.JVSetUIProperties(), 0);
  EXPECT_EQ(host.texts(HostMessage::Warn),
            std::vector<std::string>{"指定されたストアフォルダが存在しません。\r\n\r\n" +
                                     dir.file("missing")});
  EXPECT_EQ(emulator.StoreDir(), dir.file("store"));
  // Cancel writes no settings file, in addition to keeping the old store folder.
  EXPECT_FALSE(fs::exists(dir.file(kEmulatorSettingsFile)));

  OnNextModal([&](QDialog& dialog) {
    Child<QLineEdit>(dialog, "edtStoreDir")->setText(Q(dir.file("other-store")));
    Child<QSpinBox>(dialog, "edtPace")->setValue(3);
    Child<QPushButton>(dialog, "btnOk")->click();
  });
  EXPECT_EQ(emulator.JVSetUIProperties(), 0);
  EXPECT_EQ(emulator.StoreDir(), dir.file("other-store"));
  // Reading the settings back from disk shows that OK both changed the live emulator and saved
  // folder and pace.
  EmulatorSettings saved = LoadEmulatorSettings(dir.path());
  EXPECT_EQ(saved.storeDir, dir.file("other-store"));
  EXPECT_EQ(saved.pace, 3);
}

}  // namespace
