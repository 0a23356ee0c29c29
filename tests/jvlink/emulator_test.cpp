// The emulator's answers to JV-Link calls, read straight from a store built by the test.

#include "jvlink/jvlink_emulator.h"
#include "support/store_fixture.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// What one JVOpen gives back: its result and its three out-values.
struct Opened {
  int result = 0;
  int readCount = 0;
  int downloadCount = 0;
  std::string lastFileTimeStamp;
};

// Fresh out-values on each call, so nothing from an earlier open is left in them.
Opened Open(JvLink& link, const std::string& kind, const std::string& from, int option) {
  Opened o;
  o.result = link.JVOpen(kind, from, option, o.readCount, o.downloadCount, o.lastFileTimeStamp);
  return o;
}

// Every JVRead result up to 0: the file name for a record, "-1" for a file end, or the code.
std::vector<std::string> ReadAllResults(JvLink& link) {
  std::vector<std::string> results;
  std::string record, file;
  int size = kJvReadBufferSize;
  while (true) {
    int n = link.JVRead(record, size, file);
    // 0 means every file is read; nothing is added for it.
    if (n == 0) return results;
    results.push_back(n > 0 ? file : std::to_string(n));
    // Codes below -1 are errors; the code is recorded and reading stops, so an error is always the
    // last entry.
    if (n < -1) return results;
  }
}

class EmulatorTest : public ::testing::Test {
 protected:
  // Three RACE files, each stamped the day after its date; ThisWeekFrom=20230118 leaves only c
  // (dated 20230119) as this week's, which option 2 returns.
  EmulatorTest() {
    store.WriteStoreIni("[Store]\r\nThisWeekFrom=20230118\r\n");
    auto add = [&](const std::string& date, const std::string& stamp) {
      return store.AddStored("RACE", "RARA", date, stamp, {Record("RA", date, "")});
    };
    a = add("20230105", "20230106100000");
    b = add("20230112", "20230113100000");
    c = add("20230119", "20230120100000");
    // Not a JV-Link file name: ignored.
    WriteAll(store.storeDir + "/stored/RACE/readme.txt", "x");
  }

  // A new emulator on the store, already through JVInit, which JVOpen needs first.
  std::unique_ptr<JvLinkEmulator> Initialised() {
    auto emulator = store.Emulator();
    EXPECT_EQ(emulator->JVInit("SA000000/SD000000/Ostravel/Ver.4.01"), kJvOk);
    return emulator;
  }

  StoreFixture store;
  std::string a, b, c;
};

TEST_F(EmulatorTest, OptionAndFromTimeSelectTheFiles) {
  struct Case {
    int option;
    const char* from;
    std::vector<std::string> files;
  };
  // Option 1 takes files stamped after from: from 20230110000000 keeps b and c, from b's own stamp
  // keeps only c. Option 2 gives c, the file after ThisWeekFrom. Option 3 from 20230112235959
  // keeps b (stamped 20230113100000) and c. Option 4 from 20230101 takes all three.
  const std::vector<Case> cases = {
      {1, "20230110000000", {b, c}},
      {1, "20230113100000", {c}},  // a time stamp equal to fromtime is not newer
      {2, "20230101000000", {c}},
      {3, "20230112235959", {b, c}},
      {4, "20230101000000", {a, b, c}},
  };
  auto link = Initialised();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.option) + " " + k.from);
    Opened o = Open(*link, "RACE", k.from, k.option);
    ASSERT_EQ(o.result, kJvOk);
    EXPECT_EQ(o.readCount, static_cast<int>(k.files.size()));
    // Characters 12 to 25 of a stored file name are its stamp, so lastFileTimeStamp is the stamp
    // of the newest file selected.
    EXPECT_EQ(o.lastFileTimeStamp, k.files.back().substr(12, 14));
    std::vector<std::string> expected;
    for (const std::string& file : k.files) {
      expected.push_back(file);
      // Each file yields its one record's file name, then -1 at its end.
      expected.push_back("-1");
    }
    EXPECT_EQ(ReadAllResults(*link), expected);
    // Closed each round, since a second JVOpen before JVClose is refused.
    EXPECT_EQ(link->JVClose(), kJvOk);
  }
  // From equal to c's stamp leaves no newer file.
  EXPECT_EQ(Open(*link, "RACE", "20230120100000", 1).result, kJvNoData);
  EXPECT_EQ(link->JVClose(), kJvOk);
  store.WriteStoreIni("");
  EXPECT_EQ(Open(*link, "RACE", "20230101000000", 2).result, kJvNoData)
      << "without ThisWeekFrom no file is this week's";
}

