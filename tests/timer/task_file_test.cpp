// The task file: the line a task writes (expected texts written out by hand), what reading makes
// of good, odd and broken lines, the controller's load and save against real files, and the run
// marker's file.

#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "timer/task_controller.h"
#include "timer/timer_record.h"
#include "util/cp932.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// The time is built to the second, but the task line keeps only the minute.
TaskTime At(int y, unsigned m, unsigned d, int hh, int nn, int ss = 0) {
  return MakeTaskTime(year{y} / m / d, hh, nn, ss);
}

// A repeat real-time task for courses 05 and 09 on 5 August 2023, 09:00 to 17:00 every 30 min.
TTimerTask RepeatRealtimeTask() {
  // Fields not set here keep TTimerTask's defaults, which kRepeatLine shows as the zero and empty
  // fields.
  TTimerTask task;
  task.RecordTag = "TASK";
  task.Enabled = true;
  task.TaskName = "朝のオッズ";
  task.ExecMode = 0;
  task.StartAt = At(2023, 8, 5, 9, 0);
  task.EndAt = At(2023, 8, 5, 17, 0);
  task.SpanMinutes = 30;
  task.DataSpec = "0B30";
  task.KaisaiDate = year{2023} / 8 / 5;
  task.Courses[4] = true;
  task.Courses[8] = true;
  task.DoFtp = true;
  task.AutoUpdate = true;
  return task;
}

// A once task of set 3 as the task dialog makes it: end, interval and race fields cleared.
TTimerTask OnceSetTask() {
  // EndAt, SpanMinutes, DataSpec and KaisaiDate keep their defaults, which the line writes as
  // 189912300000, 0, an empty field and 18991230.
  TTimerTask task;
  task.RecordTag = "TASK";
  task.Enabled = true;
  task.TaskName = "セット3";
  task.TaskType = 3;
  task.ExecMode = 1;
  task.StartAt = At(2023, 8, 5, 8, 0);
  return task;
}

// Fields in order: tag, enabled, name, type, mode, start, end, interval, data kind, race date, one
// field per course index 0 to 9 (fields 11 to 20), DoFtp (21), last run (22, empty if never run),
// ended (23), AutoUpdate (24), then five spare fields, 29 in all. Courses[4] and Courses[8] give
// the 1s in fields 15 and 19.
const std::string kRepeatLine =
    "TASK,1,朝のオッズ,0,0,202308050900,202308051700,30,0B30,20230805,"
    "0,0,0,0,1,0,0,0,1,0,1,,0,1,,,,,";
const std::string kOnceSetLine =
    "TASK,1,セット3,3,1,202308050800,189912300000,0,,18991230,"
    "0,0,0,0,0,0,0,0,0,0,0,,0,0,,,,,";

TEST(TimerTaskLine, WrittenFieldByFieldAndReadBackUnchanged) {
  TTimerTask ran = OnceSetTask();
  ran.LastRun = At(2023, 8, 5, 8, 0, 10);
  ran.Ended = true;
  TTimerTask odd = RepeatRealtimeTask();
  odd.TaskName = "朝, 一番 \"速報\"";
  odd.Spare = {"x", "", "a b", "", "z"};
  odd.Courses = {};
  odd.DoFtp = false;
  odd.AutoUpdate = false;
  TTimerTask ranReadBack = ran;
  ranReadBack.LastRun = At(2023, 8, 5, 8, 0);  // written to the minute

  // Each case checks both directions: formatting task must give line, and parsing line must give
  // readBack, which differs from task only where writing drops something.
  struct Case {
    const char* what;
    TTimerTask task;
    std::string line;
    TTimerTask readBack;
  } cases[] = {
      {"repeat real-time task", RepeatRealtimeTask(), kRepeatLine, RepeatRealtimeTask()},
      {"once set task that never ran", OnceSetTask(), kOnceSetLine, OnceSetTask()},
      {"last run and ended", ran,
       "TASK,1,セット3,3,1,202308050800,189912300000,0,,18991230,"
       "0,0,0,0,0,0,0,0,0,0,0,202308050800,1,0,,,,,",
       ranReadBack},
      {"comma, blank and quote quoted", odd,
       "TASK,1,\"朝, 一番 \"\"速報\"\"\",0,0,202308050900,202308051700,30,0B30,20230805,"
       "0,0,0,0,0,0,0,0,0,0,0,,0,0,x,,\"a b\",,z",
       odd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // In the odd case the name holding a comma is wrapped in quotes with its inner quotes doubled,
    // the spare "a b" is quoted for its blank, and empty spares stay bare.
    EXPECT_EQ(c.task.FormatTaskLine(), c.line);
    TTimerTask read;
    ASSERT_TRUE(read.ParseTaskLine(c.line));
    EXPECT_EQ(read, c.readBack);
  }
}

// 29 fields of a task line with some of them replaced; fields counted from 1.
std::string LineWith(std::string base, std::vector<std::pair<int, std::string>> changes) {
  // Splits on every comma and ignores quotes, so it only suits base lines that have no quoted
  // field.
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = base.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(base.substr(start, comma - start));
  }
  fields.push_back(base.substr(start));
  // Numbers count from 1; each change must name a field that the line has.
  for (auto& [number, text] : changes) fields[static_cast<std::size_t>(number - 1)] = text;
  std::string line = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) line += "," + fields[i];
  return line;
}

