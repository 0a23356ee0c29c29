// StartRun: its refusals, the busy state, headlines, outcome lines and elapsed times, with
// stand-in rows for every run kind.

#include "support/core_fixture.h"
#include "legacy/lzh_packer.h"
#include "support/temp_dir.h"
#include "util/result_codes.h"

#include <deque>
#include <stdexcept>

namespace {

using std::chrono::milliseconds;
using Lines = std::vector<std::string>;

// A date range as a menu action passes it.
struct Dates {
  std::string from;
  std::string to;
};

// The two Rtd rows share a page. The layout index picks between them, and any non-zero index picks
// the old layout.
bool OldLayout(const RunInput& input) { return input.rtd.layoutIndex != 0; }
bool JvDataLayout(const RunInput& input) { return input.rtd.layoutIndex == 0; }

// A page left empty means only a menu action or caller order starts the kind. `chosen` decides
// between rows that share a page.
RunKindRow Row(std::uint8_t kind, const char* headline, std::optional<RunPage> page,
               ExtraTimeLine extra = ExtraTimeLine::None, bool archiver = false,
               bool (*chosen)(const RunInput&) = nullptr) {
  RunKindRow row;
  row.kind = kind;
  row.headline = headline;
  row.page = page;
  row.chosenOnPage = chosen;
  row.extraTime = extra;
  row.needsArchiver = archiver;
  return row;
}

class RunDriverTest : public CoreTest {
 protected:
  RunDriverTest() : CoreTest(StandIns(this)) {}

  // Every kind of the program, with its headline, page, time line and archiver need; the work
  // records the call and runs `work`.
  static RunKindTable StandIns(RunDriverTest* self) {
    using enum ExtraTimeLine;
    const std::optional<RunPage> menu;
    // Row order matters: index 9 is the custom database-update row, whose start-button headline is
    // set below.
    RunKindTable table{
        Row(kRunSet, "《 セット取得 》", RunPage::Set),
        Row(kRunLegacy, "《 旧仕様変換 》", RunPage::Legacy, Convert, true),
        Row(kRunRtdJvData, "《 速報オッズ 》", RunPage::Rtd, None, false, JvDataLayout),
        Row(kRunRtdOld, "《 旧RTD変換 》", RunPage::Rtd, None, false, OldLayout),
        Row(kRunIndividualStored, "《 個別取得（蓄積系） 》", RunPage::Chikuseki),
        Row(kRunIndividualRealtime, "《 個別取得（速報系） 》", RunPage::Sokuho),
        Row(kRunLegacyPast, "《 旧仕様変換（過去） 》", menu, None, true),
        Row(kRunLegacyActive, "《 旧仕様変換（騎手・調教師） 》", menu, None, true),
        Row(kRunLegacyPastOld, "《 旧々仕様変換（過去） 》", menu, None, true),
        Row(kRunCustomUpdate, "《 カスタム出力 》", RunPage::Custom, Update),
        Row(kRunCustomRealtime, "《 カスタム出力 》", menu, Update),
    };
    // Started from the Custom page's button, kind kRunCustomUpdate logs this headline;
    // kRunCustomRealtime keeps the plain one.
    table[9].startButtonHeadline = "《 カスタム出力 データベース更新 》";
    for (RunKindRow& row : table) {
      // Each work records its own row's kind. The pointer any_cast yields null for an order that
      // is not Dates, so lastDates only changes when dates were passed.
      row.work = [self, kind = row.kind](TAppCore&, const RunOrder& order) {
        self->calls.push_back(kind);
        if (const Dates* dates = std::any_cast<Dates>(&order)) self->lastDates = *dates;
        return self->work();
      };
    }
    return table;
  }

