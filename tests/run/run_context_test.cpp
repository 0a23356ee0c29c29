// The run context: log writers, the folder check and the two request steps, through the emulator.

#include "support/core_fixture.h"
#include "support/temp_dir.h"
#include "util/result_codes.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

using RunContextTest = CoreTest;

// Exercises the run context through a core started on the emulator. It covers AddLog and AppendLog
// writing to the host's main pane and pumping it, and EnsureOutDir asking before it creates a
// missing output folder. It also covers the Stored and Realtime requests and the log lines each
// outcome leaves. The host records panes, messages and pumps and answers questions from a queue.
// The stored-request cases build a fresh store and core for each case, so each store.ini fault
// stays in its own case.
TEST_F(RunContextTest, AddLogClearsAPaneHoldingMoreThan500Lines) {
  struct Case {
    int held;
    Lines expectedTail;
    int expectedCount;
  } cases[] = {
      {500, {"", "x", ""}, 503},
      {501, {"", "x", ""}, 3},
  };
  // At 500 held lines AddLog("x", 1, 1) appends a blank, x and a blank, making 503; at 501 the
  // pane is cleared first, leaving only those three.
  for (const Case& c : cases) {
    host.mainPane.clear();
    for (int i = 0; i < c.held; ++i) host.mainPane.appendLine("old");
    int pumps = host.pumpCount;

    core.Context().AddLog("x", 1, 1);
    EXPECT_EQ(host.mainPane.lineCount(), c.expectedCount) << c.held;
    Lines tail(Log().end() - 3, Log().end());
    EXPECT_EQ(tail, c.expectedTail);
    // Each AddLog pumps the host once.
    EXPECT_EQ(host.pumpCount, pumps + 1);
  }
}

TEST_F(RunContextTest, AppendLogExtendsTheLastLine) {
  core.Context().AddLog("> 蓄積(RACE)", 0, 0);
  // Adds the text after a space to the last line instead of starting a new one, and pumps as well,
  // so the two calls give two pumps.
  core.Context().AppendLog("…… OK");
  EXPECT_EQ(Log(), Lines{"> 蓄積(RACE) …… OK"});
  EXPECT_EQ(host.pumpCount, 2);
}

TEST_F(RunContextTest, EnsureOutDirAsksAndCreatesTheMissingFolder) {
  const std::string missing = store.root.file("a/b/c");
  const std::string question = "出力用に指定された以下のフォルダが存在しません。\r\n\r\n" + missing +
                               "\r\n\r\n\r\n新しく作成しますか？";
  core.Config().OutDir[18] = missing;

  // With no answer queued the question is declined: EnsureOutDir returns cancelled and creates
  // nothing.
  EXPECT_EQ(core.Context().EnsureOutDir(18), kResultCancelled);
  EXPECT_EQ(host.texts(HostMessage::Ask), Lines{question});
  EXPECT_FALSE(fs::exists(missing));

  host.answers.push_back(Answer::Yes);
  // A yes creates every missing level of a/b/c.
  EXPECT_EQ(core.Context().EnsureOutDir(18), kResultOk);
  EXPECT_TRUE(fs::is_directory(missing));

  EXPECT_EQ(core.Context().EnsureOutDir(18), kResultOk);
  EXPECT_EQ(host.texts(HostMessage::Ask).size(), 2u) << "an existing folder is not asked about";

  // An empty slot falls back to the representative folder, which exists.
  EXPECT_EQ(core.Context().EnsureOutDir(19), kResultOk);
}

TEST_F(RunContextTest, EnsureOutDirReportsAFolderThatCannotBeCreated) {
  // A plain file sits where the parent folder should be, so the folder cannot be created even
  // after a yes.
  WriteAll(store.root.file("file"), "x");
  core.Config().OutDir[18] = store.root.file("file/sub");
  host.answers.push_back(Answer::Yes);

  EXPECT_EQ(core.Context().EnsureOutDir(18), kResultFailed);
  EXPECT_EQ(host.texts(HostMessage::Error),
            Lines{"フォルダを作成できませんでした。\r\n\r\n" + store.root.file("file/sub")});
}

