// The task list, the task editor and the batch editor as real widgets on a task controller with a
// real "TimerTask.dat"; the editors opened by the list are answered from queued calls.

#include "dialog_test_helpers.h"
#include "gui/radio_group.h"
#include "gui/task_form_widgets.h"
#include "gui/tfrm_task_dialog.h"
#include "gui/tfrm_task_ikkatsu_settei_dialog.h"
#include "gui/tfrm_timer_teigi.h"
#include "support/temp_dir.h"
#include "timer/task_controller.h"
#include "util/cp932.h"
#include "util/file_io.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono;

// Builds a TaskTime from a calendar date plus hour and minute. The tests run the timer-task
// dialogs on a TTaskController whose "TimerTask.dat" sits in a fresh temp dir. TfrmTimerTeigi
// lists tasks in a 16-column grid whose hidden last column holds each task's file line. Its
// buttons open the task editor or batch editor modally, and the tests answer those ahead of time
// through OnNextModal callbacks. After each action the grid, the controller's slots and the saved
// file are compared, so all three must agree; editors are also built directly to test validation
// order, focus and visibility.
TaskTime At(int y, unsigned m, unsigned d, int hh, int nn) {
  return MakeTaskTime(year{y} / m / d, hh, nn);
}

// A repeat real-time task for 0B30 at 東京 and 阪神 on 5 August 2023, 09:30 to 17:00 every 30
// minutes.
TTimerTask RealtimeTask(const std::string& name, bool enabled = true) {
  TTimerTask task;
  task.RecordTag = "TASK";
  task.Enabled = enabled;
  task.TaskName = name;
  task.StartAt = At(2023, 8, 5, 9, 30);
  task.EndAt = At(2023, 8, 5, 17, 0);
  task.SpanMinutes = 30;
  task.DataSpec = "0B30";
  task.KaisaiDate = year{2023} / 8 / 5;
  // Indices 4 and 8 are what the editor shows as chkJo05 and chkJo09 and the list as two courses,
  // so checkbox numbers run one above the index.
  task.Courses[4] = task.Courses[8] = true;
  return task;
}

// A once task of set 2 at 08:00 on 5 August 2023.
TTimerTask SetTask(const std::string& name, bool enabled = true) {
  TTimerTask task;
  task.RecordTag = "TASK";
  task.Enabled = enabled;
  task.TaskName = name;
  // TaskType 2 is listed as set 2 and ExecMode 1 as a once task; with no end time, interval or
  // data spec those list columns stay empty.
  task.TaskType = 2;
  task.ExecMode = 1;
  task.StartAt = At(2023, 8, 5, 8, 0);
  return task;
}

// Types `text` into `edit` key by key, as the user does.
void Type(QLineEdit* edit, const QString& text) {
  // Each character goes through a key press, so whatever key handling the edit has runs, which
  // setText would bypass; the editor test relies on this to see lowercase "0b14" stored as "0B14".
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
  }
}

