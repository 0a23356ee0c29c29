// The session through the emulator and real files: every request is a JVOpen or JVRTOpen on a
// store built by the test, read into per-record files in a temporary folder.

#include "jvlink/jvlink_session.h"
#include "jvlink/result_text.h"
#include "support/store_fixture.h"
#include "support/recording_host.h"
#include "util/jvdata_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace std::chrono_literals;

// A software id that JVInit accepts.
constexpr const char* kSoftwareId = "SA000000/SD000000/Ostravel/Ver.4.01";

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

class SessionTest : public ::testing::Test {
 protected:
  // Created after the test has laid out the store and the emulator's settings.
  TJVLinkSession& Start(std::unique_ptr<JvLink> link = nullptr) {
    // A given JvLink is used instead of the store's emulator, so a test can wrap the emulator.
    session = std::make_unique<TJVLinkSession>(link ? std::move(link) : store.Emulator(), host);
    session->SetPollInterval(0ms);
    EXPECT_EQ(session->InitLink(kSoftwareId), kJvOk);
    return *session;
  }

  StoreFixture store;
  RecordingHost host;
  std::unique_ptr<TJVLinkSession> session;
};

// Record gives each line its CR LF, so Joined lists are the expected file contents.
const std::string kRa1 = Record("RA", "20230105", "ra1");
const std::string kRa2 = Record("RA", "20230105", "ra2");
const std::string kRa3 = Record("RA", "20230106", "ra3");
const std::string kSe1 = Record("SE", "20230105", "se1");
const std::string kSe2 = Record("SE", "20230106", "se2");

TEST_F(SessionTest, RecordsOfTwoFilesGoToTheirPerRecordFilesInOrder) {
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1, kRa2, kSe1});
  store.AddStored("RACE", "RARA", "20230106", "20230107120000", {kRa3});
  TJVLinkSession& link = Start();

  // Each record goes to a file named for the spec and its record type.
  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone);
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), Joined({kRa1, kRa2, kRa3}));
  EXPECT_EQ(ReadAll(store.Out("RACE_SE.txt")), kSe1);
  // The stamp of the newer of the two files.
  EXPECT_EQ(link.LastFileTimeStamp(), "20230107120000");
  EXPECT_EQ(host.pumpCount, 1) << "complete at the first poll";
  // Busy is set for the request and cleared at its end.
  EXPECT_EQ(host.busyChanges, (std::vector<bool>{true, false}));

  // Everything is in the download cache now: no wait, reading starts at once, and the files
  // accumulate the same records again.
  host.pumpCount = 0;
  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone);
  EXPECT_EQ(host.pumpCount, 0);
  // The output files are added to, not replaced.
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), Joined({kRa1, kRa2, kRa3, kRa1, kRa2, kRa3}));
}

TEST_F(SessionTest, DownloadWaitPollsUntilEveryFileIsDownloaded) {
  for (const char* stamp : {"20230106120000", "20230107120000", "20230108120000"}) {
    store.AddStored("RACE", "RARA", "20230105", stamp, {kRa1});
  }
  store.SetPace(1);
  TJVLinkSession& link = Start();

  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone);
  EXPECT_EQ(host.pumpCount, 3);
  using Progress = std::vector<std::pair<int, int>>;
  // Each poll reports downloaded of total; 0 of 0 follows once the wait ends.
  EXPECT_EQ(host.progress, (Progress{{1, 3}, {2, 3}, {3, 3}, {0, 0}}));
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), Joined({kRa1, kRa1, kRa1}));
}

TEST_F(SessionTest, StatusAboveTheDownloadCountFailsAndLeavesNoRequestOpen) {
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1});
  // JVStatus reports one more than the download count, which the session takes as a failure.
  store.WriteStoreIni("[Faults]\r\nStatusOverCount=1\r\n");
  TJVLinkSession& link = Start();

  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestFailed);
  EXPECT_EQ(ErrorText(kRequestFailed), "-999 （Ostravel固有のエラー）");
  EXPECT_FALSE(link.LastFailure().empty());
  // Nothing was read, so no output file exists.
  EXPECT_FALSE(Exists(store.Out("RACE_RA.txt")));

  store.WriteStoreIni("");
  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone)
      << "the failed request was closed, so the next one is not refused";
}