TEST_F(EmulatorTest, RefusesWhatJvLinkRefuses) {
  auto fresh = store.Emulator();
  // JVOpen before JVInit is refused.
  EXPECT_EQ(Open(*fresh, "RACE", "20230101000000", 1).result, kJvNotInitialised);
  EXPECT_EQ(fresh->JVInit(""), kJvSidMissing);
  // 65 characters are too many; the session test shows 64 are taken.
  EXPECT_EQ(fresh->JVInit(std::string(65, 'x')), kJvSidTooLong);
  EXPECT_EQ(fresh->JVInit("\xFF"), kJvSidInvalid);

  struct Case {
    const char* kind;
    const char* from;
    int option;
    int expected;
  };
  // Unknown spec codes; a from-time one digit short or holding a letter; options 0 and 5; refused
  // spec-option pairs; and two accepted pairs for which nothing is stored.
  const std::vector<Case> cases = {
      {"XXXX", "20230101000000", 1, kJvBadDataSpec}, {"0B12", "20230101000000", 1, kJvBadDataSpec},
      {"RACE", "2023010100000", 1, kJvBadFromTime},  {"RACE", "2023010100000x", 1, kJvBadFromTime},
      {"RACE", "20230101000000", 0, kJvBadOption},   {"RACE", "20230101000000", 5, kJvBadOption},
      {"TCVN", "20230101000000", 1, kJvBadDataSpecOption},
      {"DIFN", "20230101000000", 2, kJvBadDataSpecOption},
      {"COMM", "20230101000000", 2, kJvBadDataSpecOption},
      {"TOKU", "20230101000000", 3, kJvBadDataSpecOption},
      {"RCVN", "20230101000000", 4, kJvBadDataSpecOption},
      {"RCVN", "20230101000000", 2, kJvNoData},  {"TOKU", "20230101000000", 1, kJvNoData},
  };
  auto link = Initialised();
  for (const Case& k : cases) {
    EXPECT_EQ(Open(*link, k.kind, k.from, k.option).result, k.expected)
        << k.kind << " " << k.from << " " << k.option;
  }
  struct RtCase {
    const char* kind;
    const char* key;
    int expected;
  };
  // JVRTOpen refuses the stored spec RACE; 0B12 refuses a 9-digit key; 0B30 refuses 8 digits and a
  // key with letters, and takes 12 digits, here with nothing stored.
  for (const RtCase& k : {RtCase{"RACE", "20230105", kJvBadDataSpec},
                          RtCase{"0B12", "202301051", kJvBadKey},
                          RtCase{"0B30", "20230105", kJvBadKey},
                          RtCase{"0B30", "2023010505xx", kJvBadKey},
                          RtCase{"0B30", "202301050511", kJvNoData}}) {
    EXPECT_EQ(link->JVRTOpen(k.kind, k.key), k.expected) << k.kind << " " << k.key;
  }

  std::string record, file;
  int size = kJvReadBufferSize;
  // With nothing open, JVRead and JVStatus both give the not-opened code.
  EXPECT_EQ(link->JVRead(record, size, file), kJvNotOpened);
  EXPECT_EQ(link->JVStatus(), kJvNotOpened);
  ASSERT_EQ(Open(*link, "RACE", "20230101000000", 1).result, kJvOk);
  // While a request is open, another JVOpen and a JVRTOpen are refused.
  EXPECT_EQ(Open(*link, "RACE", "20230101000000", 1).result, kJvNotClosed);
  EXPECT_EQ(link->JVRTOpen("0B12", "20230105"), kJvNotClosed);
  link->JVClose();

  // The store folder does not exist: JVInit still succeeds, but JVOpen reports bad settings.
  auto lost = std::make_unique<JvLinkEmulator>(store.programDir, store.root.file("no-store"));
  ASSERT_EQ(lost->JVInit("sid"), kJvOk);
  EXPECT_EQ(Open(*lost, "RACE", "20230101000000", 1).result, kJvBadSettings);
}