TEST(TimerTaskLine, ReadingRules) {
  TTimerTask setTask = OnceSetTask();
  setTask.ExecMode = 0;  // a repeat set task reads its window but no race fields
  setTask.EndAt = At(2023, 8, 5, 12, 0);
  setTask.SpanMinutes = 60;
  TTimerTask notNumbers = RepeatRealtimeTask();
  // "x" in field 4 and "abc" in field 8 both read as 0. The type was already 0, so only
  // SpanMinutes differs from the base task.
  notNumbers.SpanMinutes = 0;
  TTimerTask longStamp = RepeatRealtimeTask();
  // The stamp 2023080509301299 is read by position: its first twelve characters give 09:30 on 5
  // August, and the rest is dropped.
  longStamp.LastRun = At(2023, 8, 5, 9, 30);
  TTimerTask flags = RepeatRealtimeTask();
  flags.Enabled = false;
  flags.DoFtp = false;
  flags.AutoUpdate = false;
  flags.Courses[4] = false;

  struct Case {
    const char* what;
    std::string line;
    std::optional<TTimerTask> read;  // nullopt: the line fails
  } cases[] = {
      {"set task ignores data kind, race date and courses",
       LineWith(kOnceSetLine, {{5, "0"}, {7, "202308051200"}, {8, "60"}, {9, "XXXX"},
                               {10, "notadate"}, {11, "1"}, {20, "1"}}),
       setTask},
      {"once task ignores end and interval",
       LineWith(kOnceSetLine, {{7, "garbage"}, {8, "-5"}}), OnceSetTask()},
      {"not a number counts as 0", LineWith(kRepeatLine, {{4, "x"}, {8, "abc"}}), notNumbers},
      {"type and mode not numbers make a repeat real-time task",
       LineWith(kRepeatLine, {{4, ""}, {5, "once"}}), RepeatRealtimeTask()},
      {"last run of 11 characters stays 0", LineWith(kRepeatLine, {{22, "20230805093"}}),
       RepeatRealtimeTask()},
      {"last run read by position", LineWith(kRepeatLine, {{22, "2023080509301299"}}),
       longStamp},
      {"only 1 is true", LineWith(kRepeatLine, {{2, "2"}, {15, "true"}, {21, "01"}, {24, "yes"}}),
       flags},
      {"30 fields", kRepeatLine + ",extra", RepeatRealtimeTask()},
      {"28 fields", kRepeatLine.substr(0, kRepeatLine.rfind(',')), std::nullopt},
      {"empty line", "", std::nullopt},
      {"start not a real date", LineWith(kRepeatLine, {{6, "202302300900"}}), std::nullopt},
      {"start hour 25", LineWith(kRepeatLine, {{6, "202308052500"}}), std::nullopt},
      {"start without minutes", LineWith(kRepeatLine, {{6, "2023080509"}}), std::nullopt},
      {"repeat end not a date", LineWith(kRepeatLine, {{7, "garbage"}}), std::nullopt},
      {"interval above 65535", LineWith(kRepeatLine, {{8, "65536"}}), std::nullopt},
      {"negative interval", LineWith(kRepeatLine, {{8, "-1"}}), std::nullopt},
      {"race date month 13", LineWith(kRepeatLine, {{10, "20231305"}}), std::nullopt},
      {"last run not a date", LineWith(kRepeatLine, {{22, "2023AB050930"}}), std::nullopt},
      {"empty record tag", LineWith(kRepeatLine, {{1, ""}}), std::nullopt},
  };
  // Every parse starts from a task named "left over"; a successful parse must overwrite every
  // field, so the comparison catches any field the parser leaves alone. A failing case checks only
  // the return value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTimerTask read;
    read.TaskName = "left over";
    EXPECT_EQ(read.ParseTaskLine(c.line), c.read.has_value());
    if (c.read) {
      EXPECT_EQ(read, *c.read);
    }
  }
}

class TaskControllerTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir.file(kTaskFileName); }
  std::string BakPath() const { return Path() + ".bak"; }
  // Lines are written as CP932 bytes joined with CR LF, the form in which the controller reads and
  // writes the file.
  void WriteLines(const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8Lines) lines.push_back(Sjis(line));
    WriteAll(Path(), JoinCrLf(lines));
  }

  TempDir dir;
  RecordingHost host;
  // The controller reports through the recording host, so each message it shows ends up in
  // host.messages.
  TTaskController tasks{host, dir.path()};
};

TEST_F(TaskControllerTest, SavesOneCp932LinePerTaskAndLoadsThemBack) {
  tasks.AddTask(RepeatRealtimeTask());
  tasks.AddTask(OnceSetTask());
  TTimerTask third = OnceSetTask();
  third.TaskName = "夜 の セット";
  tasks.AddTask(third);
  ASSERT_EQ(tasks.SaveTasks(), 0);
  // The third name contains blanks, so it is written quoted; the other two lines are written as
  // they are.
  std::string thirdLine = LineWith(kOnceSetLine, {{3, "\"夜 の セット\""}});
  // Every line, the last included, ends in CR LF, and the whole file is CP932.
  EXPECT_EQ(ReadAll(Path()),
            Sjis(kRepeatLine + "\r\n" + kOnceSetLine + "\r\n" + thirdLine + "\r\n"));

  TTaskController loaded(host, dir.path());
  ASSERT_EQ(loaded.LoadTasks(), 0);
  ASSERT_EQ(loaded.TaskCount(), 3);
  EXPECT_EQ(loaded.TaskSlots[0], RepeatRealtimeTask());
  EXPECT_EQ(loaded.TaskSlots[2], third);
  EXPECT_TRUE(loaded.TaskSlots[3].IsFree());
  EXPECT_TRUE(host.messages.empty());
  // A load with no bad line makes no backup copy.
  EXPECT_FALSE(fs::exists(BakPath()));
}

TEST_F(TaskControllerTest, NoTasksSaveAnEmptyFileThatLoadsAsNoLines) {
  WriteLines({kRepeatLine});
  // tasks was never loaded and holds no task, so saving writes an empty file over the one-line
  // file.
  ASSERT_EQ(tasks.SaveTasks(), 0);
  EXPECT_EQ(ReadAll(Path()), "");
  // An empty file returns 6 from the load and leaves no task.
  EXPECT_EQ(tasks.LoadTasks(), 6);
  EXPECT_EQ(tasks.TaskCount(), 0);
}