  // By default the work succeeds; tests replace it to fail, throw or inspect the context.
  std::function<int()> work = [] { return kResultOk; };
  std::vector<std::uint8_t> calls;
  Dates lastDates;
};

// The Timer page has no work. The driver still logs the end lines with a zero download time,
// toggles the busy and running states, and refreshes the output listing afterwards.
TEST_F(RunDriverTest, TimerPageRunsNothingAndEndsLikeASuccessfulRun) {
  core.Inputs.activePage = RunPage::Timer;
  WriteAll(store.Out("new.txt"), "x");

  RunOutcome outcome = core.StartRun(kRunByPage);

  EXPECT_TRUE(outcome.Succeeded());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Log(), (Lines{"", "> 処理終了", "  ﾀﾞｳﾝﾛｰﾄﾞ : 0.000 sec", "", kDashes, ""}));
  EXPECT_EQ(host.statusTexts, (Lines{" ■■■ 処理中 ■■■", ""}));
  EXPECT_EQ(host.busyChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(events.runningChanges, (std::vector<bool>{true, false}));
  EXPECT_FALSE(core.Running());
  EXPECT_EQ(core.OutDirFiles(), Lines{"new.txt"}) << "the listing is refreshed after the run";
}

// Times print as whole seconds and three-digit milliseconds. For example, 66200 - 1000 ms gives
// "65.200 sec", 123004 ms gives "123.004 sec", and an hour and 1 ms gives "3600.001 sec".
TEST_F(RunDriverTest, ElapsedTimesAreSecondsAndThreeDigitMilliseconds) {
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {Record("RA", "20230105", "a")});
  struct Case {
    RunPage page;
    std::uint8_t startKind;
    std::uint8_t workKind;
    std::function<int(RunContext&)> work;
    Lines expected;
  } cases[] = {
      // One request that took 1 minute 5.2 seconds on the context's clock.
      {RunPage::Set, kRunByPage, kRunSet,
       [this](RunContext& c) { return c.Stored(store.StoredRequest()); },
       {"《 セット取得 》", "> 蓄積(RACE) …… OK", "", "> 処理終了", "  ﾀﾞｳﾝﾛｰﾄﾞ : 65.200 sec"}},
      // A conversion of 2 minutes 3.004 seconds: the legacy run adds its line.
      {RunPage::Legacy, kRunByPage, kRunLegacy,
       [](RunContext& c) {
         c.Figures().ConvertTime = milliseconds{123004};
         return kResultOk;
       },
       {"《 旧仕様変換 》", "", "> 処理終了", "  ﾀﾞｳﾝﾛｰﾄﾞ : 0.000 sec", "  変換処理 : 123.004 sec"}},
      // Hours count as seconds too.
      {RunPage::Custom, kRunByPage, kRunCustomUpdate,
       [](RunContext& c) {
         c.Figures().UpdateTime = milliseconds{3600001};
         return kResultOk;
       },
       {"《 カスタム出力 データベース更新 》", "", "> 処理終了", "  ﾀﾞｳﾝﾛｰﾄﾞ : 0.000 sec",
        "  更新処理 : 3600.001 sec"}},
      {RunPage::Custom, kRunCustomRealtime, kRunCustomRealtime, [](RunContext&) { return kResultOk; },
       {"《 カスタム出力 》", "", "> 処理終了", "  ﾀﾞｳﾝﾛｰﾄﾞ : 0.000 sec",
        "  更新処理 : 0.000 sec"}},
  };
  for (const Case& c : cases) {
    host.mainPane.clear();
    // The clock returns the front value and pops until one is left. The first reading is 1000 ms
    // and every later one 66200 ms.
    std::deque<milliseconds> ticks{milliseconds{1000}, milliseconds{66200}};
    core.Context().SetClock([&ticks] {
      milliseconds now = ticks.front();
      if (ticks.size() > 1) ticks.pop_front();
      return now;
    });
    // The work captures this loop's case by reference, so it is only valid during this iteration's
    // run.
    work = [&] { return c.work(core.Context()); };
    core.Inputs.activePage = c.page;
    // A chosen set and a checked jockey box let the Set and Legacy pages pass their checks.
    core.Inputs.set.selectedSet = 0;
    core.Inputs.legacy.checkLegKishu = true;

    EXPECT_TRUE(core.StartRun(c.startKind).Succeeded());
    Lines expected = c.expected;
    expected.insert(expected.end(), {"", kDashes, ""});
    EXPECT_EQ(Log(), expected) << c.expected.front();
  }
}

