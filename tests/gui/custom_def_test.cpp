// The definition editor and its two dialogs as real widgets on a program folder with the
// supplied templates: making, opening and saving definitions with every question and warning,
// the grid's check boxes and conversion choices, moving, adding and deleting rows.

#include "config/tconfig.h"
#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "custom/template_files.h"
#include "custom_window_helpers.h"
#include "gui/tfrm_custom_def.h"
#include "support/temp_dir.h"
#include "util/result_codes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;
using Def = TfrmCustomDef;

// These are positions in the template catalogue. As the new-definition test checks, 0 is レース詳細
// (RA) and 1 is 馬毎レース情報 (SE). 5 is the template the add-fields test starts from.
constexpr int kRaIndex = 0;
constexpr int kSeIndex = 1;
constexpr int kDenmaIndex = 5;
// This question is asked on New, Open and closing, before the open definition's edits would be
// dropped.
constexpr const char* kKeepQuestion = "現在編集中のファイルを保存しますか？";

// Members are built in declaration order. So home, host and config exist before the editor is
// given config, custom, types and host; declaring editor above them would hand it unbuilt objects.
class CustomDefTest : public ::testing::Test {
 protected:
  CustomDefTest() : config(host, home.path()), editor(config, custom, types, host) {
    // A first start's settings: the field-count alarm on at 255.
    config.CustomFieldAlarm = true;
    config.CustomMaxField = 255;
    // Copies the supplied templates into the template folder, where the catalogue and the add
    // dialog read them.
    InstallCustomTemplates(config.TemplateDir, kSuppliedTemplateDir);
    // The grid and the conversion group are looked up by object name once. Every other widget is
    // reached through Child.
    grid = Child<QTableWidget>(editor, "gridDef");
    group = Child<QGroupBox>(editor, "groupConvert");
  }

  // The definition file at `path`, loaded on its own.
  std::unique_ptr<TCustom> Loaded(const std::string& path) {
    // EXPECT, not ASSERT, lets the helper still return the object, and the failure message carries
    // the path.
    auto loaded = std::make_unique<TCustom>(host);
    EXPECT_EQ(loaded->LoadDefinition(path), kResultOk) << path;
    return loaded;
  }
  std::string TemplatePath(int index) const {
    return config.TemplateDir + "/" + types.TemplateFileName(index);
  }
  std::string UserDef(const std::string& name) const {
    return config.UserDefDir + "/" + name + ".dat";
  }
  // A definition of `fields` fields of type X, each output when `output`.
  void WriteDefinition(const std::string& path, int fields, bool output) {
    TCustom definition(host);
    // Every field gets record type RA, its index as item number and type X. So 300 fields pass the
    // 255 alarm, and `output` false gives an output count of zero.
    definition.ResetDefinition(static_cast<std::uint16_t>(fields), 1);
    definition.DataType = "RA";
    for (int i = 1; i <= fields; ++i) {
      CustomField& field = definition.Field(i);
      field = {output ? std::uint8_t{1} : std::uint8_t{0}, "RA", std::to_string(i), "項目", "列",
               1, 2, "X", -1, -1, 0, 0};
    }
    ASSERT_EQ(definition.SaveDefinition(path), kResultOk);
  }
  void Open(const std::string& path) {
    // The file dialog is modal, so its answer is queued before the click that opens it. When
    // `proposed` is given, it receives the path the dialog suggested.
    AnswerFileDialog(path);
    editor.btnOpenClick();
  }
  void SaveAs(const std::string& path, std::string* proposed = nullptr) {
    AnswerFileDialog(path, proposed);
    editor.btnSaveClick();
  }
  std::string Text(const char* name) {
    return Child<QLineEdit>(editor, name)->text().toStdString();
  }
  // The hidden columns of a row: the entry's twelve values in file order.
  Texts Values(int row) {
    // Compared row by row with FieldValues of a loaded field, this proves the grid holds exactly
    // what a file holds.
    return {CellText(*grid, row, Def::kColOutputFlag), CellText(*grid, row, Def::kColRecordType),
            CellText(*grid, row, Def::kColItemNo),     CellText(*grid, row, Def::kColItemName),
            CellText(*grid, row, Def::kColTitle),      CellText(*grid, row, Def::kColStart),
            CellText(*grid, row, Def::kColLength),     CellText(*grid, row, Def::kColFieldType),
            CellText(*grid, row, Def::kColTrimValue),  CellText(*grid, row, Def::kColCodeForm),
            CellText(*grid, row, Def::kColReserved1),  CellText(*grid, row, Def::kColReserved2)};
  }
  Texts Choices() {
    Texts texts;
    // A checked button is marked with a trailing asterisk, so one list shows both the labels and
    // the choice.
    for (QRadioButton* radio : group->findChildren<QRadioButton*>()) {
      texts.push_back(radio->text().toStdString() + (radio->isChecked() ? "*" : ""));
    }
    return texts;
  }
  void Check(int row, int column, bool on) {
    // Setting the check state runs the editor's handlers. As the check-box test shows, they copy
    // the state into the hidden columns and recount the outputs.
    grid->item(row, column)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }

  TempDir home;
  CancelRecordingHost host;
  TConfig config;
  TCustom custom{host};
  TCustomDataType types;
  TfrmCustomDef editor;
  QTableWidget* grid = nullptr;
  QGroupBox* group = nullptr;
};

TEST_F(CustomDefTest, StartsEmptyWithSeventeenColumnsOfWhichEightAreShown) {
  EXPECT_EQ(editor.windowTitle().toStdString(), "カスタム・データ定義の編集");
  EXPECT_EQ(grid->rowCount(), 0);
  ASSERT_EQ(grid->columnCount(), 17);
  const Texts titles = {"",           "出力",                 "元データ",   "No.",
                        "項目名（初期値）", "ユーザ設定列タイトル", "トリミング", "コード変換"};
  const int widths[] = {16, 30, 96, 40, 200, 200, 56, 64};
  // Columns 0 to 7 are shown with fixed titles and widths; columns 8 to 16 are hidden data
  // columns.
  for (int c = 0; c < 17; ++c) {
    EXPECT_EQ(grid->isColumnHidden(c), c >= 8) << c;
    if (c >= 8) continue;
    EXPECT_EQ(grid->horizontalHeaderItem(c)->text().toStdString(), titles[c]);
    EXPECT_EQ(grid->columnWidth(c), widths[c]) << c;
  }
  EXPECT_FALSE(group->isVisibleTo(&editor));
  EXPECT_EQ(Text("edtOutCount"), "0");
  EXPECT_TRUE(Child<QLineEdit>(editor, "edtDataType")->isReadOnly());

  // Nothing is open: saving warns, the row buttons and "説明" do nothing.
  editor.btnSaveClick();
  editor.btnFieldAddClick();
  editor.btnRowDeleteClick();
  editor.btnNotesClick();
  // Of the four clicks above, only saving warns; the others do nothing while no definition is
  // open.
  ExpectMessages(host, {{HostMessage::Warn, "ファイルが編集中ではありません"}});
}