TEST_F(EmulatorTest, DownloadCacheOutlivesTheEmulatorUntilJVFileDelete) {
  store.SetPace(2);
  auto link = Initialised();
  Opened o = Open(*link, "RACE", "20230101000000", 1);
  ASSERT_EQ(o.result, kJvOk);
  EXPECT_EQ(o.downloadCount, 3);
  // With pace 2 the count climbs over polls, 2 then 3 of 3, and stays at 3.
  EXPECT_EQ(link->JVStatus(), 2);
  EXPECT_EQ(link->JVStatus(), 3);
  EXPECT_EQ(link->JVStatus(), 3);
  link->JVClose();

  auto later = Initialised();
  // A new emulator finds all three files in the download cache on disk, so none needs downloading.
  EXPECT_EQ(Open(*later, "RACE", "20230101000000", 1).downloadCount, 0);
  EXPECT_EQ(later->JVClose(), kJvOk);
  // Deleting b from the cache works once; the second delete finds nothing.
  EXPECT_EQ(later->JVFileDelete(b), kJvOk);
  EXPECT_EQ(later->JVFileDelete(b), kJvFileNotFound);
  // Only b must be downloaded again.
  EXPECT_EQ(Open(*later, "RACE", "20230101000000", 1).downloadCount, 1);
  later->JVClose();
  EXPECT_EQ(Initialised()->JVFileDelete(b), kJvFileNotFound) << "the deletion was saved";
}

TEST_F(EmulatorTest, TheDownloadGoesOnWithTimeWhetherPolledOrNot) {
  using namespace std::chrono_literals;
  // The emulator's clock returns now, starting at 10 s, so progress depends only on the times set
  // below.
  std::chrono::milliseconds now = 10s;
  store.SetPace(1);
  auto link = Initialised();
  link->SetClock([&] { return now; });
  ASSERT_EQ(Open(*link, "RACE", "20230101000000", 1).downloadCount, 3);
  // At pace 1 no file is done up to 499 ms after open, one at 500 ms and all three by 1500 ms; the
  // count never passes 3.
  struct Step {
    std::chrono::milliseconds sinceOpen;
    int downloaded;
  } steps[] = {{0ms, 0}, {499ms, 0}, {500ms, 1}, {999ms, 1},
               // Nobody asked for a while (a dialog was open): the download went on.
               {1500ms, 3}, {60s, 3}};
  for (const Step& step : steps) {
    // Open happened at 10 s, so each step sets the time since open.
    now = 10s + step.sinceOpen;
    EXPECT_EQ(link->JVStatus(), step.downloaded) << step.sinceOpen.count() << " ms";
  }
  link->JVClose();

  // A pace of 0 downloads everything at once.
  WriteAll(store.programDir + "/" + kDownloadCacheFile, "");
  store.SetPace(0);
  auto all = Initialised();
  all->SetClock([&] { return now; });
  // The cache file was emptied, so all three download again; at pace 0 the first JVStatus already
  // reports 3.
  ASSERT_EQ(Open(*all, "RACE", "20230101000000", 1).downloadCount, 3);
  EXPECT_EQ(all->JVStatus(), 3);
}