// A failed run logs the failure line instead of times, and with CloseOnSuccess set it requests no
// close; the first later success requests exactly one.
TEST_F(RunDriverTest, AFailedRunLogsNoTimesAndDoesNotCloseAnAutoStartedProgram) {
  int result = kResultFailed;
  work = [&result] { return result; };
  core.CloseOnSuccess = true;
  core.Inputs.activePage = RunPage::Custom;

  RunOutcome outcome = core.StartRun(kRunCustomRealtime);
  EXPECT_TRUE(outcome.started);
  EXPECT_EQ(outcome.result, kResultFailed);
  EXPECT_EQ(Log(), (Lines{"《 カスタム出力 》", "", "*** 正常に取得できませんでした", "", kDashes, ""}));
  EXPECT_EQ(events.closeRequests, 0);

  // Any later successful run closes it.
  result = kResultOk;
  EXPECT_TRUE(core.StartRun(kRunCustomRealtime).Succeeded());
  EXPECT_EQ(events.closeRequests, 1);
}

// A cancel made while idle sets the session's flag, but starting a run clears it before the work
// runs.
TEST_F(RunDriverTest, TheCancelFlagOfAnIdleWindowIsClearedWhenTheNextRunStarts) {
  bool cancelledInRun = true;
  work = [&] {
    cancelledInRun = core.Context().CancelRequested();
    return kResultOk;
  };
  core.Inputs.activePage = RunPage::Custom;
  core.Cancel();
  EXPECT_TRUE(core.Session().IsCancelled());

  core.StartRun(kRunCustomRealtime);
  EXPECT_FALSE(cancelledInRun);
}

// The figures are reset at each start, so the second run sees zero after the first set 3. They
// stay after the run ends. An empty Dates is a valid order too.
TEST_F(RunDriverTest, RunFiguresStartFromZeroAndOrdersReachTheWork) {
  work = [this] {
    RunFigures& figures = core.Context().Figures();
    EXPECT_EQ(figures.OkCount, 0);
    EXPECT_EQ(figures.DownloadTime, milliseconds{0});
    EXPECT_EQ(figures.ConvertTime, milliseconds{0});
    figures.OkCount = 3;
    figures.DownloadTime = figures.ConvertTime = milliseconds{5};
    return kResultOk;
  };
  core.Inputs.activePage = RunPage::Custom;
  core.StartOrder(kRunLegacyPast, Dates{"20240101", "20240131"});
  core.StartOrder(kRunLegacyPast, Dates{});
  EXPECT_EQ(calls, (std::vector<std::uint8_t>{kRunLegacyPast, kRunLegacyPast}));
  EXPECT_EQ(core.Figures().OkCount, 3) << "kept after the run";
  core.StartOrder(kRunLegacyPastOld, Dates{"20240101", "20240131"});
  EXPECT_EQ(lastDates.from, "20240101");
  EXPECT_EQ(lastDates.to, "20240131");
}

