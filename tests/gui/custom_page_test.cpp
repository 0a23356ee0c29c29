// The page "カスタム出力" as real widgets: its two update buttons and the refetch box, run
// against an emulator store through the core.

#include "app/app_core.h"
#include "dialog_test_helpers.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// Each test starts from a main window whose output folder 0 is the emulator store's output folder,
// shown, settled and switched to the カスタム出力 page.
class CustomPageTest : public MainWindowTest {
 protected:
  CustomPageTest() {
    // The settings are written before Open so that the window reads them when it is built.
    WriteSettings({"[FOLDER]", "OutDir0=" + store.outDir});
    window = Open();
    ShowAndSettle(*window);
    window->ShowPage(RunPage::Custom);
  }
  // Re-reads the whole log on each call, so it sees lines added by clicks since the last check;
  // only an exact line counts.
  bool Logged(const std::string& line) const {
    Lines log = LogLines(*window);
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  std::unique_ptr<TfrmMain> window;
};

TEST_F(CustomPageTest, TheStoredDataButtonRunsKind11AndUnchecksTheRefetchBoxOnSuccess) {
  auto* refetch = Child<QCheckBox>(*window, "checkCustomRefetch");
  EXPECT_EQ(refetch->text().toStdString(), "蓄積系データの再取得を行う");
  EXPECT_FALSE(refetch->isChecked());
  refetch->setChecked(true);
  auto* button = Child<QPushButton>(*window, "btnCustomDbUpdate");
  EXPECT_EQ(button->text().toStdString(), "データベースを最新の状態に更新 （蓄積系）");

  // The run finishes inside click(), so the log and the box can be checked straight after it.
  button->click();

  Lines log = LogLines(*window);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "《 カスタム出力 》");
  EXPECT_TRUE(Logged("> 処理終了"));
  // A run that ends with 処理終了 clears the refetch box that was checked before it.
  EXPECT_FALSE(refetch->isChecked());
}

TEST_F(CustomPageTest, TheStartButtonRunsKind11AndTheRealtimeButtonKind12) {
  auto* refetch = Child<QCheckBox>(*window, "checkCustomRefetch");
  refetch->setChecked(true);
  // No race days in the schedule: the real-time update has nothing to ask for and fails.
  auto* realtime = Child<QPushButton>(*window, "btnCustomSokuhoUpdate");
  EXPECT_EQ(realtime->text().toStdString(), "速報データによる更新");
  realtime->click();
  EXPECT_EQ(LogLines(*window).front(), "《 カスタム出力 》");
  EXPECT_TRUE(Logged("*** 正常に取得できませんでした"));
  // A failed update leaves the refetch choice as it was.
  EXPECT_TRUE(refetch->isChecked());

  // On this page the start button runs the same database update, and on success it clears the box
  // as well.
  Child<QPushButton>(*window, "btnStart")->click();
  EXPECT_TRUE(Logged("《 カスタム出力 データベース更新 》"));
  EXPECT_FALSE(refetch->isChecked());
}

TEST_F(CustomPageTest, TheLastTwoButtonsOpenTheSheetAndTheEditor) {
  struct Case {
    const char* button;
    const char* text;
    const char* window;
  } cases[] = {{"btnCustomSheet", "データ表示シートを開く", "Ostravel カスタムデータ"},
               {"btnCustomDef", "カスタム・データ定義の編集", "カスタム・データ定義の編集"}};
  // For each case: the caption, the enabled state, and the dialog that the click opens, which the
  // OnNextModal handler inspects.
  for (const Case& c : cases) {
    auto* button = Child<QPushButton>(*window, c.button);
    EXPECT_EQ(button->text().toStdString(), c.text);
    EXPECT_TRUE(button->isEnabled());
    std::string title;
    bool modal = false;
    // The handler is registered before the click because the modal dialog blocks inside click().
    OnNextModal([&](QDialog& dialog) {
      title = dialog.windowTitle().toStdString();
      // It counts as modal over the window only when the dialog's parent is the main window
      // itself.
      modal = dialog.isModal() && dialog.parentWidget() == window.get();
    });
    button->click();
    EXPECT_EQ(title, c.window);
    EXPECT_TRUE(modal) << "shown modally over the main window";
  }
}

}  // namespace