TEST_F(SessionTest, ADownloadThatStopsMovingIsCancelledAfterTenMinutes) {
  using Minutes = std::chrono::minutes;
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1});
  store.AddStored("RACE", "RARA", "20230105", "20230107120000", {kRa2});
  // Stalled: pace 0 with StatusOverCount=-1 keeps the count one short of the two files, and at a
  // minute a poll ten minutes pass with no change. Slow: pace 1 at nine minutes a poll, the count
  // moves before ten minutes pass.
  struct Case {
    const char* name;
    const char* storeIni;  // a count that falls short never reaches the download count
    Minutes perPoll;
    int result;
  } cases[] = {
      {"stalled", "[Store]\nPace=0\n[Faults]\nStatusOverCount=-1\n", Minutes{1}, kRequestFailed},
      {"slow but moving", "[Store]\nPace=1\n", Minutes{9}, kRequestDone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty download cache, so both files download again in each case.
    WriteAll(store.programDir + "/jvlink-emulator-downloads.txt", "");
    store.WriteStoreIni(c.storeIni);
    TJVLinkSession& link = Start();
    // Each look at the session's clock is one poll later.
    Minutes now{0};
    // Every call of the clock adds perPoll to now and returns it.
    link.SetClock([&] { return std::chrono::duration_cast<std::chrono::milliseconds>(now += c.perPoll); });
    EXPECT_EQ(link.OpenStored(store.StoredRequest()), c.result);
    if (c.result == kRequestFailed) {
      EXPECT_EQ(link.LastFailure(), "ダウンロードが10分間進みません");
      // Opened at minute 1, the count moved to 1 at the first poll (minute 2) and no further.
      EXPECT_EQ(now, Minutes{2} + kDownloadStallLimit);
      store.WriteStoreIni("");
      EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone)
          << "cancelled with JVCancel: the next request is not refused";
    }
  }
}

TEST_F(SessionTest, JvLinkResultsBecomeRequestResults) {
  struct Case {
    const char* storeIni;
    std::function<void(JVLINK_PARA&)> change;
    int expected;
  };
  // From 2024 finds no newer file; OpenResult and StatusResult codes pass through, except
  // StatusResult=-1, which becomes no data; a refused spec-option pair and a short from-time keep
  // JVOpen's codes.
  const std::vector<Case> cases = {
      {"", [](JVLINK_PARA& r) { r.FromTime = "20240101000000"; }, kRequestNoData},
      {"[Faults]\nOpenResult=-504\n", nullptr, -504},
      {"[Faults]\nStatusResult=-502\n", nullptr, -502},
      {"[Faults]\nStatusResult=-1\n", nullptr, kRequestNoData},
      {"", [](JVLINK_PARA& r) {
         r.DataSpec = "DIFN";
         r.Option = 2;
       }, kJvBadDataSpecOption},
      {"", [](JVLINK_PARA& r) { r.FromTime = "2023"; }, kJvBadFromTime},
  };
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storeIni);
    store.WriteStoreIni(c.storeIni);
    // Each round starts with nothing in the download cache.
    std::filesystem::remove(store.programDir + "/" + kDownloadCacheFile);
    TJVLinkSession& link = Start();
    JVLINK_PARA request = store.StoredRequest();
    if (c.change) c.change(request);
    EXPECT_EQ(link.OpenStored(request), c.expected);
    store.WriteStoreIni("");
    EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone) << "the request was closed";
  }
  // None of these results came with an error box.
  EXPECT_TRUE(host.texts(HostMessage::Error).empty());
}

TEST_F(SessionTest, RecordFilterSkipsFilesThatStartWithAnUnwantedType) {
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1, kSe1});
  store.AddStored("RACE", "SERA", "20230106", "20230107120000", {kSe2, kSe1});
  TJVLinkSession& link = Start();
  JVLINK_PARA request = store.StoredRequest();
  request.UseRecFilter = true;
  // With the filter on and SE the wanted type, a file is read only if its first record is wanted.
  request.RecSpec[4] = "SE";

  EXPECT_EQ(link.OpenStored(request), kRequestDone);
  // The first file starts with RA, so none of it is read.
  EXPECT_FALSE(Exists(store.Out("RACE_RA.txt")));
  EXPECT_EQ(ReadAll(store.Out("RACE_SE.txt")), Joined({kSe2, kSe1}))
      << "the SE record of the skipped file is not read";
}

