// The set store against real files: what Save writes byte for byte, what Load makes of good,
// odd and broken files, and the default file at start-up.

#include "sets/set_def.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/cp932.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Load failures are checked against this prefix and Save failures against the next one, with
// rfind(prefix, 0) == 0 as a starts-with test.
constexpr const char* kReadError = "SYSTEM-ERROR\r\n取得データ定義ファイル読込エラー";
constexpr const char* kWriteError = "SYSTEM-ERROR\r\n取得データ定義ファイル書込失敗";

// The given ids fill the first slots, and the remaining slots up to kRecordSlots stay empty.
std::array<std::string, kRecordSlots> Slots(std::vector<std::string> ids) {
  std::array<std::string, kRecordSlots> slots;
  std::copy(ids.begin(), ids.end(), slots.begin());
  return slots;
}

class SetDefTest : public ::testing::Test {
 protected:
  // The store as start-up makes it: created, then loaded.
  TSetDef& Loaded() {
    // A new store is created on each call, so Load reads the file as a fresh start-up would.
    store = std::make_unique<TSetDef>(host, dir.path());
    store->Load();
    return *store;
  }
  // The text is converted from UTF-8 with Sjis before writing, because the file is held in code
  // page 932.
  void WriteFile(const std::string& utf8) { WriteAll(dir.file(kSetDefFileName), Sjis(utf8)); }

  TempDir dir;
  RecordingHost host;
  std::unique_ptr<TSetDef> store;
};

TEST_F(SetDefTest, SaveWritesThirteenBlocksThatLoadBackUnchanged) {
  TSetDef sets(host, dir.path());
  Bank race = EmptyBank();
  race.SetTitle = "今週=レース";
  race.Specs[0].Taisho = true;
  race.Specs[0].RecSpec = Slots({"TK"});
  race.Specs[1].Taisho = true;
  race.Specs[1].Option = 2;
  race.Specs[1].RecSpec = Slots({"RA", "SE", "", "H1"});
  sets.SetBank(0, race);
  Bank last = EmptyBank();
  last.SetTitle = "十三";
  last.Specs[12].Option = 255;
  last.Specs[12].RecSpec = Slots({"", "TM"});
  sets.SetBank(12, last);
  ASSERT_TRUE(sets.Save());

  std::optional<std::vector<std::string>> lines = ReadTextLines(sets.FilePath());
  ASSERT_TRUE(lines);
  // 209 lines is one header line plus 13 blocks of 16 lines each: SetNo, SetTitle, 13 SetDef lines
  // and a blank line.
  ASSERT_EQ(lines->size(), 209u);
  std::string bytes = ReadAll(sets.FilePath());
  std::string head = "[ Set Definition ]\r\nSetNo=1\r\nSetTitle=" + Sjis("今週=レース") + "\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  // The fields are kind number, code, the on flag as 0/1, option, every record slot and a closing
  // "/". All slots are written, even though TOKU uses only one.
  EXPECT_EQ((*lines)[3], "SetDef=1,TOKU,1,1,TK,,,,,,,,,,,,,/");
  EXPECT_EQ((*lines)[4], "SetDef=2,RACE,1,2,RA,SE,,H1,,,,,,,,,,/");
  EXPECT_EQ((*lines)[16], "");
  EXPECT_EQ((*lines)[17], "SetNo=2");
  EXPECT_EQ((*lines)[18], "SetTitle=");
  // The set 13 line is the last SetDef of the last block, at 17 + 16 × 11 + 14 = 207. Its flag is
  // 0, its option is 255, and the empty first slot keeps its place.
  EXPECT_EQ((*lines)[207], "SetDef=13,MING,0,255,,TM,,,,,,,,,,,,/");
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "/\r\n\r\n");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 209);
  // The counts of CR and LF are equal, so every one of the 209 lines ends in CRLF.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 209);

  TSetDef& back = Loaded();
  for (int index = 0; index < kSetCount; ++index) {
    // Every set must compare equal as a whole bank after the round trip.
    EXPECT_TRUE(back.GetBank(index) == sets.GetBank(index)) << "set " << index + 1;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SetDefTest, LoadIsTolerantOfOrderForeignLinesQuotesAndLineEnds) {
  // LF and CR line ends, foreign keys, sets out of order, a title holding "=", quoted and blank
  // separated fields, record fields of the wrong length, fields beyond the end mark.
  WriteFile(
      "; a comment without an equals sign\n"
      "SetNo=3\r"
      "Owner=someone\n"
      "SetDef=2,TOKU,1,1,RA,SE,HR,,,,,,,,,,,/\n"
      "SetTitle=A=B レース\n"
      "SetNo=1\r\n"
      "SetDef=\"2\" RACE \"1\",2,R,SEX,HR,\"H1\",,,,,,,,,JG,/,XX,YY\r\n"
      "SetDef=13,MING,1,1\r\n"
      "setno=5\r\n"
      "SetTitle=最初\r\n");
  TSetDef& sets = Loaded();
  EXPECT_TRUE(host.messages.empty());

  Bank third = sets.GetBank(2);
  EXPECT_EQ(third.SetTitle, "A=B レース");
  // Field 2 names TOKU, which has one slot: only RA is kept, and the entry stays RACE.
  EXPECT_EQ(third.Specs[1].DataSpec, "RACE");
  EXPECT_TRUE(third.Specs[1].Taisho);
  // RA is kept in slot 1 because only RecSpecCount("TOKU") = 1 slot field is read from that line.
  EXPECT_EQ(third.Specs[1].RecSpec, Slots({"RA"}));

  Bank first = sets.GetBank(0);
  EXPECT_EQ(first.SetTitle, "最初") << "'setno' is not the key SetNo";
  EXPECT_TRUE(first.Specs[1].Taisho);
  EXPECT_EQ(first.Specs[1].Option, 2);
  // "R" and "SEX" are the wrong length, so the first two slots are left empty. The quotes around
  // "H1" are removed, JG fills the 13th slot, and the fields after "/" are ignored.
  EXPECT_EQ(first.Specs[1].RecSpec, Slots({"", "", "HR", "H1", "", "", "", "", "", "", "", "",
                                           "JG"}));
  // A line ending after the option is padded with empty record fields.
  EXPECT_TRUE(first.Specs[12].Taisho);
  EXPECT_EQ(first.Specs[12].RecSpec, Slots({}));
  // The line "setno=5" does not open set 5, so set 5 stays empty.
  EXPECT_TRUE(sets.GetBank(4) == EmptyBank());
}