TEST_F(TaskControllerTest, MissingFileLoadsNothingSilently) {
  // The load clears the task added before it even though the file is missing, returns 90 and shows
  // no message.
  tasks.AddTask(OnceSetTask());
  EXPECT_EQ(tasks.LoadTasks(), 90);
  EXPECT_EQ(tasks.TaskCount(), 0);
  EXPECT_TRUE(tasks.TaskSlots[0].IsFree());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TaskControllerTest, BadLineKeepsTasksBeforeItAndTheWholeFileAside) {
  struct Case {
    const char* what;
    std::string badLine;  // CP932 bytes
  } cases[] = {
      {"malformed", Sjis("TASK,1,壊れた行")},
      {"not code page 932", Sjis(kOnceSetLine).replace(7, 2, "\x81\x7f")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.messages.clear();
    // The bad line is the third of four, so the two lines before it load, while the fourth is
    // dropped although it is good.
    std::string original = JoinCrLf({Sjis(kRepeatLine), Sjis(kOnceSetLine), c.badLine,
                                     Sjis(kRepeatLine)});
    WriteAll(Path(), original);

    EXPECT_EQ(tasks.LoadTasks(), 90);
    EXPECT_EQ(tasks.TaskCount(), 2);
    // The whole file as read is copied byte for byte to the .bak path beside it.
    EXPECT_EQ(ReadAll(BakPath()), original);
    std::vector<std::string> warnings = host.texts(HostMessage::Warn);
    ASSERT_EQ(warnings.size(), 1u);
    // The one warning names the file with the bad line number and the backup path.
    EXPECT_NE(warnings[0].find(Path() + " : 3行目"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(BakPath()), std::string::npos) << warnings[0];

    // Saving what was read does not touch the copy.
    ASSERT_EQ(tasks.SaveTasks(), 0);
    // Saving rewrites the task file but leaves the backup as the load made it.
    EXPECT_EQ(ReadAll(BakPath()), original);
  }
}

TEST_F(TaskControllerTest, FileThatCannotBeReadAtAllIsNeverSavedOver) {
  // Reading this process's memory from address 0 fails with EIO on Linux.
  fs::create_symlink("/proc/self/mem", Path());
  EXPECT_EQ(tasks.LoadTasks(), 90);
  // FileUnread stays set after the failed read. While it is set, SaveTasks refuses with 90 and an
  // error message and leaves the symlink in place.
  EXPECT_TRUE(tasks.FileUnread());
  std::vector<std::string> errors = host.texts(HostMessage::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "SYSTEM-ERROR\r\nタイマータスクファイル読込エラー\r\n\r\n" + Path());

  tasks.AddTask(OnceSetTask());
  EXPECT_EQ(tasks.SaveTasks(), 90);
  EXPECT_TRUE(fs::is_symlink(Path())) << "the file is left as it was";
  errors = host.texts(HostMessage::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("読み込めなかったファイルには保存しません"), std::string::npos);

  // Once the file reads again, the next load lifts the guard.
  fs::remove(Path());
  WriteLines({kRepeatLine});
  EXPECT_EQ(tasks.LoadTasks(), 0);
  EXPECT_FALSE(tasks.FileUnread());
  EXPECT_EQ(tasks.SaveTasks(), 0);
}

TEST_F(TaskControllerTest, MoreThan256LinesKeepTheFirst256) {
  // 257 identical lines, one more than there are slots.
  std::vector<std::string> lines(257, kRepeatLine);
  WriteLines(lines);
  // Over the limit the first 256 lines are kept, an error is shown and the file is copied aside,
  // as with a bad line.
  EXPECT_EQ(tasks.LoadTasks(), 90);
  EXPECT_EQ(tasks.TaskCount(), 256);
  std::vector<std::string> errors = host.texts(HostMessage::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("登録されているタイマータスクの件数が上限を超えています", 0), 0u);
  EXPECT_TRUE(fs::exists(BakPath()));

  tasks.AddTask(OnceSetTask());  // no 257th slot
  EXPECT_EQ(tasks.TaskCount(), 256);
  // The last slot still holds the loaded task, so AddTask on a full controller changes nothing.
  EXPECT_EQ(tasks.TaskSlots[255], RepeatRealtimeTask());
}

TEST_F(TaskControllerTest, NameOutsideCodePage932FailsTheSaveAndKeepsTheFile) {
  WriteLines({kRepeatLine});
  TTimerTask task = OnceSetTask();
  // The sun character is outside code page 932, so the task's line cannot be converted.
  task.TaskName = "晴れ☀️";
  tasks.AddTask(task);
  // The save fails with 90 before writing anything: the file keeps its earlier single line, and
  // the error quotes the name.
  EXPECT_EQ(tasks.SaveTasks(), 90);
  EXPECT_EQ(ReadAll(Path()), Sjis(kRepeatLine + "\r\n"));
  std::vector<std::string> errors = host.texts(HostMessage::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("晴れ☀️"), std::string::npos);
}

TEST(TimerRecordFile, WritesStatusAndStartTime) {
  TempDir dir;
  RecordingHost host;
  // The record is written as an INI file with section TimerRecord and keys Status and StartTime.
  TTimerRecord record(host, dir.file(kTimerRecordFileName));
  record.SaveRecord();
  // A fresh record writes status 0 and the zero task time as 1899/12/30 0:00:00. The hour has no
  // leading zero, as 9:30:07 below shows as well.
  EXPECT_EQ(ReadAll(record.FilePath()),
            "[TimerRecord]\r\nStatus=0\r\nStartTime=1899/12/30 0:00:00\r\n");
  record.RunStatus = 1;
  record.RunStartTime = At(2023, 8, 5, 9, 30, 7);
  record.SaveRecord();
  EXPECT_EQ(ReadAll(record.FilePath()),
            "[TimerRecord]\r\nStatus=1\r\nStartTime=2023/08/05 9:30:07\r\n");
  EXPECT_TRUE(host.messages.empty());

  // The folder named in this path doesn't exist, so the write fails and SaveRecord reports it
  // through host as one error message.
  TTimerRecord nowhere(host, dir.file("missing/TimerRecord.ini"));
  nowhere.SaveRecord();
  std::vector<std::string> errors = host.texts(HostMessage::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("SYSTEM-ERROR\r\nTimeRecord INIファイル書込エラー\r\n詳細 = ", 0), 0u);
}

}  // namespace