TEST_F(SessionTest, MeetingDateRangeDropsRecordsOutsideIt) {
  const std::string early = Record("RA", "20230105", "a");
  const std::string middle = Record("RA", "20230110", "b");
  const std::string late = Record("RA", "20230115", "c");
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {early, middle, late});
  struct Case {
    const char* from;
    const char* to;
    std::string expected;
  };
  // DateFrom and DateTo are inclusive: 20230110 keeps middle at either end, and 20230106 to
  // 20230114 keeps only middle.
  const std::vector<Case> cases = {
      {"00000000", "99999999", Joined({early, middle, late})},
      {"20230110", "99999999", Joined({middle, late})},
      {"00000000", "20230110", Joined({early, middle})},
      {"20230106", "20230114", middle},
  };
  TJVLinkSession& link = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "-" + c.to);
    // Removed each round, since output is added to.
    std::filesystem::remove(store.Out("RACE_RA.txt"));
    JVLINK_PARA request = store.StoredRequest();
    request.DateFrom = c.from;
    request.DateTo = c.to;
    EXPECT_EQ(link.OpenStored(request), kRequestDone);
    EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), c.expected);
  }
}

TEST_F(SessionTest, StopAfterDateToEndsAtTheFirstFileBeyondItsMonth) {
  // Every record is within the meeting date range; only the file names' months differ.
  const std::string january = Record("RA", "20230101", "jan");
  const std::string february = Record("RA", "20230101", "feb");
  const std::string march = Record("RA", "20230101", "mar");
  store.AddStored("RACE", "RARA", "20230110", "20230111120000", {january});
  store.AddStored("RACE", "RARA", "20230228", "20230301120000", {february});
  store.AddStored("RACE", "RARA", "20230301", "20230302120000", {march});
  TJVLinkSession& link = Start();
  for (bool stop : {true, false}) {
    SCOPED_TRACE(stop);
    std::filesystem::remove(store.Out("RACE_RA.txt"));
    JVLINK_PARA request = store.StoredRequest();
    request.DateTo = "20230228";
    request.StopAfterDateTo = stop;
    // With StopAfterDateTo reading ends at the file dated 20230301, the first in a month after
    // DateTo's February; without it that file's record is written too.
    EXPECT_EQ(link.OpenStored(request), kRequestDone);
    EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")),
              stop ? Joined({january, february}) : Joined({january, february, march}));
  }
}

TEST_F(SessionTest, ExistingLinesStayFirst) {
  std::string tenLines;
  for (int i = 0; i < 10; ++i) tenLines += "old line " + std::to_string(i) + "\r\n";
  WriteAll(store.Out("RACE_RA.txt"), tenLines);
  // A whole record whose CR LF is missing is completed.
  const std::string wholeSe = Record("SE", "20230101", "old", JvRecordLength("SE"));
  // Written without its last two bytes, its CR LF.
  WriteAll(store.Out("RACE_SE.txt"), wholeSe.substr(0, wholeSe.size() - 2));
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1, kSe1, kRa2});
  TJVLinkSession& link = Start();

  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone);
  // The new RA lines follow the ten old ones.
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), tenLines + kRa1 + kRa2);
  // The old SE record gets its CR LF back before the new one follows.
  EXPECT_EQ(ReadAll(store.Out("RACE_SE.txt")), wholeSe + kSe1);
}

TEST_F(SessionTest, FilesVisitedAgainInOneJvLinkFileHoldEveryRecordOnce) {
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1, kSe1, kRa2});
  store.AddStored("RACE", "RARA", "20230106", "20230107120000", {kSe2, kRa3});
  TJVLinkSession& link = Start();

  // RACE_RA.txt is left when SE comes and visited again within the same stored file; each record
  // is still written once and in order.
  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone);
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), Joined({kRa1, kRa2, kRa3}));
  EXPECT_EQ(ReadAll(store.Out("RACE_SE.txt")), Joined({kSe1, kSe2}));

  // A literal element puts every record type into one file.
  JVLINK_PARA request = store.StoredRequest();
  request.NameParts = {"schedule", "", "", "", ""};
  EXPECT_EQ(link.OpenStored(request), kRequestDone);
  // The single file keeps the order in which records were read across both stored files.
  EXPECT_EQ(ReadAll(store.Out("schedule.txt")), Joined({kRa1, kSe1, kRa2, kSe2, kRa3}));
}

