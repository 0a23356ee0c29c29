// The task timer's ticks over fake clocks, with set tasks through the real set acquisition and
// real-time tasks through the session and the emulator: which tasks start, the task log lines,
// the run marker, the task file saved, the FTP upload after a task, and the manual run.

#include "ftp_server.h"
#include "sets/set_def.h"
#include "timer/task_controller.h"
#include "timer/task_timer.h"
#include "timer/timer_record.h"
#include "timer_fixture.h"
#include "util/result_codes.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using Lines = std::vector<std::string>;

// A task time on the given day of August 2023, seconds 0 unless given.
TaskTime Aug(unsigned day, int hh, int nn, int ss = 0) {
  return MakeTaskTime(year{2023} / 8 / day, hh, nn, ss);
}

// Expected text of the run marker file: a TimerRecord section with Status and StartTime, each line
// ending in CRLF.
std::string Marker(int status, const std::string& start) {
  return "[TimerRecord]\r\nStatus=" + std::to_string(status) + "\r\nStartTime=" + start + "\r\n";
}

// Whole seconds only, and minutes never roll into hours: 59999ms gives 0分59秒, 1h2min5s is 3725 s,
// which gives 62分5秒.
TEST(TaskDuration, MinutesAndSecondsWithoutLeadingZeros) {
  EXPECT_EQ(FormatDuration(0ms), "0分0秒");
  EXPECT_EQ(FormatDuration(59999ms), "0分59秒");
  EXPECT_EQ(FormatDuration(185s), "3分5秒");
  EXPECT_EQ(FormatDuration(1h + 2min + 5s), "62分5秒");
}

class TaskTimerTest : public TimerTest {
 protected:
  // No pause between real-time requests, every set reads from 2023, set 1 takes RA records of
  // RACE, and the store holds one stored RACE file plus a 0B30 answer for each of races 1 to 12 at
  // course 05 on 8/5.
  TaskTimerTest() {
    timer.RtPause = 0ms;
    for (std::string& fromTime : config.FromTime) fromTime = "20230101000000";
    Bank bank = EmptyBank();  // set 1: RACE, race details only
    bank.Specs[1].Taisho = true;
    bank.Specs[1].RecSpec[0] = "RA";
    sets.SetBank(0, bank);
    store.AddStored("RACE", "RARA", "20230805", "20230804120000",
                    {Record("RA", "20230805", "ra")});
    for (int race = 1; race <= 12; ++race) {
      // Race numbers are padded to two digits: race 3 gives key 202308050503, race 12 gives
      // 202308050512.
      std::string key = "2023080505" + std::string(race < 10 ? "0" : "") + std::to_string(race);
      store.AddRealtime("0B30", key, {Record("O1", "20230805", key)});
    }
  }

  // Builds an enabled task; only a real-time task (type 0) gets the data kind 0B30, the date 8/5
  // and course index 4.
  static TTimerTask Task(const std::string& name, int type, int mode, TaskTime start) {
    TTimerTask task;
    task.RecordTag = "TASK";
    task.Enabled = true;
    task.TaskName = name;
    task.TaskType = type;
    task.ExecMode = mode;
    task.StartAt = start;
    if (type == 0) {
      task.DataSpec = "0B30";
      task.KaisaiDate = year{2023} / 8 / 5;
      task.Courses[4] = true;  // 05 東京
    }
    return task;
  }
  // Turns a task into a repeating one with an end time and an interval in minutes, narrowed to 16
  // bits.
  static TTimerTask Repeat(TTimerTask task, TaskTime end, int span) {
    task.EndAt = end;
    task.SpanMinutes = static_cast<std::uint16_t>(span);
    return task;
  }
  void TickAt(TaskTime time) {
    now = time;
    timer.Tick();
  }
  // Skips the first nine characters, the "hh:mm:ss " stamp, and counts task log lines whose rest
  // equals `text`.
  int TaskLogCount(const std::string& text) const {
    return static_cast<int>(std::count_if(TaskLog().begin(), TaskLog().end(), [&](auto& line) {
      return line.substr(9) == text;
    }));
  }
  // Slot 0 as the task file holds it now.
  TTimerTask Saved() {
    // Loads a separate controller from the program folder, so the result shows what reached the
    // task file, not the in-memory slots.
    TTaskController saved(host, store.programDir);
    EXPECT_EQ(saved.LoadTasks(), 0);
    return saved.TaskSlots[0];
  }

  TSetDef sets{host, store.programDir};
  TTaskController tasks{host, store.programDir};
  TTimerRecord record{host, store.programDir + "/" + kTimerRecordFileName};
  TTaskTimer timer{run, sets, tasks, record, taskLog};
};