TEST_F(RunContextTest, StoredRequestLogsEachOutcome) {
  const std::string ra = Record("RA", "20230105", "a");
  struct Case {
    const char* name;
    const char* storeIni;
    bool withData;
    int result;
    Lines log;  // "STORE" stands for the store folder
  } cases[] = {
      {"ok", "", true, kResultOk, {"> 蓄積(RACE) …… OK"}},
      {"no data", "", false, kResultNoData, {"> 蓄積(RACE) データなし"}},
      {"JV-Link error", "[Faults]\r\nOpenResult=-504\r\n", true, kResultFailed,
       {"> 蓄積(RACE) …… ERROR", "", "> -504 （サーバメンテナンス中）"}},
      {"own failure", "[Faults]\r\nStatusOverCount=1\r\n", true, kResultFailed,
       {"> 蓄積(RACE) …… ERROR", "", "> -999 （Ostravel固有のエラー）",
        "> JVStatus のファイル数（2）が JVOpen のダウンロード数（1）を超えました"}},
      {"a stalled download", "[Store]\r\nPace=0\r\n[Faults]\r\nStatusOverCount=-1\r\n", true,
       kResultFailed,
       {"> 蓄積(RACE) …… ERROR", "", "> -999 （Ostravel固有のエラー）",
        "> ダウンロードが10分間進みません"}},
      {"a store.ini value out of range", "[Faults]\r\nStatusOverCount=99999999999\r\n", true,
       kResultFailed,
       {"> 蓄積(RACE) …… ERROR", "", "> -211 （レジストリ内容が不正）",
        "> STORE/store.ini の値が範囲外です : [Faults] StatusOverCount=99999999999（-100000～100000）"}},
      {"no store folder", nullptr, false, kResultFailed,
       {"> 蓄積(RACE) …… ERROR", "", "> -211 （レジストリ内容が不正）",
        "> JV-Link エミュレーターのストアフォルダがありません : STORE"
        "（--store フォルダ または「設定 → JV-Linkの設定」で指定して下さい）"}},
  };
  for (const Case& c : cases) {
    // A separate store, host and core per case keep each store.ini, or the removed store folder,
    // out of the other cases.
    StoreFixture fresh;
    if (c.withData) fresh.AddStored("RACE", "RARA", "20230105", "20230106120000", {ra});
    if (c.storeIni) {
      fresh.WriteStoreIni(c.storeIni);
    } else {
      // With no store.ini text the whole store folder is removed.
      fs::remove_all(fresh.storeDir);
    }
    RecordingHost quiet;
    TAppCore other(quiet, fresh.programDir, fresh.Emulator());
    other.Start();
    // A zero poll interval lets the download wait loop without sleeping.
    other.Session().SetPollInterval(std::chrono::milliseconds{0});
    // A minute passes at every poll: a stalled download ends after ten polls, not ten minutes.
    other.Session().SetClock([now = std::chrono::milliseconds{0}]() mutable {
      return now += std::chrono::minutes{1};
    });
    // Clears what start-up wrote, so only this request's lines are compared.
    quiet.mainPane.clear();

    EXPECT_EQ(other.Context().Stored(fresh.StoredRequest()), c.result) << c.name;
    Lines log = c.log;
    for (std::string& line : log) {
      // Only the first STORE on a line is replaced, and the expected lines hold no more than one.
      if (std::size_t at = line.find("STORE"); at != std::string::npos) line.replace(at, 5, fresh.storeDir);
    }
    EXPECT_EQ(quiet.mainPane.lines(), log) << c.name;
    // Only a successful request adds to OkCount.
    EXPECT_EQ(other.Figures().OkCount, c.result == kResultOk ? 1 : 0) << c.name;
  }
}

TEST_F(RunContextTest, AFragmentPutAsideIsLoggedWithBothFiles) {
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {Record("RA", "20230105", "a")});
  // An existing output file whose last line has no line ending.
  WriteAll(store.Out("RACE_RA.txt"), "RA7 cut short");
  EXPECT_EQ(core.Context().Stored(store.StoredRequest()), kResultOk);
  // The request still succeeds; the cut line is moved to a .broken file beside the output, with a
  // line ending added.
  EXPECT_EQ(Log(), (Lines{"> 蓄積(RACE) …… OK", "> 途中で切れた最終行を移しました : " +
                                                  store.Out("RACE_RA.txt") + " → " +
                                                  store.Out("RACE_RA.txt.broken")}));
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt.broken")), "RA7 cut short\r\n");
}

TEST_F(RunContextTest, CancelDuringTheDownloadWait) {
  for (const char* stamp : {"20230106120000", "20230107120000"}) {
    store.AddStored("RACE", "RARA", "20230105", stamp, {Record("RA", "20230105", "a")});
  }
  store.WriteStoreIni("[Store]\r\nPace=1\r\n");
  host.onPump = [this] {
    // Cancels at the first pump after the request's opening line is logged, while the download is
    // still waiting.
    if (host.mainPane.lineCount() == 1) core.Cancel();
  };

  EXPECT_EQ(core.Context().Stored(store.StoredRequest()), kResultCancelled);
  EXPECT_EQ(Log(), (Lines{"> 蓄積(RACE)", "", "> キャンセルされました"}));
  // A cancelled request leaves no output file.
  EXPECT_FALSE(fs::exists(store.Out("RACE_RA.txt")));
}

TEST_F(RunContextTest, RealtimeRequestLogsKindKeyAndOutcome) {
  store.AddRealtime("0B12", "20230105", {Record("RA", "20230105", "a")});
  struct Case {
    const char* key;
    int result;
    Lines log;
  } cases[] = {
      {"20230105", kResultOk, {"> 速報レース情報(0B12)", "> 20230105 …… OK"}},
      {"20230106", kResultNoData, {"> 速報レース情報(0B12)", "> 20230106 …… 該当データなし"}},
      // A bad key is logged again after JV-Link's text.
      {"2023015", kResultFailed,
       {"> 速報レース情報(0B12)", "> 2023015 …… ERROR", "", "> -114 （keyパラメタが不正）", "",
        "> 2023015"}},
  };
  for (const Case& c : cases) {
    host.mainPane.clear();
    JVLINK_PARA request;
    request.DataSpec = "0B12";
    request.Key = c.key;
    request.OutDir = store.outDir;
    request.NameParts = {"DS", "RS", "", "", ""};

    EXPECT_EQ(core.Context().Realtime(request), c.result) << c.key;
    EXPECT_EQ(Log(), c.log) << c.key;
  }
  // Only the first key had data, so the one file written holds its single RA record.
  EXPECT_EQ(ReadAll(store.Out("S_0B12_RA.txt")), Record("RA", "20230105", "a"));
}

}  // namespace