TEST_F(SessionTest, ReadErrorDeletesTheReportedFileSoThatItIsDownloadedAgain) {
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1});
  std::string bad = store.AddStored("RACE", "RARA", "20230106", "20230107120000", {kRa2, kRa3});
  // Reading the second file fails with -403.
  store.WriteStoreIni("[Faults]\r\nReadErrorFile=" + bad + "\r\nReadErrorCode=-403\r\n");
  TJVLinkSession& link = Start();

  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kJvFileCorrupt);
  EXPECT_EQ(host.texts(HostMessage::Error),
            std::vector<std::string>{"【JV-Link システムエラー】\r\n\r\nJVRead（読込）エラー: -403"});
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), kRa1) << "the first file was written before";

  store.WriteStoreIni("");
  host.progress.clear();
  // The deleted file is downloaded again, so progress starts at 1 of 1.
  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone);
  EXPECT_EQ(host.progress.front(), std::make_pair(1, 1)) << "only the deleted file is fetched";
}

TEST_F(SessionTest, QuietFlagHidesJvLinkErrorBoxesButKeepsTheCodes) {
  std::string bad = store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1});
  for (bool quiet : {false, true}) {
    SCOPED_TRACE(quiet);
    host.messages.clear();
    store.WriteStoreIni("");
    auto owned = store.Emulator();
    TJVLinkSession link(std::move(owned), host);
    link.SetPollInterval(0ms);
    link.SetQuiet(quiet);
    // An empty sid fails JVInit; its box shows -101 unless quiet.
    EXPECT_EQ(link.InitLink(""), kJvSidMissing);
    EXPECT_EQ(link.InitLink(kSoftwareId), kJvOk);
    store.WriteStoreIni("[Faults]\nReadErrorFile=" + bad +
                        "\nReadErrorCode=-402\nCloseResult=-401\n");
    // The request's result is the read error; the close error -401 is reported after it.
    EXPECT_EQ(link.OpenStored(store.StoredRequest()), kJvFileEmpty);
    std::vector<std::string> expected;
    // Quiet: no boxes at all, yet every result above is the same.
    if (!quiet) {
      expected = {"【JV-Link システムエラー】\r\n\r\nJVInit（初期化）エラー: -101",
                  "【JV-Link システムエラー】\r\n\r\nJVRead（読込）エラー: -402",
                  "【JV-Link システムエラー】\r\n\r\nJVClose（終了）エラー: -401"};
    }
    EXPECT_EQ(host.texts(HostMessage::Error), expected);
  }
}

TEST_F(SessionTest, NamingPattern2) {
  store.AddStored("RACE", "SERA", "20230105", "20230106120000", {kSe1});
  store.AddRealtime("0B30", "202301050511", {Record("O1", "20230105", "odds")});
  TJVLinkSession& link = Start();

  JVLINK_PARA stored = store.StoredRequest();
  // Stored files are then named record type, underscore and the 14 digits shown; realtime ones
  // SOKUHO, RtDate, record type, and RtJyo with RtRace.
  stored.NamingPattern = 1;
  EXPECT_EQ(link.OpenStored(stored), kRequestDone);
  EXPECT_EQ(ReadAll(store.Out("SE_20230101000000.txt")), kSe1);

  JVLINK_PARA realtime = stored;
  realtime.DataSpec = "0B30";
  realtime.Key = "202301050511";
  realtime.RtDate = "20230105";
  realtime.RtJyo = "05";
  realtime.RtRace = "11";
  EXPECT_EQ(link.OpenRealtime(realtime), kRequestDone);
  EXPECT_EQ(ReadAll(store.Out("SOKUHO_20230105_O1_0511.txt")),
            Record("O1", "20230105", "odds"));
}

TEST_F(SessionTest, RealtimeRequests) {
  const std::string wh = Record("WH", "20230105", "weights");
  store.AddRealtime("0B11", "20230105", {wh});
  TJVLinkSession& link = Start();
  JVLINK_PARA request = store.StoredRequest();
  request.DataSpec = "0B11";
  // DS, RS and KEY put spec, record type and key into the name after S, joined by underscores.
  request.NameParts = {"DS", "RS", "KEY", "", ""};

  request.Key = "20230105";
  EXPECT_EQ(link.OpenRealtime(request), kRequestDone);
  EXPECT_EQ(ReadAll(store.Out("S_0B11_WH_20230105.txt")), wh);

  request.Key = "20230106";
  // A well-formed key with nothing stored gives no data.
  EXPECT_EQ(link.OpenRealtime(request), kRequestNoData);
  request.Key = "2023010";
  EXPECT_EQ(link.OpenRealtime(request), kJvBadKey);
  // The key is kept as asked even when JVRTOpen refuses it.
  EXPECT_EQ(link.RequestKey(), "2023010");
  store.WriteStoreIni("[Faults]\nRtOpenResult=-504\n");
  request.Key = "20230105";
  // The RtOpenResult fault code passes through as the result.
  EXPECT_EQ(link.OpenRealtime(request), -504);
}

