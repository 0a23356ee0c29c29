// Real-time tasks through the run context, the session and the emulator: the requests made race
// by race, the summary line of the task log, the copy into the representative folder, and the
// cancel button served between requests.

#include "timer/rt_task.h"
#include "timer/timer_task.h"
#include "timer_fixture.h"
#include "util/result_codes.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Race date that every per-race key starts with; Key appends a two-digit course and a two-digit
// race number to it.
const std::string kDay = "20230805";

// Each number is zero-padded to two digits, so Key(5, 1) gives "202308050501" and Key(9, 12) gives
// "202308050912".
std::string Key(int course, int race) {
  return kDay + (course < 10 ? "0" : "") + std::to_string(course) + (race < 10 ? "0" : "") +
         std::to_string(race);
}

// TimerTest supplies run, store, host, config, taskLog and the log helpers. This fixture adds one
// 0B30 task for race date 5 August 2023 with courses 05 and 09 ticked.
class RtTaskTest : public TimerTest {
 protected:
  RtTaskTest() {
    task.RecordTag = "TASK";
    task.DataSpec = "0B30";
    task.KaisaiDate = std::chrono::year{2023} / 8 / 5;
    // Courses is indexed from zero, so course number n sits at index n - 1.
    task.Courses[4] = true;  // 05 東京
    task.Courses[8] = true;  // 09 阪神
    // A stray file is put in the temp folder so a test can show that the folder is emptied before
    // the run.
    WriteAll(config.TempDir + "/left_over.txt", "from an earlier run");
  }
  // Answers for every race of courses 05 and 09.
  void AddAnswers() {
    // 2 courses × 12 races give the 24 answers, one O1 record each, that the tests count requests
    // against.
    for (int course : {5, 9}) {
      for (int race = 1; race <= 12; ++race) {
        store.AddRealtime("0B30", Key(course, race), {Record("O1", kDay, Key(course, race))});
      }
    }
  }
  // Passes a pause of 0 ms between requests so runs don't wait; only the pause test passes a value
  // of its own.
  int Run() { return RunRtTask(run, task, taskLog, 0ms); }

  TTimerTask task;
};

TEST_F(RtTaskTest, RequestsEveryRaceOfTheTickedCoursesAndCopiesTheFiles) {
  AddAnswers();
  EXPECT_EQ(Run(), kResultOk);

  // 24 = 2 ticked courses × 12 races, one request each.
  EXPECT_EQ(LogCount("> ダウンロード"), 24);
  EXPECT_EQ(LogCount("> " + Key(5, 1) + " …… OK"), 1);
  EXPECT_EQ(LogCount("> " + Key(9, 12) + " …… OK"), 1);
  // The single summary line lists each course with the number of races fetched for it, 12 for both
  // here.
  EXPECT_EQ(TaskLog(), (std::vector<std::string>{"09:00:05 東京12,阪神12"}));
  std::string name = "S_0B30_O1_" + Key(9, 12) + ".txt";
  EXPECT_EQ(ReadAll(store.Out(name)), Record("O1", kDay, Key(9, 12)));
  EXPECT_EQ(ReadAll(config.TempDir + "/" + name), ReadAll(store.Out(name)));
  EXPECT_FALSE(fs::exists(store.Out("left_over.txt")));  // the work folder was emptied first
  // Only the 24 race files are in the output folder, so the stray temp file was not carried over.
  int files = static_cast<int>(std::distance(fs::directory_iterator(store.outDir), {}));
  EXPECT_EQ(files, 24);
}

TEST_F(RtTaskTest, RequestsThatAllFailLeaveNoCourseInTheSummary) {
  // With this fault every request logs ERROR, yet the task still returns kResultOk and the summary
  // reports no course fetched.
  store.WriteStoreIni("[Faults]\r\nRtOpenResult=-502\r\n");
  AddAnswers();
  EXPECT_EQ(Run(), kResultOk);
  EXPECT_EQ(LogCount("> ダウンロード"), 24);
  EXPECT_EQ(LogCount("> " + Key(9, 12) + " …… ERROR"), 1);
  EXPECT_EQ(TaskLog(), (std::vector<std::string>{"09:00:05 取得できた競馬場なし"}));
}

TEST_F(RtTaskTest, DayKindsMakeOneRequestWithoutSummary) {
  task.DataSpec = "0B14";
  store.AddRealtime("0B14", kDay, {Record("WE", kDay, "day")});
  EXPECT_EQ(Run(), kResultOk);
  EXPECT_EQ(LogCount("> ダウンロード"), 1);
  EXPECT_EQ(LogCount("> " + kDay + " …… OK"), 1);
  EXPECT_TRUE(TaskLog().empty());
  EXPECT_EQ(ReadAll(store.Out("S_0B14_WE_" + kDay + ".txt")), Record("WE", kDay, "day"));
}

TEST_F(RtTaskTest, CancelBetweenRequestsStopsTheTaskAndKeepsWhatCame) {
  AddAnswers();
  host.onPump = [this] {
    // onPump runs while the task serves window events between requests; cancelling once race 3 of
    // course 05 has logged OK stops the task before a fourth request.
    if (LogCount("> " + Key(5, 3) + " …… OK") == 1) {
      run.RequestCancel();
    }
  };
  EXPECT_EQ(Run(), kResultCancelled);
  EXPECT_EQ(LogCount("> ダウンロード"), 3);
  EXPECT_EQ(Log().back(), "> キャンセルされました");
  EXPECT_EQ(TaskLog(), (std::vector<std::string>{"09:00:05 東京3"}));
  EXPECT_TRUE(fs::exists(store.Out("S_0B30_O1_" + Key(5, 3) + ".txt")));
}

TEST_F(RtTaskTest, PauseBeforeEachRequestServesWindowEvents) {
  AddAnswers();
  task.Courses[8] = false;
  int pumpsBeforeFirstRequest = -1;
  host.onPump = [&] {
    if (pumpsBeforeFirstRequest < 0 && LogCount("> ダウンロード") == 1) {
      pumpsBeforeFirstRequest = host.pumpCount;
    }
  };
  auto start = std::chrono::steady_clock::now();
  // A real steady clock is used here so that the 120 ms pauses actually elapse.
  run.SetClock([] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  });
  EXPECT_EQ(RunRtTask(run, task, taskLog, 120ms), kResultOk);
  // With only course 05 ticked there are 12 requests, each preceded by 120 ms, so at least 1440 ms
  // pass.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 12 * 120ms);
  EXPECT_GT(pumpsBeforeFirstRequest, 2);  // several slices of the first pause
}

}  // namespace