class TaskDialogsTest : public ::testing::Test {
 protected:
  // Saving right after adding means the list opens on a file that matches memory. An ASSERT
  // failure here only ends this helper, not the calling test.
  void Add(std::initializer_list<TTimerTask> list) {
    for (const TTimerTask& task : list) tasks.AddTask(task);
    ASSERT_EQ(tasks.SaveTasks(), 0);
  }
  // "TimerTask.dat" as UTF-8 lines.
  Lines FileLines() const {
    Lines lines;
    // A missing or unreadable file yields no lines rather than failing.
    std::optional<Lines> file = ReadTextLines(tasks.FilePath());
    // The file is CP932, so each line is converted to UTF-8 before comparing with FormatTaskLine
    // and Japanese names.
    for (const std::string& line : file.value_or(Lines{})) lines.push_back(Utf8FromCp932Lossy(line));
    return lines;
  }
  // Lines formatted from the in-memory slots, used to prove memory and file agree after an action.
  Lines SlotLines() const {
    Lines lines;
    for (int slot = 0; slot < tasks.TaskCount(); ++slot) {
      lines.push_back(tasks.TaskSlots[static_cast<std::size_t>(slot)].FormatTaskLine());
    }
    return lines;
  }
  static QTableWidget* Grid(const QDialog& list) { return Child<QTableWidget>(list, "gridList"); }
  static std::string Cell(const QDialog& list, int row, int column) {
    return Grid(list)->item(row, column)->text().toStdString();
  }
  static Lines Column(const QDialog& list, int column) {
    Lines texts;
    for (int row = 0; row < Grid(list)->rowCount(); ++row) texts.push_back(Cell(list, row, column));
    return texts;
  }
  static std::vector<int> SelectedRows(const QDialog& list) {
    std::vector<int> rows;
    for (const QModelIndex& index : Grid(list)->selectionModel()->selectedRows()) {
      rows.push_back(index.row());
    }
    // selectedRows follows selection order, so sorting makes the result comparable with a fixed
    // list.
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // Clears first so the result is exactly `rows`; an empty vector leaves nothing selected.
  // Selecting column 0 with the Rows flag selects each whole row.
  static void Select(const QDialog& list, const std::vector<int>& rows) {
    QTableWidget* grid = Grid(list);
    grid->clearSelection();
    for (int row : rows) {
      grid->selectionModel()->select(grid->model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  static void Click(const QObject& dialog, const char* button) {
    Child<QPushButton>(dialog, button)->click();
  }
  // The next modal dialog is the task editor: `edit` changes it, then OK is clicked.
  static void OnEditor(std::function<void(QDialog&)> edit) {
    OnNextModal([edit](QDialog& editor) {
      // Failing on a different object name catches a button that opened the wrong dialog.
      EXPECT_EQ(editor.objectName().toStdString(), "frmTaskDialog");
      edit(editor);
      Click(editor, "btnOk");
    });
  }
  static void SetText(const QDialog& dialog, const char* edit, const QString& text) {
    Child<QLineEdit>(dialog, edit)->setText(text);
  }
  // Fills the empty editor with a once task of set `set` at 08:00 on 5 August 2023.
  static void FillOnceSetTask(const QDialog& editor, const char* name, int set) {
    SetText(editor, "edtTaskName", name);
    // `set` is the combo index, where index 0 is real-time data and later indices are the sets;
    // radio item 1 is the once mode, which hides the end and interval fields.
    Child<QComboBox>(editor, "cmbTaskType")->setCurrentIndex(set);
    Child<TRadioGroup>(editor, "radExecKaisu")->Item(1)->click();
    SetText(editor, "edtStartDate", "20230805");
    SetText(editor, "edtStartTime", "0800");
  }

  TempDir dir;
  RecordingHost host;
  // Built after dir and host by declaration order, so its file path points into the temp dir.
  TTaskController tasks{host, dir.path()};
};

TEST_F(TaskDialogsTest, ListShowsEveryTaskInItsColumns) {
  TTimerTask ran = SetTask("夜");
  ran.LastRun = At(2023, 8, 4, 20, 15);
  ran.Ended = true;
  TTimerTask realtime = RealtimeTask("朝");
  realtime.DoFtp = realtime.AutoUpdate = true;
  // A lowercase record tag must still be listed as a task.
  ran.RecordTag = "task";  // not "TASK", but a task in use all the same
  Add({realtime, ran});

  TfrmTimerTeigi list(tasks, false, host);
  EXPECT_EQ(list.windowTitle().toStdString(), "タイマー運用タスク定義");
  QTableWidget* grid = Grid(list);
  ASSERT_EQ(grid->columnCount(), 16);
  ASSERT_EQ(grid->rowCount(), 2);
  Lines headers;
  std::vector<int> widths;
  for (int c = 0; c < 16; ++c) {
    headers.push_back(grid->horizontalHeaderItem(c)->text().toStdString());
    widths.push_back(grid->columnWidth(c));
  }
  EXPECT_EQ(headers, (Lines{"No", "有効", "タスク名", "タスクタイプ", "回数", "開始日時",
                            "終了日時", "間隔", "ﾃﾞｰﾀ種別", "開催日", "競馬場", "FTP",
                            "前回実行", "自動更新", "終了", ""}));
  // The FTP column has width 0 when the list is made without FTP and 32 with it, as the second
  // list below checks.
  EXPECT_EQ(widths, (std::vector<int>{24, 32, 150, 60, 48, 120, 120, 32, 60, 48, 80, 0, 120, 64,
                                      32, 0}));
  EXPECT_TRUE(grid->isColumnHidden(15));
  EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ExtendedSelection);

  Lines first;
  for (int c = 0; c < 16; ++c) first.push_back(Cell(list, 0, c));
  EXPECT_EQ(first, (Lines{"1", "有効", "朝", "速報", "繰返し", "2023/08/05 09:30",
                          "2023/08/05 17:00", "30", "0B30", "08/05", "東京,阪神", "有効", "",
                          "有効", "--", realtime.FormatTaskLine()}));
  Lines second;
  // Only the first 15 columns are compared because the hidden line column is checked in the first
  // row.
  for (int c = 0; c < 15; ++c) second.push_back(Cell(list, 1, c));
  EXPECT_EQ(second, (Lines{"2", "有効", "夜", "セット(2)", "1回", "2023/08/05 08:00", "", "", "",
                           "", "", "----", "2023/08/04 20:15", "----", "■"}));

  TfrmTimerTeigi withFtp(tasks, true, host);
  EXPECT_EQ(Grid(withFtp)->columnWidth(11), 32);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TaskDialogsTest, NewTaskSortsBeforeDisabledOnesAndIsSaved) {
  Add({SetTask("a", false), SetTask("b", false)});
  TfrmTimerTeigi list(tasks, false, host);

  OnNextModal([](QDialog& editor) { Click(editor, "btnCancel"); });
  Click(list, "btnNew");
  // Cancelling the editor adds nothing.
  EXPECT_EQ(tasks.TaskCount(), 2) << "cancelled";

  OnEditor([](QDialog& editor) {
    FillOnceSetTask(editor, "z", 3);
    Child<QCheckBox>(editor, "chkYuko")->setChecked(true);
  });
  Click(list, "btnNew");
  // The new enabled task sorts ahead of the two disabled ones, and row numbers are renumbered from
  // 1.
  EXPECT_EQ(Column(list, 2), (Lines{"z", "a", "b"}));
  EXPECT_EQ(Column(list, 0), (Lines{"1", "2", "3"}));
  ASSERT_EQ(FileLines().size(), 3u);
  EXPECT_EQ(FileLines()[0],
            "TASK,1,z,3,1,202308050800,189912300000,0,,18991230,"
            "0,0,0,0,0,0,0,0,0,0,0,,0,0,,,,,");
  EXPECT_EQ(SlotLines(), FileLines());
  // The hidden column, the slots and the file all carry the same lines.
  EXPECT_EQ(Column(list, 15), FileLines());
}

TEST_F(TaskDialogsTest, EditKeepsTheSelectionOnTheRowNumber) {
  Add({SetTask("a"), SetTask("b"), SetTask("c")});
  TfrmTimerTeigi list(tasks, false, host);
  Select(list, {0});
  OnEditor([](QDialog& editor) { SetText(editor, "edtTaskName", "d"); });
  Click(list, "btnEdit");
  // Renaming "a" to "d" moves it last, yet the selection stays on row 0, which now holds "b"; the
  // selection keeps the row number, not the task.
  EXPECT_EQ(Column(list, 2), (Lines{"b", "c", "d"}));
  EXPECT_EQ(SelectedRows(list), std::vector<int>{0});
  EXPECT_EQ(FileLines()[2], SetTask("d").FormatTaskLine());

  // A double click on a cell edits that row.
  Select(list, {1});
  OnEditor([](QDialog& editor) {
    EXPECT_EQ(Child<QLineEdit>(editor, "edtTaskName")->text().toStdString(), "c");
    Child<QCheckBox>(editor, "chkYuko")->setChecked(false);
  });
  // The signal is emitted directly; the column is arbitrary, only the row picks the task.
  emit Grid(list)->cellDoubleClicked(1, 4);
  // Disabling "c" moves it after the enabled "d".
  EXPECT_EQ(Column(list, 2), (Lines{"b", "d", "c"}));
  EXPECT_EQ(FileLines()[2], SetTask("c", false).FormatTaskLine());
}

TEST_F(TaskDialogsTest, CopyThenRenameGivesTwoTasksWithTheSameSettings) {
  TTimerTask source = RealtimeTask("a");
  source.LastRun = At(2023, 8, 5, 10, 0);
  Add({source});
  TfrmTimerTeigi list(tasks, false, host);
  Select(list, {0});
  OnEditor([](QDialog& editor) { SetText(editor, "edtTaskName", "a2"); });
  Click(list, "btnCopy");
  // The copy keeps every field of the source, LastRun included, except the name typed in the
  // editor.
  TTimerTask copy = source;
  copy.TaskName = "a2";
  EXPECT_EQ(FileLines(), (Lines{source.FormatTaskLine(), copy.FormatTaskLine()}));
  // The source slot is untouched by editing the copy.
  EXPECT_EQ(tasks.TaskSlots[0], source);
}

TEST_F(TaskDialogsTest, DeleteRemovesTheSelectedRowWithoutAsking) {
  Add({SetTask("a"), SetTask("b")});
  TfrmTimerTeigi list(tasks, false, host);
  Select(list, {1});
  Click(list, "btnDelete");
  EXPECT_EQ(Column(list, 2), Lines{"a"});
  EXPECT_EQ(FileLines(), Lines{SetTask("a").FormatTaskLine()});
  Select(list, {0});
  Click(list, "btnDelete");
  EXPECT_EQ(Grid(list)->rowCount(), 0);
  // Deleting the last task rewrites the file as empty instead of leaving the old lines.
  EXPECT_EQ(ReadAll(tasks.FilePath()), "") << "the file follows the last deletion too";
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TaskDialogsTest, ButtonsWarnWithoutTheRowsTheyNeed) {
  struct Case {
    const char* button;
    std::vector<TTimerTask> tasks;
    std::vector<int> selected;
    const char* warning;
  } cases[] = {
      {"btnEdit", {SetTask("a")}, {}, "編集対象とするタスクを選択してください"},
      {"btnCopy", {SetTask("a")}, {}, "複写元とするタスクを選択してください"},
      {"btnDelete", {SetTask("a")}, {}, "削除対象とするタスクを選択してください"},
      {"btnBatch", {}, {}, "有効な行がありません"},
      {"btnBatch", {RealtimeTask("a"), SetTask("b"), RealtimeTask("c")}, {0, 1, 2},
       "速報データ以外のタスクが選択されています"},
      {"btnBatch", {SetTask("b")}, {0}, "速報データ以外のタスクが選択されています"},
      {"btnBatch", {RealtimeTask("a"), RealtimeTask("b")}, {1}, "有効な行が複数選択されていません"},
      {"btnBatch", {RealtimeTask("a"), RealtimeTask("b")}, {}, "有効な行が複数選択されていません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.warning);
    // Each case rebuilds and saves its tasks, then checks that the refused click left the file
    // byte for byte unchanged.
    tasks.ClearTasks();
    for (const TTimerTask& task : c.tasks) tasks.AddTask(task);
    ASSERT_EQ(tasks.SaveTasks(), 0);
    std::string file = ReadAll(tasks.FilePath());
    host.messages.clear();
    TfrmTimerTeigi list(tasks, false, host);
    Select(list, c.selected);
    Click(list, c.button);
    ExpectMessages(host, {{HostMessage::Warn, c.warning}});
    EXPECT_EQ(ReadAll(tasks.FilePath()), file);
  }
}

TEST_F(TaskDialogsTest, BatchChangesOnlyTickedItemsOfTheSelectedTasks) {
  TTimerTask afternoon = RealtimeTask("b");
  afternoon.StartAt = At(2023, 8, 5, 14, 0);
  Add({RealtimeTask("a"), afternoon, RealtimeTask("c")});
  // Made with FTP, so the batch editor shows its FTP item too.
  TfrmTimerTeigi list(tasks, true, host);

  // Only "既に終了している": Ended of both, nothing else.
  Select(list, {0, 1});
  OnNextModal([](QDialog& batch) {
    EXPECT_EQ(batch.windowTitle().toStdString(), "タスク項目一括設定");
    Child<QCheckBox>(batch, "chkTaishoEnded")->setChecked(true);
    Child<QCheckBox>(batch, "chkEnded")->setChecked(true);
    // Plain checkboxes without their chkTaisho tick are ignored, and unticked fields are not
    // validated, so "2023" passes.
    Child<QCheckBox>(batch, "chkYuko")->setChecked(false);  // not ticked as an item
    SetText(batch, "edtStartDate", "2023");                  // not ticked: not checked
    Click(batch, "btnOk");
  });
  Click(list, "btnBatch");
  TTimerTask endedA = RealtimeTask("a");
  TTimerTask endedB = afternoon;
  endedA.Ended = endedB.Ended = true;
  EXPECT_EQ(FileLines(),
            (Lines{endedA.FormatTaskLine(), endedB.FormatTaskLine(),
                   RealtimeTask("c").FormatTaskLine()}));
  // A successful batch clears the selection.
  EXPECT_TRUE(SelectedRows(list).empty());

  // A new start date keeps each task's time; auto-update is applied when ticked.
  Select(list, {0, 1});
  OnNextModal([](QDialog& batch) {
    Child<QCheckBox>(batch, "chkTaishoStartDate")->setChecked(true);
    SetText(batch, "edtStartDate", "20230812");
    Child<QCheckBox>(batch, "chkTaishoAutoUpdate")->setChecked(true);
    Child<QCheckBox>(batch, "chkAutoUpdate")->setChecked(true);
    Click(batch, "btnOk");
  });
  Click(list, "btnBatch");
  // The new date keeps each task's own time: 09:30 becomes 12 Aug 09:30, and 14:00 becomes 12 Aug
  // 14:00.
  EXPECT_EQ(tasks.TaskSlots[0].StartAt, At(2023, 8, 12, 9, 30));
  EXPECT_EQ(tasks.TaskSlots[1].StartAt, At(2023, 8, 12, 14, 0));
  EXPECT_TRUE(tasks.TaskSlots[0].AutoUpdate && tasks.TaskSlots[1].AutoUpdate);
  // The unselected task stays exactly as added.
  EXPECT_EQ(tasks.TaskSlots[2], RealtimeTask("c"));
  EXPECT_EQ(SlotLines(), FileLines());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TaskDialogsTest, BatchEditorRefusesTickedItemsWithoutValues) {
  struct Case {
    const char* target;
    const char* edit;  // nullptr: none filled
    const char* text;
    const char* warning;
    const char* focused;
  } cases[] = {
      {"chkTaishoStartDate", "edtStartDate", "202308", "開始日付の長さが不正です", "edtStartDate"},
      {"chkTaishoEndDate", "edtEndDate", "20231301", "終了日付の値が不正です", "edtEndDate"},
      {"chkTaishoKaisaiYMD", nullptr, "", "開催年月日の長さが不正です", "edtKaisaiYMD"},
      {"chkTaishoJo", nullptr, "", "対象競馬場がチェックされていません", "chkJo01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    host.messages.clear();
    TfrmTaskIkkatsuSetteiDialog batch(false, host);
    // Shown so that focus moves to the offending field and visibility can be checked.
    batch.show();
    Child<QCheckBox>(batch, c.target)->setChecked(true);
    // Cases with no edit leave the ticked item's field empty: the date field is checked for length
    // and the courses for at least one tick.
    if (c.edit != nullptr) SetText(batch, c.edit, c.text);
    Click(batch, "btnOk");
    ExpectMessages(host, {{HostMessage::Warn, c.warning}});
    EXPECT_EQ(batch.focusWidget()->objectName().toStdString(), c.focused);
    EXPECT_TRUE(batch.isVisible());
  }
  TfrmTaskIkkatsuSetteiDialog withoutFtp(false, host);
  // The FTP item is hidden unless the dialog is made with FTP.
  EXPECT_TRUE(Child<QCheckBox>(withoutFtp, "chkTaishoFTP")->isHidden());
  TfrmTaskIkkatsuSetteiDialog withFtp(true, host);
  EXPECT_FALSE(Child<QCheckBox>(withFtp, "chkTaishoFTP")->isHidden());
}

TEST_F(TaskDialogsTest, The256thTaskIsAddedAndThe257thRefused) {
  // 255 tasks plus one added through the editor reach 256, which is still accepted.
  for (int i = 0; i < 255; ++i) tasks.AddTask(SetTask("t" + std::to_string(i)));
  ASSERT_EQ(tasks.SaveTasks(), 0);
  TfrmTimerTeigi list(tasks, false, host);
  OnEditor([](QDialog& editor) { FillOnceSetTask(editor, "last", 1); });
  Click(list, "btnNew");
  EXPECT_EQ(tasks.TaskCount(), 256);
  EXPECT_EQ(FileLines().size(), 256u);
  EXPECT_TRUE(host.messages.empty());

  // Refused before any editor opens.
  Click(list, "btnNew");
  Select(list, {0});
  Click(list, "btnCopy");
  ExpectMessages(host, {{HostMessage::Warn, "登録可能な件数を超えました"},
                        {HostMessage::Warn, "登録可能な件数を超えました"}});
  EXPECT_EQ(Grid(list)->rowCount(), 256);
  EXPECT_EQ(FileLines().size(), 256u);
}

TEST_F(TaskDialogsTest, ALineThatDoesNotParseClosesTheListWithoutSaving) {
  Add({SetTask("a"), SetTask("b")});
  std::string file = ReadAll(tasks.FilePath());
  TfrmTimerTeigi list(tasks, false, host);
  list.show();
  // Corrupting row 0's hidden line makes the grid unparsable, so the next action fails when it
  // syncs the grid back to the tasks.
  Grid(list)->item(0, 15)->setText("TASK,1,broken");
  Select(list, {1});
  Click(list, "btnDelete");
  ExpectMessages(host, {{HostMessage::Error, "タスクの同期・保存時にエラーが発生しました"}});
  // The list was shown, so not visible means the error closed it, rejected.
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(list.result(), QDialog::Rejected);
  EXPECT_EQ(ReadAll(tasks.FilePath()), file);
  // The file is left unsaved and memory holds the file's two tasks.
  EXPECT_EQ(tasks.TaskCount(), 2) << "the tasks in memory are those of the file";
}

TEST_F(TaskDialogsTest, EditorShowsTheTaskAndItsVisibilityRules) {
  TfrmTaskDialog empty(false, host);
  EXPECT_EQ(empty.windowTitle().toStdString(), "タイマータスクの編集");
  EXPECT_EQ(Child<QComboBox>(empty, "cmbTaskType")->currentText().toStdString(),
            "速報データ取得");
  // Nine task types, with real-time data first; the sets follow, one of them at index 8.
  EXPECT_EQ(Child<QComboBox>(empty, "cmbTaskType")->count(), 9);
  EXPECT_TRUE(Child<TRadioGroup>(empty, "radExecKaisu")->Item(0)->isChecked());
  for (const char* edit : {"edtTaskName", "edtStartDate", "edtStartTime", "edtEndDate",
                           "edtEndTime", "edtExecSpan", "edtDataSpec", "edtKaisaiYMD"}) {
    // Date and time fields may show separators when empty, so '/' and ':' are removed before the
    // emptiness check.
    EXPECT_TRUE(Child<QLineEdit>(empty, edit)->text().remove('/').remove(':').isEmpty()) << edit;
  }
  for (const char* box : {"chkJo01", "chkJo10", "chkYuko", "chkAutoUpdate", "chkEnded"}) {
    EXPECT_FALSE(Child<QCheckBox>(empty, box)->isChecked()) << box;
  }
  // chkFTP is hidden when the editor is made without FTP.
  EXPECT_TRUE(Child<QCheckBox>(empty, "chkFTP")->isHidden());
  EXPECT_EQ(Child<QCheckBox>(empty, "chkJo10")->text().toStdString(), "小倉");

  TTimerTask shown = RealtimeTask("朝");
  shown.DoFtp = true;
  TfrmTaskDialog editor(shown, true, host);
  editor.show();
  // Reads an edit's text as std::string.
  auto text = [&](const char* edit) { return Child<QLineEdit>(editor, edit)->text().toStdString(); };
  EXPECT_EQ((Lines{text("edtTaskName"), text("edtStartDate"), text("edtStartTime"),
                   text("edtEndDate"), text("edtEndTime"), text("edtExecSpan"),
                   text("edtDataSpec"), text("edtKaisaiYMD")}),
            (Lines{"朝", "2023/08/05", "09:30", "2023/08/05", "17:00", "30", "0B30",
                   "2023/08/05"}));
  EXPECT_TRUE(Child<QCheckBox>(editor, "chkJo05")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(editor, "chkJo09")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(editor, "chkFTP")->isVisible());
  EXPECT_TRUE(Child<QCheckBox>(editor, "chkFTP")->isChecked());

  // "1回実行" clears and hides end and interval with their labels; "繰返実行" shows them empty.
  auto* once = Child<TRadioGroup>(editor, "radExecKaisu")->Item(1);
  // Switching to once clears the end and interval fields, not just hides them.
  once->click();
  for (const char* name : {"edtEndDate", "edtEndTime", "edtExecSpan"}) {
    EXPECT_FALSE(Child<QLineEdit>(editor, name)->isVisible()) << name;
    EXPECT_EQ(EditDigits(*Child<QLineEdit>(editor, name)), "") << name;
  }
  int hiddenLabels = 0;
  for (QLabel* label : editor.findChildren<QLabel*>()) {
    // Labels have no object names, so they are found by their text; both must be hidden.
    if (label->text() == "終了日付・時刻：" || label->text() == "分間隔") {
      hiddenLabels += label->isHidden();
    }
  }
  EXPECT_EQ(hiddenLabels, 2);
  Child<TRadioGroup>(editor, "radExecKaisu")->Item(0)->click();
  EXPECT_TRUE(Child<QLineEdit>(editor, "edtEndDate")->isVisible());
  // Switching back to repeat shows the fields again but does not restore the cleared interval.
  EXPECT_EQ(text("edtExecSpan"), "");

  // A set clears and hides the real-time group; "速報データ取得" shows it again, empty.
  auto* type = Child<QComboBox>(editor, "cmbTaskType");
  // Index 8 is a set; switching back to real-time shows the group with its data spec, date and
  // courses cleared.
  type->setCurrentIndex(8);
  EXPECT_FALSE(Child<QGroupBox>(editor, "grpSokuhoPara")->isVisible());
  type->setCurrentIndex(0);
  EXPECT_TRUE(Child<QGroupBox>(editor, "grpSokuhoPara")->isVisible());
  EXPECT_EQ(text("edtDataSpec"), "");
  EXPECT_EQ(EditDigits(*Child<QLineEdit>(editor, "edtKaisaiYMD")), "");
  EXPECT_FALSE(Child<QCheckBox>(editor, "chkJo05")->isChecked());

  // A once set task opens with both hidden.
  TfrmTaskDialog setEditor(SetTask("夜"), false, host);
  setEditor.show();
  EXPECT_EQ(Child<QComboBox>(setEditor, "cmbTaskType")->currentText().toStdString(), "セット(2)");
  EXPECT_TRUE(Child<TRadioGroup>(setEditor, "radExecKaisu")->Item(1)->isChecked());
  EXPECT_FALSE(Child<QGroupBox>(setEditor, "grpSokuhoPara")->isVisible());
  EXPECT_FALSE(Child<QLineEdit>(setEditor, "edtEndDate")->isVisible());
}

TEST_F(TaskDialogsTest, EditorOkChecksInOrderWithWarningAndFocus) {
  // Each case starts from a complete repeat real-time task and breaks one field.
  struct Case {
    const char* edit;  // the field broken, or "" for the courses
    QString text;
    const char* warning;  // nullptr: accepted
    const char* focused;
  } cases[] = {
      {"edtTaskName", " ", "タスク名が未入力です", "edtTaskName"},
      {"edtTaskName", "a\x01z", "タスク名に使用できない文字が含まれています", "edtTaskName"},
      {"edtStartDate", "2023080", "開始日付の値が不正です", "edtStartDate"},
      {"edtStartDate", "20231305", "開始日付の値が不正です", "edtStartDate"},
      {"edtStartTime", "2500", "開始時刻の値が不正です", "edtStartTime"},
      {"edtEndDate", "", "終了日付の値が不正です", "edtEndDate"},
      {"edtEndTime", "17", "終了時刻の値が不正です", "edtEndTime"},
      {"edtExecSpan", "61", "1～60の整数を入力して下さい", "edtExecSpan"},
      {"edtDataSpec", "0B3", "データ種別の値が不正です", "edtDataSpec"},
      {"edtKaisaiYMD", "20230230", "対象開催日の値が不正です", "edtKaisaiYMD"},
      {"", "", "競馬場の指定が必要です", "chkJo01"},
      {"edtExecSpan", "60", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.text.toStdString());
    host.messages.clear();
    TfrmTaskDialog editor(RealtimeTask("朝"), false, host);
    // Shown so that focus moves to the rejected field.
    editor.show();
    // An empty field name means untick both courses instead of editing a field.
    if (*c.edit != '\0') {
      SetText(editor, c.edit, c.text);
    } else {
      Child<QCheckBox>(editor, "chkJo05")->setChecked(false);
      Child<QCheckBox>(editor, "chkJo09")->setChecked(false);
    }
    Click(editor, "btnOk");
    if (c.warning == nullptr) {
      EXPECT_TRUE(host.messages.empty());
      EXPECT_EQ(editor.result(), QDialog::Accepted);
      EXPECT_EQ(editor.Task().SpanMinutes, 60);
      continue;
    }
    ExpectMessages(host, {{HostMessage::Warn, c.warning}});
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.focusWidget()->objectName().toStdString(), c.focused);
    // A refused OK stores nothing, so Task() still equals the task the editor opened with.
    EXPECT_EQ(editor.Task(), RealtimeTask("朝")) << "nothing stored";
  }
}

TEST_F(TaskDialogsTest, EditorMakesTheTaskFromTheControls) {
  TTimerTask base = RealtimeTask("朝");
  base.LastRun = At(2023, 8, 5, 9, 30);
  TfrmTaskDialog editor(base, false, host);
  // The field is cleared before typing, because keys are added to any existing text.
  Child<QLineEdit>(editor, "edtDataSpec")->clear();
  Type(Child<QLineEdit>(editor, "edtDataSpec"), "0b14");
  Child<QCheckBox>(editor, "chkJo05")->setChecked(false);
  Child<QCheckBox>(editor, "chkJo09")->setChecked(false);
  SetText(editor, "edtKaisaiYMD", "20230806");
  Child<QCheckBox>(editor, "chkYuko")->setChecked(false);
  Child<QCheckBox>(editor, "chkEnded")->setChecked(true);
  Click(editor, "btnOk");
  // The number of recorded messages is printed on failure to show why OK did not accept.
  ASSERT_EQ(editor.result(), QDialog::Accepted) << host.messages.size();
  // The data spec is upper-cased, and LastRun, which no control shows, is carried over from the
  // task the editor was opened with.
  EXPECT_EQ(editor.Task().FormatTaskLine(),
            "TASK,0,朝,0,0,202308050930,202308051700,30,0B14,20230806,"
            "0,0,0,0,0,0,0,0,0,0,0,202308050930,1,0,,,,,");
}

}  // namespace