TEST_F(CustomDefTest, NewOffersTheCatalogueWithNotesAndCopiesTheChosenTemplate) {
  Texts names;
  std::string firstNotes, secondNotes;
  // The handler runs when the catalogue opens. It records the names and the first entry's notes,
  // then selects SE to check that the notes follow the selection.
  OnNextModal([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "テンプレートの選択");
    auto* list = Child<QListWidget>(dialog, "listTemplate");
    auto* notes = Child<QPlainTextEdit>(dialog, "memoNotes");
    for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
    EXPECT_EQ(list->currentRow(), 0);
    firstNotes = notes->toPlainText().toStdString();
    list->setCurrentRow(kSeIndex);
    secondNotes = notes->toPlainText().toStdString();
    Child<QPushButton>(dialog, "btnOk")->click();
  });
  editor.btnNewClick();
  // There are nine templates, and the last one is marked with a star.
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[0], "レース詳細");
  EXPECT_EQ(names[8], "★過去成績");
  EXPECT_EQ(firstNotes, "指定されたレースの情報を出力します。\n\n\n--- 含まれるレコード種別 ---\n"
                        "\nRA : レース詳細");
  EXPECT_EQ(secondNotes.rfind("指定されたレースの出走馬毎の情報を出力します。", 0), 0u);

  // A new definition has no file and is unmodified. Its name defaults to （未設定） and title output is
  // on.
  EXPECT_EQ(editor.CurrentDataType(), "SE");
  EXPECT_EQ(editor.CurrentFile(), "");
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(Text("edtDataType"), "馬毎レース情報");
  EXPECT_EQ(Text("edtDefName"), "（未設定）");
  EXPECT_TRUE(Child<QCheckBox>(editor, "checkTitleOut")->isChecked());
  std::unique_ptr<TCustom> seTemplate = Loaded(TemplatePath(kSeIndex));
  ASSERT_EQ(grid->rowCount(), seTemplate->FieldCount);
  // Grid row `row` holds template field row + 1, since fields are numbered from one.
  for (int row = 0; row < grid->rowCount(); ++row) {
    EXPECT_EQ(Values(row), FieldValues(seTemplate->Field(row + 1))) << row;
  }
  EXPECT_EQ(Text("edtOutCount"), std::to_string(seTemplate->OutputCount));

  // Row 3, 競馬場コード: no trimming, conversion pattern 1; row 1, 開催年: trim off, no choice.
  EXPECT_EQ(CellText(*grid, 2, Def::kColSource), "馬毎レース情報");
  EXPECT_EQ(CellText(*grid, 2, Def::kColItemName), "競馬場コード");
  EXPECT_EQ(CellText(*grid, 2, Def::kColConversion), "ﾊﾟﾀｰﾝ1");
  // Row 2 has no check state at all, so its trimming cannot be toggled. Row 0 has one, and it is
  // off.
  EXPECT_FALSE(grid->item(2, Def::kColTrim)->data(Qt::CheckStateRole).isValid());
  EXPECT_FALSE(grid->item(2, Def::kColTrim)->flags() & Qt::ItemIsUserCheckable);
  EXPECT_EQ(grid->item(0, Def::kColTrim)->checkState(), Qt::Unchecked);
  EXPECT_EQ(CellText(*grid, 0, Def::kColConversion), "");
  EXPECT_EQ(grid->item(0, Def::kColOutput)->checkState(), Qt::Checked);
  EXPECT_EQ(CellText(*grid, 12, Def::kColConversion), "ﾊﾟﾀｰﾝ1") << "負担重量, 0.9";
  // Only the user title column is editable; item names are fixed.
  EXPECT_TRUE(grid->item(0, Def::kColTitle)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(grid->item(0, Def::kColItemName)->flags() & Qt::ItemIsEditable);

  // Cancelled, or OK without a selection: nothing changes.
  OnNextModal([](QDialog& dialog) { dialog.reject(); });
  // A rejected dialog and an OK with nothing selected both leave the SE definition in place; only
  // the second warns.
  editor.btnNewClick();
  OnNextModal([](QDialog& dialog) {
    Child<QListWidget>(dialog, "listTemplate")->clearSelection();
    Child<QPushButton>(dialog, "btnOk")->click();
  });
  editor.btnNewClick();
  ExpectMessages(host, {{HostMessage::Warn, "テンプレートが選択されていません"}});
  EXPECT_EQ(editor.CurrentDataType(), "SE");
}

