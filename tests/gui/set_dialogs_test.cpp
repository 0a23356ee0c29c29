// The set page and the set definition dialog as real widgets on a store with a real file.

#include "gui/set_page.h"
#include "gui/tfrm_set_teigi.h"
#include "sets/set_def.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/file_io.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Every record type of RACE, in slot order.
std::array<std::string, kRecordSlots> Slots13() {
  // One record type per slot, 13 in all, in the order the dialog's boxes use.
  return {"RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4", "O5", "O6", "WF", "JG"};
}

// Data kinds are 1-based and rows 0-based, so kind 2 is row 1.
std::string Cell(QTableWidget* grid, int dataKind, int column) {
  return grid->item(dataKind - 1, column)->text().toStdString();
}

class SetDialogTest : public ::testing::Test {
 protected:
  // Members initialize in declaration order, dir and host before sets, so both exist when sets is
  // built from them.
  SetDialogTest() : sets(host, dir.path()) {
    // The bank goes to index 2, which the dialog shows as set number "3"; Specs[1] is data kind 2.
    Bank bank = EmptyBank();
    bank.SetTitle = "当日";
    bank.Specs[1].Taisho = true;
    // Option 2 shows as the second radio item checked and as "今週" in the grid.
    bank.Specs[1].Option = 2;
    bank.Specs[1].RecSpec[0] = "RA";
    bank.Specs[1].RecSpec[1] = "SE";
    sets.SetBank(2, bank);
  }

  template <typename T>
  T* Find(QWidget& parent, const char* name) {
    // EXPECT rather than ASSERT, so a missing widget is reported by name and the test goes on.
    T* widget = parent.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QCheckBox* Box(QWidget& dialog, int slot) {
    // Slot numbers are padded to two digits: slot 3 is "checkRecSpec03".
    return Find<QCheckBox>(dialog, QString("checkRecSpec%1").arg(slot, 2, 10, QChar('0'))
                                       .toStdString().c_str());
  }
  // The option item checked (0 or 1), -1 for none; and whether the group is enabled.
  std::pair<int, bool> Option(QWidget& dialog) {
    QGroupBox* group = Find<QGroupBox>(dialog, "radioOption");
    QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    // Items are counted in findChildren order; if none is checked the result stays -1.
    int checked = -1;
    for (int i = 0; i < items.size(); ++i) {
      if (items[i]->isChecked()) checked = i;
    }
    return {checked, group->isEnabled()};
  }

  // The declaration order of these three members is what the constructor relies on.
  TempDir dir;
  RecordingHost host;
  TSetDef sets;
};

TEST_F(SetDialogTest, ShowsTheSetAndEachDataKindWithItsBoxesAndOptionRule) {
  TfrmSetTeigi dialog(sets, host, 2);
  EXPECT_EQ(Find<QLineEdit>(dialog, "edtSetNo")->text().toStdString(), "3");
  EXPECT_EQ(Find<QLineEdit>(dialog, "edtSetTitle")->text().toStdString(), "当日");
  QTableWidget* grid = Find<QTableWidget>(dialog, "gridSpec");
  // One row per data kind and six columns: number, code, name, target mark, option, record list.
  ASSERT_EQ(grid->rowCount(), 13);
  ASSERT_EQ(grid->columnCount(), 6);
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text().toStdString(), "データ種別");
  EXPECT_EQ((std::vector<std::string>{Cell(grid, 2, 0), Cell(grid, 2, 1), Cell(grid, 2, 2),
                                      Cell(grid, 2, 3), Cell(grid, 2, 4), Cell(grid, 2, 5)}),
            (std::vector<std::string>{"2", "RACE", "レース情報", "○", "今週", "RA,SE"}));
  EXPECT_EQ(Cell(grid, 13, 1), "MING");
  EXPECT_EQ(Cell(grid, 13, 3), "");
  EXPECT_EQ(Cell(grid, 13, 4), "通常");
  // The first data kind's panel is shown when the dialog opens.
  EXPECT_EQ(dialog.CurrentDataKind(), 1) << "the first row is shown on opening";