TEST_F(TaskTimerTest, RepeatRealtimeTaskRunsOnceEachIntervalWithMarkerLogAndSave) {
  tasks.AddTask(Repeat(Task("朝のオッズ", 0, 0, Aug(5, 9, 0)), Aug(5, 17, 0), 30));
  std::string markerDuringRun;
  // Copies the marker file the first time the main log holds exactly one download line, which is
  // while the first run is still going.
  host.onPump = [&] {
    if (markerDuringRun.empty() && LogCount("> ダウンロード") == 1) {
      markerDuringRun = ReadAll(record.FilePath());
    }
  };

  // Five seconds before the start time nothing runs and no marker is written.
  TickAt(Aug(5, 8, 59, 55));
  EXPECT_TRUE(TaskLog().empty());
  EXPECT_FALSE(fs::exists(record.FilePath()));

  TickAt(Aug(5, 9, 0, 5));
  // All twelve races of course 05 are fetched; the fake run clock stays at 0, so both durations
  // read 0分0秒.
  EXPECT_EQ(TaskLog(), (Lines{"09:00:05 タスク[0] 朝のオッズ実行", "09:00:05 東京12",
                              "09:00:05 所要時間 = 0分0秒", "09:00:05 タイマー所要時間 = 0分0秒"}));
  // Status 1 while the task runs, 0 once it is over; StartTime is the tick time without a leading
  // zero on the hour.
  EXPECT_EQ(markerDuringRun, Marker(1, "2023/08/05 9:00:05"));
  EXPECT_EQ(ReadAll(record.FilePath()), Marker(0, "2023/08/05 9:00:05"));
  // The saved LastRun is the scheduled 9:00, not the 9:00:05 tick.
  EXPECT_EQ(Saved().LastRun, Aug(5, 9, 0));
  EXPECT_FALSE(tasks.TaskSlots[0].Ended);
  EXPECT_FALSE(run.Running());

  // Two ticks inside the 9:30 interval add just one run.
  TickAt(Aug(5, 9, 30, 0));
  TickAt(Aug(5, 9, 30, 5));
  EXPECT_EQ(TaskLogCount("タスク[0] 朝のオッズ実行"), 2);
  // Twelve races per run times two runs gives 24 download lines.
  EXPECT_EQ(LogCount("> ダウンロード"), 24);
}

TEST_F(TaskTimerTest, FailingOnceSetTaskRunsAtEveryTickUntilItSucceeds) {
  for (bool autoUpdate : {false, true}) {
    SCOPED_TRACE(autoUpdate ? "with AutoUpdate" : "without AutoUpdate");
    host.taskPane.clear();
    TTimerTask task = Task("セット1", 1, 1, Aug(5, 8, 0));
    task.AutoUpdate = autoUpdate;
    tasks.ClearTasks();
    tasks.AddTask(task);
    // The store's fault setting makes every open fail with -504 until the setting is cleared.
    store.WriteStoreIni("[Faults]\r\nOpenResult=-504\r\n");

    TickAt(Aug(5, 8, 0, 5));
    TickAt(Aug(5, 8, 0, 15));
    EXPECT_EQ(TaskLogCount("タスク[0] セット1実行"), 2);
    EXPECT_FALSE(Saved().Ended);
    // After failures the task is neither ended nor moved, so every tick runs it again.
    EXPECT_EQ(Saved().LastRun, Aug(5, 8, 0));

    store.WriteStoreIni("");
    TickAt(Aug(5, 8, 0, 25));
    TickAt(Aug(5, 8, 0, 35));
    // Runs at 8:00:05, 8:00:15 and 8:00:25; the last one succeeds, so the 8:00:35 tick starts
    // nothing.
    EXPECT_EQ(TaskLogCount("タスク[0] セット1実行"), 3);
    EXPECT_EQ(Saved().Ended, !autoUpdate);
    // With AutoUpdate a success moves the start a week on, from 8/5 to 8/12, instead of ending the
    // task.
    EXPECT_EQ(Saved().StartAt, autoUpdate ? Aug(12, 8, 0) : Aug(5, 8, 0));
  }
}

TEST_F(TaskTimerTest, RepeatSetTaskWithAutoUpdateMovesItsWholeWindowAfterSuccess) {
  TTimerTask task = Repeat(Task("毎週", 1, 0, Aug(5, 9, 0)), Aug(5, 17, 0), 30);
  task.AutoUpdate = true;
  tasks.AddTask(task);
  TickAt(Aug(5, 9, 0, 5));
  EXPECT_EQ(tasks.TaskSlots[0].StartAt, Aug(12, 9, 0));
  EXPECT_EQ(tasks.TaskSlots[0].EndAt, Aug(12, 17, 0));
  TickAt(Aug(5, 17, 0, 5));  // the old window's end does not push it a further week
  EXPECT_EQ(tasks.TaskSlots[0].StartAt, Aug(12, 9, 0));
  TickAt(Aug(12, 9, 0, 5));
  // Here the in-memory LastRun holds the tick time 9:00:05, and the start moves another week, to
  // 8/19.
  EXPECT_EQ(tasks.TaskSlots[0].LastRun, Aug(12, 9, 0, 5));
  EXPECT_EQ(tasks.TaskSlots[0].StartAt, Aug(19, 9, 0));
}

TEST_F(TaskTimerTest, OnceRealtimeTaskEndsAfterItsRun) {
  tasks.AddTask(Task("一回だけ", 0, 1, Aug(5, 9, 0)));
  TickAt(Aug(5, 9, 0, 5));
  TickAt(Aug(5, 9, 0, 15));
  EXPECT_EQ(TaskLogCount("タスク[0] 一回だけ実行"), 1);
  EXPECT_TRUE(Saved().Ended);
}