TEST_F(EmulatorTest, StoreValuesOutOfTheirRangeAreRefusedByName) {
  // The explanation gives the section, the key, the value as written and the allowed range;
  // 99999999999, too big for an int, and x are refused the same way; the last case accepts an
  // empty Pace and the bounds -100000 and 0.
  struct Case {
    const char* storeIni;
    const char* named;  // in the explanation; nullptr: accepted
  } cases[] = {
      {"[Store]\nPace=-1\n", "[Store] Pace=-1（0～100000）"},
      {"[Store]\nPace=100001\n", "[Store] Pace=100001（0～100000）"},
      {"[Faults]\nStatusOverCount=99999999999\n",
       "[Faults] StatusOverCount=99999999999（-100000～100000）"},
      {"[Faults]\nStatusOverCount=-100001\n", "[Faults] StatusOverCount=-100001（-100000～100000）"},
      {"[Faults]\nOpenResult=5\n", "[Faults] OpenResult=5（-9999～0）"},
      {"[Faults]\nReadErrorCode=-1\n", "[Faults] ReadErrorCode=-1（-9999～-2）"},
      {"[Faults]\nCloseResult=x\n", "[Faults] CloseResult=x（-9999～0）"},
      {"[Store]\nPace=\n[Faults]\nStatusOverCount=-100000\nOpenResult=0\n", nullptr},
  };
  auto link = Initialised();
  for (const Case& c : cases) {
    store.WriteStoreIni(c.storeIni);
    // JVOpen checks the store values; JVClose after it keeps the next round from being refused as
    // not closed.
    int result = Open(*link, "RACE", "20230101000000", 1).result;
    link->JVClose();
    if (c.named == nullptr) {
      EXPECT_EQ(result, kJvOk) << c.storeIni;
      continue;
    }
    EXPECT_EQ(result, kJvBadSettings) << c.storeIni;
    // Explanation is read right after a refused JVOpen, with no JVClose between.
    Open(*link, "RACE", "20230101000000", 1);
    EXPECT_EQ(link->Explanation(), store.storeDir + "/store.ini の値が範囲外です : " + c.named);
    // A bad value refuses JVRTOpen too.
    EXPECT_EQ(link->JVRTOpen("0B12", "20230105"), kJvBadSettings) << c.storeIni;
  }
  // JVInit minds its own key only, so that the others can be mended without a restart.
  store.WriteStoreIni("[Faults]\nOpenResult=5\n");
  EXPECT_EQ(store.Emulator()->JVInit("sid"), kJvOk);
  store.WriteStoreIni("[Faults]\nInitResult=1\n");
  auto refused = store.Emulator();
  // InitResult=1 lies outside -9999 to 0, so JVInit is refused and names the key.
  EXPECT_EQ(refused->JVInit("sid"), kJvBadSettings);
  EXPECT_EQ(refused->Explanation(), store.storeDir + "/store.ini の値が範囲外です : [Faults] InitResult=1（-9999～0）");
}

TEST_F(EmulatorTest, ReadingSkipsBlankLinesAndJVSkipMovesToTheNextFile) {
  // File two starts with an empty CR LF line, has two LFs between its records and no line end
  // after the last.
  std::string two = store.AddStoredBytes("RACE", "SERA", "20230121", "20230122100000",
                                         "\r\n" + Record("SE", "20230121", "1") + "\n\n" +
                                             Record("SE", "20230121", "2"));
  auto link = Initialised();
  // From 20230120000000 leaves c (stamped 20230120100000) and two (stamped 20230122100000).
  ASSERT_EQ(Open(*link, "RACE", "20230120000000", 1).result, kJvOk);
  std::string record, file;
  int size = kJvReadBufferSize;
  EXPECT_GT(link->JVRead(record, size, file), 0);
  EXPECT_EQ(file, c);
  // JVSkip after c's only record goes to file two without returning c's file end.
  link->JVSkip();
  // The blank first line is skipped; the result is the length of the record returned.
  EXPECT_EQ(link->JVRead(record, size, file), static_cast<int>(record.size()));
  EXPECT_EQ(record, Record("SE", "20230121", "1"));
  EXPECT_EQ(file, two);
  EXPECT_GT(link->JVRead(record, size, file), 0);
  EXPECT_EQ(record, Record("SE", "20230121", "2")) << "a missing last line end is supplied";
  // After the last record comes the file end, then 0 for the end of all files.
  EXPECT_EQ(link->JVRead(record, size, file), kJvNoData);
  EXPECT_EQ(link->JVRead(record, size, file), 0);
}