  struct Case {
    int dataKind;
    int visibleBoxes;
    const char* firstCaption;
    int option;  // item checked
    bool optionEnabled;
  };
  // For each kind: how many boxes show, the first caption, the checked option item and whether the
  // option group can be changed. For example, kind 3 shows 8 boxes with its option group disabled.
  const Case cases[] = {
      {1, 1, "TK : 特別登録馬", 0, true},   {2, 13, "RA : レース詳細", 1, true},
      {3, 8, "UM : 競走馬マスタ", 0, false}, {7, 7, "UM : 競走馬マスタ", 1, false},
      {8, 8, "UM : 競走馬マスタ", 1, false}, {9, 1, "CK : 出走別着度数", 0, true},
      {13, 2, "DM : タイム型データマイニング予想", 0, false},
  };
  for (const Case& c : cases) {
    grid->setCurrentCell(c.dataKind - 1, 2);
    EXPECT_EQ(dialog.CurrentDataKind(), c.dataKind);
    int visible = 0;
    // isVisibleTo is used because the dialog is never shown, so isVisible would be false for every
    // box.
    for (int slot = 1; slot <= 13; ++slot) visible += Box(dialog, slot)->isVisibleTo(&dialog);
    EXPECT_EQ(visible, c.visibleBoxes) << c.dataKind;
    EXPECT_EQ(Box(dialog, 1)->text().toStdString(), c.firstCaption);
    EXPECT_EQ(Option(dialog), std::make_pair(c.option, c.optionEnabled)) << c.dataKind;
  }
  // Back on kind 2, the boxes of the stored RA and SE slots come up checked and the rest
  // unchecked.
  grid->setCurrentCell(1, 0);
  EXPECT_TRUE(Box(dialog, 1)->isChecked());
  EXPECT_TRUE(Box(dialog, 2)->isChecked());
  EXPECT_FALSE(Box(dialog, 3)->isChecked());
  EXPECT_EQ(Box(dialog, 13)->text().toStdString(), "JG : 競走馬除外情報に関する情報");
}

TEST_F(SetDialogTest, OneLayoutFitsWithinSixHundredPixelsWhateverTheRow) {
  Bank full = EmptyBank();
  // Every RACE slot is filled, which gives the longest record list a row can have.
  full.Specs[1].RecSpec = Slots13();  // every RACE type: the longest record list
  sets.SetBank(4, full);
  TfrmSetTeigi dialog(sets, host, 4);
  // Shown, with events processed, so that geometry and focus are the real ones.
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, "edtSetTitle")) << "the first focus";

  const QSize size = dialog.size();
  EXPECT_LE(size.height(), 600);
  std::vector<QRect> places;
  // Box positions are taken from the first kind's panel and must hold for every other kind.
  for (int slot = 1; slot <= kRecordSlots; ++slot) places.push_back(Box(dialog, slot)->geometry());
  for (int k = 1; k <= kSetDataKinds; ++k) {
    SCOPED_TRACE(k);
    // gridSpecClick takes the 1-based kind.
    dialog.gridSpecClick(k);
    QCoreApplication::processEvents();
    // The size stays the same whichever kind is shown, and it equals the size hint's height.
    EXPECT_EQ(dialog.size(), size) << "nothing grows or shrinks";
    EXPECT_EQ(dialog.sizeHint().height(), dialog.height());
    for (int slot = 1; slot <= kRecordSlots; ++slot) {
      QCheckBox* box = Box(dialog, slot);
      // Hidden boxes keep their place as well, so showing a kind never moves a box.
      EXPECT_EQ(box->geometry(), places[static_cast<std::size_t>(slot - 1)]) << "box " << slot;
      // Only shown boxes are checked for lying inside the dialog and for keeping their full
      // caption width.
      if (!box->isVisible()) continue;
      QRect onDialog(box->mapTo(&dialog, QPoint(0, 0)), box->size());
      EXPECT_TRUE(dialog.rect().contains(onDialog)) << "box " << slot << " is shown whole";
      EXPECT_GE(box->width(), box->sizeHint().width()) << "box " << slot << " caption is not cut";
    }
    for (const char* button : {"btnToroku", "btnCancel", "btnKakutei"}) {
      QPushButton* shown = Find<QPushButton>(dialog, button);
      EXPECT_TRUE(dialog.rect().contains(QRect(shown->mapTo(&dialog, QPoint(0, 0)), shown->size())))
          << button;
    }
  }
  // Thirteen boxes stand in two columns.
  EXPECT_EQ(Box(dialog, 8)->geometry().top(), Box(dialog, 1)->geometry().top());
  // Box 8 starts at the top of the column, right of box 7, so boxes 1 to 7 and 8 to 13 form two
  // columns.
  EXPECT_GT(Box(dialog, 8)->geometry().left(), Box(dialog, 7)->geometry().right());

  QTableWidget* grid = Find<QTableWidget>(dialog, "gridSpec");
  // The tooltip holds the full comma-joined list even when the cell is too narrow to show it.
  EXPECT_EQ(grid->item(1, 5)->toolTip().toStdString(), "RA,SE,HR,H1,H6,O1,O2,O3,O4,O5,O6,WF,JG")
      << "the record list in full, wider than its column";
}