// Each case starts from a slot-0 folder, LZH off, a present archiver and default inputs, then
// applies its own setup. A refusal must show exactly one message and leave no log, no work call
// and no busy or running change.
TEST_F(RunDriverTest, RefusalsShowTheirMessageAndLeaveTheWindowIdle) {
  struct Case {
    const char* name;
    std::function<void(TAppCore&)> setUp;
    std::uint8_t kind;
    HostMessage::Kind box;
    std::string message;
  } cases[] = {
      {"no representative folder", [](TAppCore& c) { c.Config().OutDir[0].clear(); }, kRunByPage,
       HostMessage::Warn,
       "出力用【代表フォルダ】が指定されていません。\r\n\r\n「オプション設定」で指定を行って下さい。"},
      {"no set", [](TAppCore&) {}, kRunByPage, HostMessage::Warn,
       "取得対象のセットが選択されていません"},
      {"the page is checked for kind 12 too", [](TAppCore&) {}, kRunCustomRealtime,
       HostMessage::Warn, "取得対象のセットが選択されていません"},
      {"no legacy box", [](TAppCore& c) { c.Inputs.activePage = RunPage::Legacy; }, kRunByPage,
       HostMessage::Warn, "取得対象データが選択されていません"},
      {"race cards without a race day",
       [](TAppCore& c) {
         c.Inputs.activePage = RunPage::Legacy;
         c.Inputs.legacy.checkLegHatsu = true;
       },
       kRunByPage, HostMessage::Warn, "取得対象日付が指定されていません"},
      {"no race day for odds", [](TAppCore& c) { c.Inputs.activePage = RunPage::Rtd; },
       kRunByPage, HostMessage::Warn, "取得開催日が選択されていません"},
      {"no stored kind", [](TAppCore& c) { c.Inputs.activePage = RunPage::Chikuseki; },
       kRunByPage, HostMessage::Warn, "データ種別が指定されていません"},
      {"no option",
       [](TAppCore& c) {
         c.Inputs.activePage = RunPage::Chikuseki;
         c.Inputs.stored.dataSpecIndex = 1;
       },
       kRunByPage, HostMessage::Warn, "オプションが指定されていません"},
      {"no real-time kind", [](TAppCore& c) { c.Inputs.activePage = RunPage::Sokuho; },
       kRunByPage, HostMessage::Warn, "データ種別が指定されていません"},
      {"LZH without a packer",
       [](TAppCore& c) {
         c.Inputs.activePage = RunPage::Legacy;
         c.Inputs.legacy.checkLegKishu = true;
         c.Config().LegLzhOut = true;
         c.SetArchiverCheck([] { return false; });
       },
       kRunByPage, HostMessage::Error, std::string(kArchiverMissingMessage)},
      {"LZH without a packer, menu run",
       [](TAppCore& c) {
         c.Inputs.activePage = RunPage::Custom;
         c.Config().LegLzhOut = true;
         c.SetArchiverCheck([] { return false; });
       },
       kRunLegacyActive, HostMessage::Error, std::string(kArchiverMissingMessage)},
  };
  for (const Case& c : cases) {
    CoreTest::ClearRecords();
    calls.clear();
    core.Config().OutDir[0] = store.outDir;
    core.Config().LegLzhOut = false;
    core.SetArchiverCheck([] { return true; });
    core.Inputs = RunInput{};
    c.setUp(core);

    RunOutcome outcome = core.StartRun(c.kind);
    EXPECT_FALSE(outcome.started) << c.name;
    ASSERT_EQ(host.messages.size(), 1u) << c.name;
    EXPECT_EQ(host.messages[0].kind, c.box) << c.name;
    EXPECT_EQ(host.messages[0].text, c.message) << c.name;
    EXPECT_TRUE(calls.empty()) << c.name;
    EXPECT_TRUE(Log().empty()) << c.name;
    EXPECT_TRUE(host.busyChanges.empty()) << c.name;
    EXPECT_TRUE(events.runningChanges.empty()) << c.name;
  }
}

// A caller's order skips the page's checks, here a Set page with no set. With LZH off, the missing
// archiver does not matter.
TEST_F(RunDriverTest, OrdersGivenByTheCallerSkipThePageCheckAndLzhOffNeedsNoPacker) {
  core.Config().LegLzhOut = false;
  core.SetArchiverCheck([] { return false; });
  core.Inputs.activePage = RunPage::Set;  // no set chosen
  EXPECT_TRUE(core.StartOrder(kRunLegacyPast, Dates{"20240101", "20240131"}).Succeeded());
  EXPECT_TRUE(core.StartOrder(kRunLegacyPastOld, Dates{"20240101", "20240131"}).Succeeded());
  EXPECT_EQ(calls, (std::vector<std::uint8_t>{kRunLegacyPast, kRunLegacyPastOld}));
}

// With an empty kind table the page's kind is not built. The run is refused with a warning, counts
// neither as started nor as success, and writes nothing to the main pane.
TEST(RunDriver, AKindNotBuiltIsRefusedNeverReportedAsSuccess) {
  StoreFixture store;
  RecordingHost host;
  TAppCore core(host, store.programDir, store.Emulator(), RunKindTable{});
  ASSERT_TRUE(core.Start());
  core.Config().OutDir[0] = store.outDir;
  // Replacing the host after Start drops the startup messages, so only the refusal is compared.
  host = RecordingHost();
  core.Inputs.activePage = RunPage::Legacy;
  core.Inputs.legacy.checkLegKishu = true;

  RunOutcome outcome = core.StartRun(kRunByPage);
  EXPECT_FALSE(outcome.started);
  EXPECT_FALSE(outcome.Succeeded());
  EXPECT_EQ(host.texts(HostMessage::Warn), Lines{"この処理はこのバージョンでは使用できません。"});
  EXPECT_TRUE(host.mainPane.lines().empty());
}