TEST_F(TaskTimerTest, NothingStartsDuringAnInteractiveRunOrInsideARunningTick) {
  tasks.AddTask(Task("セット1", 1, 1, Aug(5, 8, 0)));
  // While an interactive run is open a tick starts nothing and LastRun stays kZeroTaskTime.
  run.BeginRun();
  TickAt(Aug(5, 8, 0, 5));
  EXPECT_TRUE(TaskLog().empty());
  EXPECT_EQ(tasks.TaskSlots[0].LastRun, kZeroTaskTime);
  run.EndRun();

  // Failing tasks stay due: window events between or after them must not start a nested tick.
  store.WriteStoreIni("[Faults]\r\nOpenResult=-504\r\n");
  tasks.AddTask(Task("セット1 再", 1, 1, Aug(5, 8, 0)));
  // Every pump during the outer tick calls Tick again; counts of one for each task show those
  // nested ticks start nothing.
  host.onPump = [this] { timer.Tick(); };
  TickAt(Aug(5, 8, 0, 15));
  EXPECT_EQ(TaskLogCount("タスク[0] セット1実行"), 1);
  EXPECT_EQ(TaskLogCount("タスク[1] セット1 再実行"), 1);
}

TEST_F(TaskTimerTest, UploadsByFtpAfterTheTaskWhenBothAskForIt) {
  std::string remote = store.root.file("remote");
  fs::create_directories(remote);
  FtpServer server(remote);
  config.FtpURL = server.address();
  config.FtpUserName = kFtpUser;
  config.FtpPassword = kFtpPassword;
  // The output file the 0B30 run of race 01 writes.
  const std::string received = "S_0B30_O1_202308050501.txt";

  struct Case {
    bool ftpEnabled;
    bool doFtp;
  } cases[] = {{false, true}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ftpEnabled) + std::to_string(c.doFtp));
    host.taskPane.clear();
    config.FtpEnabled = c.ftpEnabled;
    TTimerTask task = Task("速報", 0, 1, Aug(5, 9, 0));
    task.DoFtp = c.doFtp;
    tasks.ClearTasks();
    tasks.AddTask(task);
    TickAt(Aug(5, 9, 0, 5));

    bool uploaded = c.ftpEnabled && c.doFtp;
    EXPECT_EQ(fs::exists(remote + "/" + received), uploaded);
    // An uploaded file is gone from the output folder; otherwise it stays there.
    EXPECT_EQ(fs::exists(store.Out(received)), !uploaded);
    Lines expected{"09:00:05 タスク[0] 速報実行", "09:00:05 東京12"};
    if (uploaded) expected.insert(expected.end(), {"09:00:05 FTP転送開始", "09:00:05 FTP転送終了"});
    expected.insert(expected.end(),
                    {"09:00:05 所要時間 = 0分0秒", "09:00:05 タイマー所要時間 = 0分0秒"});
    EXPECT_EQ(TaskLog(), expected);
  }
}

// Texts 1 to 256 map to slots 0 to 255; 0 and -1 give no slot and raise no error, while a
// non-number, 257 or empty text shows the error and focuses the edit once.
TEST_F(TaskTimerTest, ManualRunTakesNumbersFrom1To256) {
  struct Case {
    const char* text;
    std::optional<int> slot;
    bool refused;  // "番号指定が不正" with the edit focused
  } cases[] = {
      {"1", 0, false},    {"256", 255, false}, {"0", std::nullopt, false},
      {"-1", std::nullopt, false}, {"abc", std::nullopt, true}, {"257", std::nullopt, true},
      {"", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    host.messages.clear();
    int focused = 0;
    EXPECT_EQ(timer.ManualRunSlot(c.text, [&] { ++focused; }), c.slot);
    EXPECT_EQ(host.texts(HostMessage::Error), c.refused ? Lines{"番号指定が不正"} : Lines{});
    EXPECT_EQ(focused, c.refused ? 1 : 0);
  }
}

TEST_F(TaskTimerTest, ManualRunEndsASetTaskWithoutLogMarkerOrSave) {
  TTimerTask task = Task("セット1", 1, 1, Aug(5, 8, 0));
  task.AutoUpdate = true;  // not considered by the manual run
  tasks.AddTask(task);
  // Slot 0 is run directly: the task ends with StartAt and LastRun unchanged, no task log, no
  // marker, and no task file is written.
  EXPECT_EQ(timer.RunManual(0), kResultOk);
  EXPECT_EQ(LogCount("> 蓄積(RACE) …… OK"), 1);
  EXPECT_TRUE(tasks.TaskSlots[0].Ended);
  EXPECT_EQ(tasks.TaskSlots[0].StartAt, Aug(5, 8, 0));
  EXPECT_EQ(tasks.TaskSlots[0].LastRun, kZeroTaskTime);
  EXPECT_TRUE(TaskLog().empty());
  EXPECT_FALSE(fs::exists(record.FilePath()));
  EXPECT_FALSE(fs::exists(tasks.FilePath()));
}

}  // namespace