TEST_F(SessionTest, CancelDuringTheDownloadWait) {
  for (const char* stamp : {"20230106120000", "20230107120000", "20230108120000"}) {
    store.AddStored("RACE", "RARA", "20230105", stamp, {kRa1});
  }
  store.SetPace(1);
  TJVLinkSession& link = Start();
  host.onPump = [&] {
    // Cancel is asked at the second poll, so the request ends during the download wait, before any
    // reading.
    if (host.pumpCount == 2) link.RequestCancel();
  };

  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestCancelled);
  EXPECT_FALSE(Exists(store.Out("RACE_RA.txt")));
  // Busy is cleared even when the request is cancelled.
  EXPECT_EQ(host.busyChanges.back(), false);

  // The download stopped after one file; the next run clears the flag and fetches the other two.
  host.onPump = nullptr;
  host.progress.clear();
  link.ClearCancel();
  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone);
  // Two files remain to download, so progress starts at 1 of 2.
  EXPECT_EQ(host.progress.front(), std::make_pair(1, 2));
}

// Passes every call on to the emulator and lets the test act after a given number of records,
// the way a window event handled between two reads would.
class ActAfterRecords : public JvLink {
 public:
  // left_ counts the records still to pass before the action runs.
  ActAfterRecords(std::unique_ptr<JvLink> link, int records, std::function<void()> action)
      : link_(std::move(link)), left_(records), action_(std::move(action)) {}
  int JVInit(const std::string& sid) override { return link_->JVInit(sid); }
  int JVSetUIProperties() override { return link_->JVSetUIProperties(); }
  int JVOpen(const std::string& kind, const std::string& from, int option, int& reads,
             int& downloads, std::string& stamp) override {
    return link_->JVOpen(kind, from, option, reads, downloads, stamp);
  }
  int JVStatus() override { return link_->JVStatus(); }
  int JVRTOpen(const std::string& kind, const std::string& key) override {
    return link_->JVRTOpen(kind, key);
  }
  int JVRead(std::string& record, int& size, std::string& fileName) override {
    int n = link_->JVRead(record, size, fileName);
    // Only records count; the action runs once, when the count hits 0, and not again as it goes
    // negative.
    if (n > 0 && --left_ == 0) action_();
    return n;
  }
  void JVSkip() override { link_->JVSkip(); }
  void JVCancel() override { link_->JVCancel(); }
  int JVClose() override { return link_->JVClose(); }
  int JVFileDelete(const std::string& name) override { return link_->JVFileDelete(name); }
  std::string JVLinkVersion() const override { return link_->JVLinkVersion(); }

 private:
  std::unique_ptr<JvLink> link_;
  int left_;
  std::function<void()> action_;
};

TEST_F(SessionTest, CancelDuringReadingLosesOnlyTheLinesNotYetWritten) {
  WriteAll(store.Out("RACE_RA.txt"), "existing\r\n");
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1, kSe1, kRa2, kRa3});
  // Declared before Start so the action can reach the session Start returns.
  TJVLinkSession* link = nullptr;
  // Cancel after the third record: RA was written when SE began, SE when RA came back; the RA
  // lines of this second visit were not written yet.
  link = &Start(std::make_unique<ActAfterRecords>(store.Emulator(), 3,
                                                  [&] { link->RequestCancel(); }));

  EXPECT_EQ(link->OpenStored(store.StoredRequest()), kRequestCancelled);
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), "existing\r\n" + kRa1);
  EXPECT_EQ(ReadAll(store.Out("RACE_SE.txt")), kSe1);
}