struct BrokenCase {
  const char* name;
  const char* line;  // follows a good block for set 1
};

class SetDefBrokenTest : public SetDefTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SetDefBrokenTest, EndsReadingAtTheLineKeepsWhatCameBeforeAndTheFile) {
  std::string text = Sjis("SetNo=1\r\nSetTitle=一\r\nSetDef=2,RACE,1,2,RA,/\r\n") +
                     GetParam().line + Sjis("\r\nSetNo=2\r\nSetTitle=二\r\n");
  WriteAll(dir.file(kSetDefFileName), text);
  TSetDef& sets = Loaded();

  ASSERT_EQ(host.texts(HostMessage::Error).size(), 1u);
  EXPECT_EQ(host.texts(HostMessage::Error)[0].rfind(kReadError, 0), 0u);
  EXPECT_NE(host.texts(HostMessage::Error)[0].find(" : 4行目"), std::string::npos);
  EXPECT_EQ(sets.GetBank(0).SetTitle, "一");
  EXPECT_EQ(sets.GetBank(0).Specs[1].RecSpec, Slots({"RA"}));
  EXPECT_EQ(sets.GetBank(1).SetTitle, "") << "nothing after the broken line is read";
  // Before anything is written, the broken file is copied byte for byte to ".bak".
  EXPECT_EQ(ReadAll(sets.FilePath() + ".bak"), text);
  // Reading stops at the broken line, so the sets no longer match the file until they are saved.
  EXPECT_FALSE(sets.Complete());
  ASSERT_TRUE(sets.Save());
  EXPECT_TRUE(sets.Complete()) << "saved, the sets are the file's again";
}