TEST_F(EmulatorTest, StoreFaults) {
  store.WriteStoreIni("[Store]\nPace=1\n");
  auto link = Initialised();
  ASSERT_EQ(Open(*link, "RACE", "20230101000000", 1).result, kJvOk);
  EXPECT_EQ(link->JVStatus(), 1) << "the store's pace wins over the emulator's";
  link->JVClose();

  store.WriteStoreIni("[Faults]\r\nOpenResult=-504\r\n");
  // OpenResult makes JVOpen return that code as it is.
  EXPECT_EQ(Open(*link, "RACE", "20230101000000", 1).result, -504);

  store.WriteStoreIni("[faults]\nstatusresult=-502\n");  // names are not case-sensitive
  ASSERT_EQ(Open(*link, "RACE", "20230101000000", 1).result, kJvOk);
  EXPECT_EQ(link->JVStatus(), -502);
  link->JVClose();

  // JVStatus reports two more than downloadCount; reading b gives -402.
  store.WriteStoreIni("[Faults]\nStatusOverCount=2\nReadErrorFile=" + b + "\nReadErrorCode=-402\n");
  Opened o = Open(*link, "RACE", "20230101000000", 1);
  ASSERT_EQ(o.result, kJvOk);
  EXPECT_EQ(link->JVStatus(), o.downloadCount + 2);
  // a's record and file end, then -402 in place of b's record.
  EXPECT_EQ(ReadAllResults(*link), (std::vector<std::string>{a, "-1", "-402"}));
  std::string record, file;
  int size = kJvReadBufferSize;
  EXPECT_EQ(link->JVRead(record, size, file), kJvNoData) << "the error took b's only record";
  link->JVClose();
}

TEST_F(EmulatorTest, SettingsFileCommandLineAndSetupDialog) {
  // No settings file: an empty storeDir and the default pace.
  EmulatorSettings defaults = LoadEmulatorSettings(store.root.file("nowhere"));
  EXPECT_EQ(defaults.storeDir, "");
  EXPECT_EQ(defaults.pace, kDefaultDownloadPace);

  std::string japanese = store.root.file("ストア");
  // The saved StoreDir holds the Japanese folder name as the bytes shown, lines end with CR LF,
  // and loading gives back the same path string.
  ASSERT_TRUE(SaveEmulatorSettings(store.programDir, {japanese, 7}));
  EXPECT_EQ(ReadAll(store.programDir + "/jvlink-emulator.ini"),
            "[Emulator]\r\nStoreDir=" + store.root.path() + "/\x83\x58\x83\x67\x83\x41\r\n"
            "Pace=7\r\n");
  EmulatorSettings loaded = LoadEmulatorSettings(store.programDir);
  EXPECT_EQ(loaded.storeDir, japanese);
  EXPECT_EQ(loaded.pace, 7);

  EXPECT_EQ(JvLinkEmulator(store.programDir, store.storeDir).StoreDir(), store.storeDir);
  WriteAll(store.programDir + "/jvlink-emulator.ini", "[Emulator]\nPace=x\n");
  // An ini without StoreDir, and with a Pace that is not a number, gives the program folder's
  // store subfolder.
  EXPECT_EQ(JvLinkEmulator(store.programDir).StoreDir(), store.programDir + "/store");

  JvLinkEmulator emulator(store.programDir);
  EXPECT_EQ(emulator.JVSetUIProperties(), kJvOk) << "no dialog to show";
  // The dialog gets the current settings and returns true to accept its changes; JVSetUIProperties
  // then applies them and saves them to the ini.
  emulator.SetSetupDialog([&](EmulatorSettings& settings) {
    EXPECT_EQ(settings.pace, kDefaultDownloadPace);
    settings.storeDir = store.storeDir;
    settings.pace = 0;
    return true;
  });
  EXPECT_EQ(emulator.JVSetUIProperties(), kJvOk);
  EXPECT_EQ(emulator.StoreDir(), store.storeDir);
  EXPECT_EQ(LoadEmulatorSettings(store.programDir).pace, 0);
}

}  // namespace