TEST_F(SetDialogTest, ConfirmStoresThePanelIntoTheCopyOnly) {
  TfrmSetTeigi dialog(sets, host, 2);
  QTableWidget* grid = Find<QTableWidget>(dialog, "gridSpec");
  QCheckBox* taisho = Find<QCheckBox>(dialog, "checkTaisho");
  QPushButton* confirm = Find<QPushButton>(dialog, "btnKakutei");

  // A target without any record type is refused.
  grid->setCurrentCell(0, 0);
  // Kind 1 has no record type stored, so marking it as a target and confirming is refused with a
  // warning.
  taisho->setChecked(true);
  confirm->click();
  EXPECT_EQ(host.texts(HostMessage::Warn),
            std::vector<std::string>{"取得対象となるレコード種別が1つも選択されていません"});
  // The refusal leaves the edited copy unchanged.
  EXPECT_FALSE(dialog.EditedBank().Specs[0].Taisho);

  // Not a target, no record type: accepted.
  grid->setCurrentCell(1, 0);
  // Kind 2 with target and both stored boxes cleared is accepted, and its grid row loses its mark
  // and its list.
  taisho->setChecked(false);
  Box(dialog, 1)->setChecked(false);
  Box(dialog, 2)->setChecked(false);
  confirm->click();
  EXPECT_EQ(Cell(grid, 2, 3), "");
  EXPECT_EQ(Cell(grid, 2, 5), "");
  EXPECT_FALSE(dialog.EditedBank().Specs[1].Taisho);

  // TCVN stored with option 1 is confirmed with the forced option 2.
  grid->setCurrentCell(6, 0);
  // Row 6 is kind 7, whose option group is disabled; confirming stores option 2 however the kind
  // was stored.
  taisho->setChecked(true);
  Box(dialog, 6)->setChecked(true);
  Box(dialog, 7)->setChecked(true);
  confirm->click();
  EXPECT_EQ(Cell(grid, 7, 3), "○");
  EXPECT_EQ(Cell(grid, 7, 4), "今週");
  EXPECT_EQ(Cell(grid, 7, 5), "RA,SE");
  EXPECT_EQ(dialog.EditedBank().Specs[6].Option, 2);

  // Changes not confirmed are dropped when another row is shown.
  Box(dialog, 1)->setChecked(true);
  // Leaving the row and coming back reloads the panel from the copy, so the unconfirmed tick on
  // box 1 is lost.
  grid->setCurrentCell(0, 0);
  grid->setCurrentCell(6, 0);
  EXPECT_FALSE(Box(dialog, 1)->isChecked());

  // Confirm writes only to the dialog's copy; the store changes only on register.
  EXPECT_TRUE(sets.GetBank(2).Specs[1].Taisho) << "the store is untouched before registering";
}

TEST_F(SetDialogTest, RegisterSavesTheCopyAndCancelLeavesTheStore) {
  // The same edit, closed first with "キャンセル", then with "セット登録".
  auto editAndClose = [&](const char* button) {
    TfrmSetTeigi dialog(sets, host, 2);
    Find<QLineEdit>(dialog, "edtSetTitle")->setText("変更後");
    Find<QCheckBox>(dialog, "checkTaisho")->setChecked(true);
    Box(dialog, 1)->setChecked(true);
    Find<QPushButton>(dialog, "btnKakutei")->click();
    Find<QPushButton>(dialog, button)->click();
    // The result is read after the closing button has set it.
    return dialog.result();
  };
  EXPECT_EQ(editAndClose("btnCancel"), QDialog::Rejected);
  EXPECT_EQ(sets.GetBank(2).SetTitle, "当日");
  EXPECT_FALSE(sets.GetBank(2).Specs[0].Taisho);

  EXPECT_EQ(editAndClose("btnToroku"), QDialog::Accepted);
  EXPECT_EQ(sets.GetBank(2).SetTitle, "変更後");
  EXPECT_TRUE(sets.GetBank(2).Specs[0].Taisho);

  std::optional<std::vector<std::string>> lines = ReadTextLines(sets.FilePath());
  ASSERT_TRUE(lines);
  // With 16 lines per set, set 2's title is at index 34 and its first SetDef line at 35.
  ASSERT_EQ(lines->size(), 209u);
  // The file holds the title in its own encoding, not as the UTF-8 that was typed.
  EXPECT_EQ((*lines)[2 * 16 + 2], "SetTitle=" + std::string("\x95\xCF\x8D\x58\x8C\xE3"));
  // Confirmed kind 1 is written as a target with the single record type TK.
  EXPECT_EQ((*lines)[2 * 16 + 3], "SetDef=1,TOKU,1,1,TK,,,,,,,,,,,,,/");
}