TEST_F(SetDefTest, ATitleThatIsNotCp932IsKeptByteForByteAndReadingGoesOn) {
  const std::string oddTitle = "\x80\xFF" + Sjis("今週");
  WriteAll(dir.file(kSetDefFileName), "SetNo=1\r\nSetTitle=" + oddTitle +
                                          "\r\nSetDef=2,RACE,1,2,RA,/\r\nSetNo=2\r\nSetTitle=" +
                                          Sjis("二") + "\r\n");
  TSetDef& sets = Loaded();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(sets.Complete());
  // Each byte that is not valid CP932 is shown as U+FFFD. The raw bytes are still kept for saving.
  EXPECT_EQ(sets.GetBank(0).SetTitle, "\uFFFD\uFFFD今週");
  EXPECT_EQ(sets.GetBank(0).Specs[1].RecSpec, Slots({"RA"}));
  EXPECT_EQ(sets.GetBank(1).SetTitle, "二");
  // The decoded text may be saved only as the unchanged title of the set it came from. Only then
  // are the original bytes written back.
  EXPECT_TRUE(sets.TitleSavable(0, "\uFFFD\uFFFD今週")) << "unchanged";
  EXPECT_FALSE(sets.TitleSavable(1, "\uFFFD\uFFFD今週")) << "not set 2's own";

  ASSERT_TRUE(sets.Save());
  EXPECT_NE(ReadAll(sets.FilePath()).find("\r\nSetTitle=" + oddTitle + "\r\n"), std::string::npos);
  Bank renamed = sets.GetBank(0);
  renamed.SetTitle = "新";
  sets.SetBank(0, renamed);
  ASSERT_TRUE(sets.Save());
  // Once renamed, the title is encoded normally.
  EXPECT_NE(ReadAll(sets.FilePath()).find("\r\nSetTitle=" + Sjis("新") + "\r\n"), std::string::npos);
}

TEST_F(SetDefTest, AFileThatCannotBeReadIsReportedAndNeverSavedOver) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;
  } cases[] = {
      {"a folder in its place", [](const std::string& path) { fs::create_directory(path); },
       "Is a directory"},
      // Opens as an empty regular file, and every read fails as a disk's read error does.
      {"a read error", [](const std::string& path) { fs::create_symlink("/proc/self/mem", path); },
       "Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    RecordingHost host;
    std::string path = home.file(kSetDefFileName);
    c.make(path);
    // The path's type is recorded so the test can check afterwards that the path was neither
    // replaced nor removed.
    fs::file_type type = fs::symlink_status(path).type();
    TSetDef sets(host, home.path());
    EXPECT_FALSE(sets.Load());
    EXPECT_TRUE(sets.FileUnreadable());
    EXPECT_FALSE(sets.Complete());
    // After a failed read, Save refuses to write, so the unreadable file is never replaced. This
    // refusal is the second error.
    EXPECT_FALSE(sets.Save());
    std::vector<std::string> errors = host.texts(HostMessage::Error);
    ASSERT_EQ(errors.size(), 2u);
    // The message is the prefix, a blank line, the path and the system's reason in parentheses.
    EXPECT_EQ(errors[0], std::string(kReadError) + "\r\n\r\n" + path + " (" + c.reason + ")");
    EXPECT_EQ(errors[1].rfind(kWriteError, 0), 0u);
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    EXPECT_FALSE(fs::exists(path + ".bak")) << "no empty copy in place of the file";
  }
}