TEST_F(SessionTest, BrokenInputFailsClearlyAndKeepsWhatWasWritten) {
  struct Case {
    const char* what;
    std::string secondFile;
    int expected;
  };
  // The second file begins with a good RA, then a bad record: one under 27 bytes or with a bad id
  // fails with the session's own code, one longer than JV-Link's buffer with JVRead's corrupt-file
  // code.
  const std::vector<Case> cases = {
      {"a record shorter than 27 bytes", kRa2 + "RA7202212312023\r\n", kRequestFailed},
      {"a record id that is not two letters or digits", kRa2 + Record("./", "20230105", "x"),
       kRequestFailed},
      {"a record longer than JV-Link's buffer", kRa2 + std::string(110001, 'R') + "\r\n",
       kJvFileCorrupt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh store and host each case, so outputs and messages do not carry over.
    StoreFixture fresh;
    fresh.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1, kSe1});
    fresh.AddStoredBytes("RACE", "RARA", "20230106", "20230107120000", c.secondFile);
    RecordingHost quietHost;
    TJVLinkSession link(fresh.Emulator(), quietHost);
    link.SetPollInterval(0ms);
    link.SetQuiet(true);
    ASSERT_EQ(link.InitLink(kSoftwareId), kJvOk);
    EXPECT_EQ(link.OpenStored(fresh.StoredRequest()), c.expected);
    EXPECT_EQ(ReadAll(fresh.Out("RACE_RA.txt")), kRa1) << "the second file's RA is not written";
    EXPECT_EQ(ReadAll(fresh.Out("RACE_SE.txt")), kSe1);
    if (c.expected == kRequestFailed) {
      EXPECT_FALSE(link.LastFailure().empty());
    }
  }
}

TEST_F(SessionTest, StoreFilesWithLfLineEndsOrBytesOutsideCp932AreCopiedFaithfully) {
  // Records without their CR LF, joined by a single LF in one stored file.
  std::string ra1 = kRa1.substr(0, kRa1.size() - 2);
  std::string ra2 = kRa2.substr(0, kRa2.size() - 2);
  // A record whose text holds bytes outside CP932.
  std::string odd = Record("RA", "20230105", "\x82\xA0\xFF\x80\x81");
  store.AddStoredBytes("RACE", "RARA", "20230105", "20230106120000", ra1 + "\n" + ra2);
  store.AddStored("RACE", "RARA", "20230106", "20230107120000", {odd});
  TJVLinkSession& link = Start();

  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestDone);
  // LF line ends come out as CR LF, and the odd bytes are copied unchanged.
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), Joined({kRa1, kRa2, odd}));
}

TEST_F(SessionTest, UnwritableOutputFailsWithoutTouchingOtherFiles) {
  store.AddStored("RACE", "RARA", "20230105", "20230106120000", {kRa1, kSe1});
  std::filesystem::create_directory(store.Out("RACE_SE.txt"));  // a folder in the way
  TJVLinkSession& link = Start();

  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kRequestFailed);
  // The failure names the file that could not be written.
  EXPECT_NE(link.LastFailure().find("RACE_SE.txt"), std::string::npos);
  EXPECT_EQ(ReadAll(store.Out("RACE_RA.txt")), kRa1) << "written when SE began";

  JVLINK_PARA missing = store.StoredRequest();
  // An output folder that does not exist fails the request, and the session does not create it.
  missing.OutDir = store.Out("no-such-folder");
  EXPECT_EQ(link.OpenStored(missing), kRequestFailed);
  EXPECT_FALSE(Exists(missing.OutDir));
}

TEST_F(SessionTest, InitialisationAndVersion) {
  auto emulator = store.Emulator();
  TJVLinkSession link(std::move(emulator), host);
  // OpenStored before any InitLink gives the not-initialised code.
  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kJvNotInitialised);
  EXPECT_EQ(link.InitLink(std::string(65, 'S')), kJvSidTooLong);
  // 64 characters are accepted, so the limit lies between 64 and 65.
  EXPECT_EQ(link.InitLink(std::string(64, 'S')), kJvOk);
  EXPECT_EQ(link.LinkVersion(), "1.0.0");

  store.WriteStoreIni("[Faults]\r\nInitResult=-301\r\n");
  // A failed JVInit leaves the session not initialised, even after an earlier success.
  EXPECT_EQ(link.InitLink(kSoftwareId), -301);
  EXPECT_EQ(link.OpenStored(store.StoredRequest()), kJvNotInitialised);
  EXPECT_EQ(ErrorText(-301), "-301 （認証エラー）");
}

}  // namespace