TEST_F(SetDialogTest, ATitleTheFileCannotHoldIsRefused) {
  TfrmSetTeigi dialog(sets, host, 2);
  // This character cannot be written in the file's encoding, so registering warns once, shows no
  // error and neither closes as accepted nor changes the store.
  Find<QLineEdit>(dialog, "edtSetTitle")->setText("😀");
  Find<QPushButton>(dialog, "btnToroku")->click();
  EXPECT_EQ(host.texts(HostMessage::Warn).size(), 1u);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(sets.GetBank(2).SetTitle, "当日");
  EXPECT_TRUE(host.texts(HostMessage::Error).empty());
}

TEST_F(SetDialogTest, ATitleReadWithBytesThatAreNotCp932RegistersUnchanged) {
  // The title bytes are not valid in the file's encoding; Load still accepts the file.
  WriteAll(sets.FilePath(), "SetNo=1\r\nSetTitle=\x80" + std::string("\x8D\xA1") + "\r\n");
  ASSERT_TRUE(sets.Load());
  TfrmSetTeigi dialog(sets, host, 0);
  // The bytes that cannot be read show as the replacement character.
  EXPECT_EQ(Find<QLineEdit>(dialog, "edtSetTitle")->text().toStdString(), "\uFFFD今");
  Find<QPushButton>(dialog, "btnToroku")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(host.messages.empty());
  // Registering without any edit writes the title's original bytes back unchanged.
  EXPECT_NE(ReadAll(sets.FilePath()).find("SetTitle=\x80\x8D\xA1\r\n"), std::string::npos);
}

TEST_F(SetDialogTest, SetPageShowsTitlesAndRefreshesThemAfterTheDialog) {
  TSetPage page(sets, host);
  QPushButton* update = Find<QPushButton>(page, "btnSetUpdate");
  std::vector<std::string> captions;
  for (int i = 1; i <= 8; ++i) {
    captions.push_back(
        Find<QRadioButton>(page, QString("radioTaishoSet%1").arg(i).toStdString().c_str())
            ->text().toStdString());
  }
  // Eight radio buttons, one per set; only set 3 has a title.
  EXPECT_EQ(captions, (std::vector<std::string>{"", "", "当日", "", "", "", "", ""}));
  // With no button checked the selection is -1.
  EXPECT_EQ(page.SelectedSet(), -1);

  // Updating with no set chosen only warns.
  update->click();
  EXPECT_EQ(host.texts(HostMessage::Warn),
            std::vector<std::string>{
                "変更対象となるセットが選択されていません\r\n\r\n変更対象セットをチェックして下さい"});

  QRadioButton* third = Find<QRadioButton>(page, "radioTaishoSet3");
  third->setChecked(true);
  bool answered = false;
  // The zero-delay timer fires inside the modal loop that the second click opens, so it can work
  // the dialog while click() is still blocked.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfrmSetTeigi*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("edtSetNo")->text().toStdString(), "3");
    dialog->findChild<QLineEdit*>("edtSetTitle")->setText("新しい名前");
    dialog->findChild<QPushButton*>("btnToroku")->click();
    answered = true;
  });
  update->click();
  // answered is true only if the dialog opened modally and the lambda ran before click() returned.
  EXPECT_TRUE(answered);
  // After the dialog is registered the page refreshes that set's caption.
  EXPECT_EQ(third->text().toStdString(), "新しい名前");
}

}  // namespace