// Each case is one broken line following set 1's good block: a set number of 0, 300 or text, kind
// 14, an empty kind, option 256, or a missing option. The name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Lines, SetDefBrokenTest,
    ::testing::Values(BrokenCase{"SetNoZero", "SetNo=0"},
                      BrokenCase{"SetNo300", "SetNo=300"},
                      BrokenCase{"SetNoText", "SetNo=one"},
                      BrokenCase{"DataKind14", "SetDef=14,MING,1,1,DM,/"},
                      BrokenCase{"DataKindEmpty", "SetDef=,TOKU,1,1,TK,/"},
                      BrokenCase{"Option256", "SetDef=1,TOKU,1,256,TK,/"},
                      BrokenCase{"OptionMissing", "SetDef=1,TOKU,1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetDefTest, ASetNumberAbove13IsBrokenOnlyWhenUsed) {
  WriteFile("SetNo=200\r\nSetNo=2\r\nSetTitle=二\r\nSetNo=14\r\nSetDef=1,TOKU,1,1,TK,/\r\n");
  TSetDef& sets = Loaded();
  EXPECT_EQ(sets.GetBank(1).SetTitle, "二");
  ASSERT_EQ(host.texts(HostMessage::Error).size(), 1u);
  EXPECT_NE(host.texts(HostMessage::Error)[0].find(" : 5行目"), std::string::npos);
}

TEST_F(SetDefTest, MissingFileLeavesEveryEntryOffWithOption1) {
  TSetDef& sets = Loaded();
  EXPECT_TRUE(host.messages.empty());
  for (int index = 0; index < kSetCount; ++index) {
    Bank bank = sets.GetBank(index);
    EXPECT_EQ(bank.SetTitle, "");
    // Kind 6 defaults to the YSCH code even when no file exists.
    EXPECT_EQ(bank.Specs[5].DataSpec, "YSCH");
    for (const BankSpec& bankSpec : bank.Specs) {
      EXPECT_FALSE(bankSpec.Taisho);
      EXPECT_EQ(bankSpec.Option, 1);
      EXPECT_EQ(bankSpec.RecSpec, Slots({}));
    }
  }
  // Valid indexes run from 0 to 12, and 13 throws.
  EXPECT_THROW(sets.GetBank(13), std::out_of_range);
}

TEST_F(SetDefTest, SaveFailuresReportAndKeepThePreviousFile) {
  WriteFile("SetNo=1\r\nSetTitle=前\r\n");
  TSetDef& sets = Loaded();
  Bank bank = sets.GetBank(0);
  // The title cannot be encoded in code page 932, so Save fails and the previous file keeps its
  // bytes.
  bank.SetTitle = "絵文字😀";  // not representable in code page 932
  sets.SetBank(0, bank);
  EXPECT_FALSE(sets.Save());
  EXPECT_EQ(ReadAll(sets.FilePath()), Sjis("SetNo=1\r\nSetTitle=前\r\n"));

  TempDir other;
  fs::create_directory(other.file(kSetDefFileName));  // the name is taken by a folder
  TSetDef blocked(host, other.path());
  EXPECT_FALSE(blocked.Save());
  std::vector<std::string> errors = host.texts(HostMessage::Error);
  // Both stores share one host: the first write error comes from the emoji title, the second from
  // the folder.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind(kWriteError, 0), 0u);
  EXPECT_EQ(errors[1].rfind(kWriteError, 0), 0u);
}

TEST(RecSpecCountTest, CountsSlotsOfTheThirteenCodesOnly) {
  const std::pair<const char*, int> cases[] = {
      {"TOKU", 1}, {"RACE", 13}, {"DIFN", 8}, {"BLDN", 3}, {"TCVN", 7}, {"RCVN", 8},
      {"MING", 2}, {"race", 0},  {"RACE ", 0}, {"", 0},    {"0B12", 0}};
  // Only the exact upper-case codes have slots. Lower case, a trailing space, an empty code or
  // another code give 0.
  for (auto [code, count] : cases) EXPECT_EQ(TSetDef::RecSpecCount(code), count) << code;
}

TEST(InstallDefaultSetDefTest, MovesOrCopiesTheDefaultOnlyWhenSetDefIsMissing) {
  struct Case {
    bool setDef, localDefault, supplied;
    const char* expected;  // content of SetDef.dat afterwards, "" for no file
    bool localDefaultAfter;
  };
  // The cases: with no files, nothing appears. A local default is moved into SetDef.dat even when
  // a supplied one exists. A supplied default alone is copied and left in place. An existing
  // SetDef.dat changes nothing.
  const Case cases[] = {
      {false, false, false, "", false},
      {false, true, true, "local", false},
      {false, false, true, "supplied", false},
      {true, true, true, "own", true},
  };
  for (const Case& c : cases) {
    TempDir app;
    TempDir data;
    if (c.setDef) WriteAll(app.file(kSetDefFileName), "own");
    if (c.localDefault) WriteAll(app.file(kSetDefDefaultFileName), "local");
    if (c.supplied) WriteAll(data.file(kSetDefDefaultFileName), "supplied");
    InstallDefaultSetDef(app.path(), data.file(kSetDefDefaultFileName));
    EXPECT_EQ(ReadAll(app.file(kSetDefFileName)), c.expected);
    EXPECT_EQ(fs::exists(app.file(kSetDefDefaultFileName)), c.localDefaultAfter);
    if (c.supplied) {
      EXPECT_EQ(ReadAll(data.file(kSetDefDefaultFileName)), "supplied");
    }
  }
}

TEST_F(SetDefTest, TheShippedDefaultLoadsCleanAndIsInSavedForm) {
  InstallDefaultSetDef(dir.path(), kSuppliedSetDefDefault);
  TSetDef& sets = Loaded();
  EXPECT_TRUE(host.messages.empty());
  Bank week = sets.GetBank(0);
  EXPECT_FALSE(week.SetTitle.empty());
  EXPECT_TRUE(week.Specs[1].Taisho);
  EXPECT_EQ(week.Specs[1].Option, 2);
  EXPECT_EQ(week.Specs[1].RecSpec[12], "JG");
  for (int index = 1; index < 3; ++index) EXPECT_FALSE(sets.GetBank(index).SetTitle.empty());

  std::string shipped = ReadAll(kSuppliedSetDefDefault);
  ASSERT_TRUE(sets.Save());
  // Saving the loaded default gives back the shipped file byte for byte, so the shipped file is
  // already in the form Save writes.
  EXPECT_EQ(ReadAll(sets.FilePath()), shipped);
}

}  // namespace