// The active page chooses the kind, and on the Rtd page so does the layout. Each page run calls
// exactly one work and logs that row's headline.
TEST_F(RunDriverTest, ThePageChoosesTheKind) {
  core.Inputs.set.selectedSet = 0;
  core.Inputs.legacy.checkLegKishu = true;
  core.Inputs.rtd.selectedRaceDay = 0;
  core.Inputs.stored = {1, "2023", "01", "01", "00", "00", "00", 0};
  core.Inputs.realtime.dataSpecIndex = 0;
  struct Case {
    RunPage page;
    int layout;
    std::uint8_t kind;
    const char* headline;
  } cases[] = {
      {RunPage::Set, 0, kRunSet, "《 セット取得 》"},
      {RunPage::Legacy, 0, kRunLegacy, "《 旧仕様変換 》"},
      {RunPage::Rtd, 0, kRunRtdJvData, "《 速報オッズ 》"},
      {RunPage::Rtd, 1, kRunRtdOld, "《 旧RTD変換 》"},
      {RunPage::Custom, 0, kRunCustomUpdate, "《 カスタム出力 データベース更新 》"},
      {RunPage::Chikuseki, 0, kRunIndividualStored, "《 個別取得（蓄積系） 》"},
      {RunPage::Sokuho, 0, kRunIndividualRealtime, "《 個別取得（速報系） 》"},
  };
  for (const Case& c : cases) {
    host.mainPane.clear();
    core.Inputs.activePage = c.page;
    core.Inputs.rtd.layoutIndex = c.layout;
    calls.clear();
    core.StartRun(kRunByPage);
    EXPECT_EQ(calls, std::vector<std::uint8_t>{c.kind}) << c.headline;
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), c.headline);
  }
}

// A throwing work still ends the run. The failure is reported with the exception's text, the
// status and busy state are cleared, and the log keeps only the headline.
TEST_F(RunDriverTest, AnUnexpectedErrorStillRestoresTheWindow) {
  work = []() -> int { throw std::runtime_error("disk on fire"); };
  core.Inputs.activePage = RunPage::Custom;

  RunOutcome outcome = core.StartRun(kRunCustomRealtime);
  EXPECT_EQ(outcome.result, kResultFailed);
  EXPECT_EQ(host.texts(HostMessage::Error),
            Lines{"予期しないエラーが発生しました。\r\n\r\ndisk on fire"});
  EXPECT_EQ(host.statusTexts.back(), "");
  EXPECT_EQ(host.busyChanges.back(), false);
  EXPECT_FALSE(core.Running());
  EXPECT_EQ(Log(), Lines{"《 カスタム出力 》"});
}

// A start made from inside the running work is refused with one warning; the work runs once and
// the outer run still succeeds.
TEST_F(RunDriverTest, ASecondRunIsRefusedWhileOneIsRunning) {
  RunOutcome inner;
  work = [&] {
    if (calls.size() == 1) inner = core.StartRun(kRunCustomRealtime);
    return kResultOk;
  };
  core.Inputs.activePage = RunPage::Custom;

  EXPECT_TRUE(core.StartRun(kRunCustomRealtime).Succeeded());
  EXPECT_FALSE(inner.started);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(host.texts(HostMessage::Warn).size(), 1u);
}

// A step of a run on its own (the command line's `legacy convert`): the driver's checks and busy
// state, no headline or outcome lines.
TEST_F(RunDriverTest, AStepRunsInTheBusyStateWithTheDriversChecks) {
  // With LZH on and no archiver, a step whose first argument is true fails the archiver check;
  // with false it runs.
  core.Config().LegLzhOut = true;
  core.SetArchiverCheck([] { return false; });
  int steps = 0;
  auto step = [&] {
    ++steps;
    EXPECT_TRUE(core.Running());
    core.Context().AddLog("> step", 0, 0);
    return kResultNoData;
  };
  EXPECT_FALSE(core.StartStep(true, step).started);
  EXPECT_EQ(host.texts(HostMessage::Error), Lines{std::string(kArchiverMissingMessage)});

  RunOutcome outcome = core.StartStep(false, step);
  EXPECT_TRUE(outcome.started);
  EXPECT_EQ(outcome.result, kResultNoData);
  EXPECT_EQ(steps, 1);
  // A step logs only its own line, with no headline, end lines or times.
  EXPECT_EQ(Log(), Lines{"> step"});
  EXPECT_FALSE(core.Running());
  EXPECT_EQ(host.busyChanges, (std::vector<bool>{true, false}));

  // Without a slot-0 folder the step is refused and never called.
  core.Config().OutDir[0].clear();
  EXPECT_FALSE(core.StartStep(false, step).started);
  EXPECT_EQ(steps, 1);
}

}  // namespace