TEST_F(CustomDefTest, SavingProposesTheNameAndAsksBeforeReplacingAnotherFile) {
  NewFromTemplate(editor, kRaIndex);
  // The save dialog proposes UserDefDir/<definition name>.dat, here built from the default name.
  // Cancelling it writes nothing.
  std::string proposed;
  CancelFileDialog(&proposed);
  editor.btnSaveClick();
  EXPECT_EQ(proposed, UserDef("（未設定）"));
  EXPECT_FALSE(std::filesystem::exists(UserDef("（未設定）")));

  // A first save under a new name asks nothing, and the definition takes the file's base name as
  // its name.
  SaveAs(UserDef("mine"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(editor.CurrentFile(), UserDef("mine"));
  EXPECT_EQ(Text("edtDefName"), "mine");
  std::unique_ptr<TCustom> saved = Loaded(UserDef("mine"));
  std::unique_ptr<TCustom> raTemplate = Loaded(TemplatePath(kRaIndex));
  EXPECT_EQ(saved->DataType, "RA");
  EXPECT_EQ(saved->TitleOut, 1);
  ASSERT_EQ(saved->FieldCount, raTemplate->FieldCount);
  for (int i = 1; i <= saved->FieldCount; ++i) {
    EXPECT_EQ(saved->Field(i), raTemplate->Field(i)) << i;
  }

  // The open file again: no question. Another existing file: asked, and No leaves it.
  Child<QCheckBox>(editor, "checkTitleOut")->click();
  // Toggling title output marks the definition modified. Saving over its own file asks nothing,
  // writes TitleOut 0 and clears the mark.
  EXPECT_TRUE(editor.Modified());
  SaveAs(UserDef("mine"), &proposed);
  EXPECT_EQ(proposed, UserDef("mine"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Loaded(UserDef("mine"))->TitleOut, 0);
  EXPECT_FALSE(editor.Modified());

  // For another existing file, no answer is queued, so the overwrite question is not accepted. The
  // file keeps its bytes, and the editor keeps "mine" and its edits.
  WriteDefinition(UserDef("other"), 2, true);
  const std::string other = ReadAll(UserDef("other"));
  Check(0, Def::kColOutput, false);
  SaveAs(UserDef("other"));
  ExpectMessages(host, {{HostMessage::Ask,
                         "出力定義ファイル「other」は既に存在します。\r\n上書きしてもよろしいですか？"}});
  EXPECT_EQ(ReadAll(UserDef("other")), other);
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(editor.CurrentFile(), UserDef("mine"));

  // A Yes replaces the other file, and the editor switches to it.
  host.answers = {Answer::Yes};
  SaveAs(UserDef("other"));
  EXPECT_EQ(Loaded(UserDef("other"))->Field(1).OutputFlag, 0);
  EXPECT_EQ(editor.CurrentFile(), UserDef("other"));
  EXPECT_EQ(Text("edtDefName"), "other");
}

TEST_F(CustomDefTest, UnsavedChangesAreAskedAboutWithCancelOnlyBeforeNewAndOpen) {
  // The editor is shown so that isVisible reveals whether a close was refused.
  editor.show();
  NewFromTemplate(editor, kRaIndex);
  Check(0, Def::kColOutput, false);
  ASSERT_TRUE(editor.Modified());

  // Cancel: nothing else happens, the mark stays.
  host.answers = {Answer::Cancel};
  editor.btnNewClick();
  host.answers = {Answer::Cancel};
  editor.btnOpenClick();
  // Yes, then the save dialog cancelled: the edits are not dropped.
  host.answers = {Answer::Yes};
  CancelFileDialog();
  editor.btnNewClick();
  host.answers = {Answer::Yes};
  CancelFileDialog();
  editor.reject();
  EXPECT_TRUE(editor.isVisible());
  // Four questions are asked: New, Open, New and closing. Only the one on closing comes without a
  // Cancel choice.
  EXPECT_EQ(host.texts(HostMessage::Ask), Texts(4, kKeepQuestion));
  EXPECT_EQ(host.cancelOffered, (std::vector<bool>{true, true, true, false}));
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(CellText(*grid, 0, Def::kColOutputFlag), "0");

  // No: the new definition replaces the edits.
  host.answers = {Answer::No};
  NewFromTemplate(editor, kSeIndex);
  EXPECT_EQ(editor.CurrentDataType(), "SE");
  EXPECT_FALSE(editor.Modified());

  // Closing asks with Yes and No only; Yes saves, then the window closes.
  Child<QLineEdit>(editor, "edtDefName")->setText("closing");
  grid->item(1, Def::kColTitle)->setText("月日");
  // Yes on closing saves to the chosen file before the window hides. The title typed into grid row
  // 1 is field 2 on disk.
  host.answers = {Answer::Yes};
  AnswerFileDialog(UserDef("closing"));
  editor.reject();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(host.cancelOffered.back(), false);
  EXPECT_EQ(Loaded(UserDef("closing"))->Field(2).Title, "月日");
}

TEST_F(CustomDefTest, OpenAndSaveCheckTheOutputCountAndTheRows) {
  // Opening takes the definition name from the file and the data type label from the record type.
  // Its 300 outputs pass the 255 alarm.
  WriteDefinition(UserDef("big"), 300, true);
  Open(UserDef("big"));
  EXPECT_EQ(editor.CurrentFile(), UserDef("big"));
  EXPECT_EQ(Text("edtDefName"), "big");
  EXPECT_EQ(Text("edtDataType"), "レース詳細");
  EXPECT_EQ(grid->rowCount(), 300);
  EXPECT_EQ(Text("edtOutCount"), "300");
  const std::string big = ReadAll(UserDef("big"));
  // The first save is declined at the alarm question. The second, answered Yes, goes through the
  // file dialog and writes the same bytes, since nothing changed.
  editor.btnSaveClick();  // declined
  host.answers = {Answer::Yes};
  AnswerFileDialog(UserDef("big"));
  editor.btnSaveClick();
  ExpectMessages(host, {{HostMessage::Ask, "出力指定項目数が255を超えますが、保存しますか？"},
                        {HostMessage::Ask, "出力指定項目数が255を超えますが、保存しますか？"}});
  EXPECT_EQ(ReadAll(UserDef("big")), big) << "saved unchanged";

  // A definition without output fields, then without rows.
  WriteDefinition(UserDef("small"), 2, false);
  // This definition has two fields with output off. The zero-output question is declined, then
  // both rows are deleted, and a third delete with no row left warns.
  Open(UserDef("small"));
  host.messages.clear();
  editor.btnSaveClick();  // declined
  grid->setCurrentCell(0, Def::kColOutput);
  editor.btnRowDeleteClick();
  grid->setCurrentCell(0, Def::kColOutput);
  editor.btnRowDeleteClick();
  EXPECT_EQ(grid->rowCount(), 0);
  editor.btnRowDeleteClick();
  // Yes to the zero question still fails. With no rows, the editor warns and reports the failed
  // save, the file keeps its two fields and the edits stay marked.
  host.answers = {Answer::Yes};
  AnswerFileDialog(UserDef("small"));
  editor.btnSaveClick();
  ExpectMessages(host, {{HostMessage::Ask, "出力指定項目数がゼロですが、保存しますか？"},
                        {HostMessage::Warn, "行が選択されていません"},
                        {HostMessage::Ask, "出力指定項目数がゼロですが、保存しますか？"},
                        {HostMessage::Warn, "有効な項目定義がありません"},
                        {HostMessage::Error, "出力定義ファイル（small）の保存に失敗しました。"}});
  EXPECT_EQ(Loaded(UserDef("small"))->FieldCount, 2);
  EXPECT_TRUE(editor.Modified());

  // A file that cannot be loaded leaves the grid as it was.
  WriteAll(UserDef("broken"), "[HEADER]\r\nDataType=RA\r\nDefFieldCount=0\r\n");
  // A header that declares zero fields is refused as incomplete. No to the keep question lets the
  // open go on, and the failed load leaves the current file and the empty grid as they were.
  host.answers = {Answer::No};
  host.messages.clear();
  Open(UserDef("broken"));
  ExpectMessages(host, {{HostMessage::Ask, kKeepQuestion},
                        {HostMessage::Warn, "定義ファイルの内容が不完全です\r\nファイル名 = " +
                                                UserDef("broken")}});
  EXPECT_EQ(editor.CurrentFile(), UserDef("small"));
  EXPECT_EQ(grid->rowCount(), 0);
}

TEST_F(CustomDefTest, CheckBoxesAndConversionChoicesStoreIntoTheHiddenColumns) {
  NewFromTemplate(editor, kSeIndex);
  const int outputs = std::stoi(Text("edtOutCount"));

  // Selecting the indicator column moves the current cell to the output box, and the arrow marks
  // the current row.
  grid->setCurrentCell(2, Def::kColIndicator);
  EXPECT_EQ(grid->currentColumn(), Def::kColOutput) << "the indicator selects the output box";
  EXPECT_EQ(CellText(*grid, 2, Def::kColIndicator), "▶");
  ASSERT_TRUE(group->isVisibleTo(&editor));
  EXPECT_EQ(group->title().toStdString(), "変換の指定");
  // Row 2 stored pattern 1, shown as the checked second button. radioConvert2 is the third button,
  // １文字, and clicking it stores code form 2.
  EXPECT_EQ(Choices(), (Texts{"変換なし", "２文字*", "１文字"}));
  group->findChild<QRadioButton*>("radioConvert2")->click();
  EXPECT_EQ(CellText(*grid, 2, Def::kColCodeForm), "2");
  EXPECT_EQ(CellText(*grid, 2, Def::kColConversion), "ﾊﾟﾀｰﾝ2");
  EXPECT_TRUE(editor.Modified());

  // Each case selects a row and checks the group: it is hidden for 開催年, has two buttons for 負担重量
  // and three for 走破タイム, and row 2 keeps the choice made above.
  struct Case {
    int row;
    Texts choices;  // empty: the group is hidden
  } cases[] = {
      {0, {}},                                         // 開催年, "9"
      {12, {"小数点なし", "小数点あり*"}},             // 負担重量, "0.9"
      {21, {"変換なし", "9:99.9*", "9.99.9"}},         // 走破タイム
      {2, {"変換なし", "２文字", "１文字*"}},          // as chosen above
  };
  for (const Case& c : cases) {
    grid->setCurrentCell(c.row, Def::kColTitle);
    EXPECT_EQ(group->isVisibleTo(&editor), !c.choices.empty()) << c.row;
    if (!c.choices.empty()) {
      EXPECT_EQ(Choices(), c.choices) << c.row;
    }
  }
  // Row 0's arrow went away when the current row moved on.
  EXPECT_EQ(CellText(*grid, 0, Def::kColIndicator), "");

  // Unchecking output writes 0 into the hidden flag and lowers the count by one. Checking trim
  // writes 1, and rechecking output restores the count.
  Check(0, Def::kColOutput, false);
  Check(0, Def::kColTrim, true);
  EXPECT_EQ(CellText(*grid, 0, Def::kColOutputFlag), "0");
  EXPECT_EQ(CellText(*grid, 0, Def::kColTrimValue), "1");
  EXPECT_EQ(Text("edtOutCount"), std::to_string(outputs - 1));
  Check(0, Def::kColOutput, true);
  EXPECT_EQ(Text("edtOutCount"), std::to_string(outputs));
}

TEST_F(CustomDefTest, RowsMoveWithinTheDefinitionAndAreDeleted) {
  NewFromTemplate(editor, kSeIndex);
  const Texts first = Values(0), second = Values(1);
  const int rows = grid->rowCount();
  // Up on the first row is ignored and leaves the definition unmodified. Down swaps rows 0 and 1,
  // and the selection follows the moved row.
  grid->setCurrentCell(0, Def::kColTitle);
  editor.btnUpClick();
  EXPECT_EQ(Values(0), first);
  EXPECT_FALSE(editor.Modified());
  editor.btnDownClick();
  EXPECT_EQ(Values(0), second);
  EXPECT_EQ(Values(1), first);
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_TRUE(editor.Modified());
  editor.btnUpClick();
  EXPECT_EQ(Values(0), first);
  EXPECT_EQ(grid->currentRow(), 0);
  // Down on the last row is ignored as well.
  grid->setCurrentCell(rows - 1, Def::kColTitle);
  const Texts last = Values(rows - 1), beforeLast = Values(rows - 2);
  editor.btnDownClick();
  EXPECT_EQ(Values(rows - 1), last);

  // Deleting the last row leaves the current cell on the new last row.
  editor.btnRowDeleteClick();
  ASSERT_EQ(grid->rowCount(), rows - 1);
  EXPECT_EQ(Values(rows - 2), beforeLast) << "the row before is now the last";
  EXPECT_EQ(grid->currentRow(), rows - 2);

  // The notes button shows the data type's notes as information.
  editor.btnNotesClick();
  ExpectMessages(host, {{HostMessage::Info, types.NotesText("SE")}});
}

TEST_F(CustomDefTest, AddedFieldsGoBelowTheSelectedRowInListOrder) {
  NewFromTemplate(editor, kDenmaIndex);
  const int rows = grid->rowCount();
  const int outputs = std::stoi(Text("edtOutCount"));
  const Texts below = Values(2);
  EXPECT_EQ(grid->currentRow(), 0) << "the first row is current after loading";
  // With no current row, adding fields only warns.
  grid->setCurrentCell(-1, -1);
  editor.btnFieldAddClick();
  ExpectMessages(host, {{HostMessage::Warn, "行が選択されていません"}});
  host.messages.clear();
  // Removing UM's record definition makes choosing UM in the add dialog an error.
  std::filesystem::remove(config.TemplateDir + "/REC_UM.dat");

  Texts recordTypes;
  int raItems = 0;
  bool stayedOpen = false;
  grid->setCurrentCell(1, Def::kColTitle);  // row 2
  // In the dialog, RA comes first with all its fields. UM gives an error and an empty list. Add
  // with nothing selected warns and keeps the dialog open; then SE fields 5, 0 and 3 are added.
  OnNextModal([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "項目の追加");
    auto* records = Child<QListWidget>(dialog, "listRecord");
    auto* fields = Child<QListWidget>(dialog, "listField");
    for (int i = 0; i < records->count(); ++i) {
      recordTypes.push_back(records->item(i)->text().toStdString());
    }
    EXPECT_EQ(records->currentRow(), 0);
    raItems = fields->count();
    records->setCurrentRow(2);  // UM, whose file is gone
    EXPECT_EQ(fields->count(), 0);
    records->setCurrentRow(1);  // SE
    Child<QPushButton>(dialog, "btnAdd")->click();
    stayedOpen = dialog.isVisible();
    for (int row : {5, 0, 3}) fields->item(row)->setSelected(true);
    Child<QPushButton>(dialog, "btnAdd")->click();
  });
  editor.btnFieldAddClick();

  EXPECT_EQ(recordTypes, (Texts{"RA : レース詳細", "SE : 馬毎レース情報", "UM : 競走馬マスタ",
                                "KS : 騎手マスタ", "CH : 調教師マスタ"}));
  EXPECT_EQ(raItems, Loaded(config.TemplateDir + "/REC_RA.dat")->FieldCount);
  EXPECT_TRUE(stayedOpen);
  ExpectMessages(host, {{HostMessage::Error,
                         "対応するレコード定義ファイルがありません。\r\n\r\nレコード種別 = UM"},
                        {HostMessage::Warn, "追加する項目が選択されていません"}});
  std::unique_ptr<TCustom> recSe = Loaded(config.TemplateDir + "/REC_SE.dat");
  // Though selected as 5, 0, 3, the fields go in in list order: one-based fields 1, 4 and 6 land
  // at rows 2 to 4, under the selected row 1. The old row 2 moves to row 5, the last added row
  // becomes current, and all three count as outputs.
  ASSERT_EQ(grid->rowCount(), rows + 3);
  EXPECT_EQ(Values(2), FieldValues(recSe->Field(1)));
  EXPECT_EQ(Values(3), FieldValues(recSe->Field(4)));
  EXPECT_EQ(Values(4), FieldValues(recSe->Field(6)));
  EXPECT_EQ(Values(5), below);
  EXPECT_EQ(grid->currentRow(), 4) << "row 5 selected";
  EXPECT_EQ(Choices(), (Texts{"変換なし", "２文字*", "１文字"})) << "競馬場コード's choices shown";
  EXPECT_EQ(Text("edtOutCount"), std::to_string(outputs + 3));
  EXPECT_TRUE(editor.Modified());
}

}  // namespace
