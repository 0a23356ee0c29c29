/*
 * Tests TConfig, which keeps the program's folders and persisted settings in public fields.
 * Construction from a host and a home path derives and creates the folders but reads nothing;
 * LoadSettings reads ostravel.ini, CP932 with CR LF, in the program's own key order; SaveSettings
 * writes the whole file; LoadOrCreateSettings is the start-up path that writes the defaults when
 * no file exists. The RecordingHost collects every reported message and busy on or off change. A
 * load that meets a bad value stops there, copies the file to ostravel.ini.bak and leaves it
 * untouched.
 */
#include "config/tconfig.h"

#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/cp932.h"
#include "util/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The details follow after a blank line (CR LF CR LF), so tests compare only the start.
const std::string kReadError = "SYSTEM-ERROR\r\nINIファイル読込エラー";
const std::string kWriteError = "SYSTEM-ERROR\r\nINIファイル書込エラー";

bool StartsWith(const std::string& text, const std::string& prefix) {
  // rfind from position 0 can only match at the start, so this is a prefix test.
  return text.rfind(prefix, 0) == 0;
}

// Local time `days` days back as "yyyymmddhhnnss", worked out here independently of the program.
std::string StampDaysAgo(int days) {
  // Subtracts whole 86400-second days; the 14 digits and the terminator fit the 16-character
  // buffer.
  std::time_t then = std::time(nullptr) - days * 86400;
  std::tm local{};
  ::localtime_r(&then, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  return text;
}

// A settings file from UTF-8 lines, as the program's files are: code page 932, CR LF.
std::string IniBytes(const std::vector<std::string>& lines) { return Sjis(JoinCrLf(lines)); }

// Each test gets an empty temporary home and a host that records what the config reports.
class ConfigTest : public ::testing::Test {
 protected:
  std::string ini() const { return dir.file("ostravel.ini"); }
  std::string legacyIni() const { return dir.file("vexlegacy.ini"); }

  TempDir dir;
  RecordingHost host;
};

TEST_F(ConfigTest, ConstructionCreatesTheProgramFoldersAndLoadsNothing) {
  std::string home = dir.file("not/yet/there");
  // The home is given with a trailing slash and three missing levels.
  TConfig config(host, home + "/");

  // The trailing slash is dropped from AppDir, and each derived path adds a single "/".
  EXPECT_EQ(config.AppDir, home);
  EXPECT_EQ(config.TempDir, home + "/Temp");
  EXPECT_EQ(config.DbDir, home + "/db");
  EXPECT_EQ(config.TemplateDir, home + "/Template");
  EXPECT_EQ(config.UserDefDir, home + "/UserDef");
  EXPECT_EQ(config.LogSaveDir, home + "/LogSave");
  EXPECT_EQ(config.IniPath, home + "/ostravel.ini");
  // All five folders are made, missing parents included.
  for (const std::string& folder :
       {config.TempDir, config.DbDir, config.TemplateDir, config.UserDefDir, config.LogSaveDir}) {
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
  }
  EXPECT_FALSE(fs::exists(home + "/Data")) << "the output folder is offered by the runs instead";
  EXPECT_FALSE(fs::exists(config.IniPath));

  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // LogDay is today's local date; tm counts years from 1900 and months from 0, hence the offsets.
  EXPECT_EQ(static_cast<int>(config.LogDay.year()), local.tm_year + 1900);
  EXPECT_EQ(static_cast<unsigned>(config.LogDay.month()), static_cast<unsigned>(local.tm_mon + 1));
  EXPECT_EQ(static_cast<unsigned>(config.LogDay.day()), static_cast<unsigned>(local.tm_mday));
  EXPECT_EQ(config.AutoDateSpan, 7);
  EXPECT_FALSE(config.FtpEnabled);
  // Persisted fields stay in their construction state until loaded.
  EXPECT_FALSE(config.FuncSet);
  EXPECT_EQ(config.FormSheetWidth, 0);
  EXPECT_EQ(config.OutDir[0], "");
  // Construction reports nothing, not even for the folders it made.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ConfigTest, FirstStartTakesTheDefaultsAndWritesTheWholeFileAtOnce) {
  TConfig config(host, dir.path());
  // The defaults stamp is taken during the load, so it must fall between a stamp taken just before
  // and one just after; fixed-width digit strings compare in time order.
  std::string before = StampDaysAgo(7);
  ASSERT_TRUE(LoadOrCreateSettings(config));
  std::string after = StampDaysAgo(7);
  EXPECT_TRUE(host.messages.empty());

  std::string stamp = config.FromTime[1];
  EXPECT_LE(before, stamp);
  EXPECT_LE(stamp, after);
  // Kinds run 1 to 13 and all share the single stamp of this first start.
  for (int kind = 1; kind <= 13; ++kind) EXPECT_EQ(config.FromTime[kind], stamp) << kind;
  EXPECT_EQ(config.LegChihoFromTime, stamp);
  EXPECT_EQ(config.CustomLatestFromTime, stamp);
  EXPECT_EQ(config.OutDir[0], dir.path() + "/Data");
  // Slot 12 is empty in the defaults, so GetOutDir falls back to OutDir0.
  EXPECT_EQ(config.GetOutDir(12), dir.path() + "/Data");
  EXPECT_TRUE(config.FuncKobetsuSokuho);
  EXPECT_EQ(config.LegSetName[2], "一括3");
  EXPECT_EQ(config.KijunYobi, 5);
  EXPECT_EQ(config.CustomMaxField, 255);

  // The exact file in the program's key order; the CLI's show prints keys in this same order.
  std::vector<std::string> expected = {
      "[FTP]", "FtpURL=", "FtpUserName=", "FtpPassword=",
      "[FUNCTION]", "FuncSet=1", "FuncLegacy=1", "FuncRtd=1", "FuncCustom=1",
      "FuncKobetsuChikuseki=1", "FuncKobetsuSokuho=1", "FirstPage=0",
      "[FOLDER]", "OutDir0=" + dir.path() + "/Data"};
  // OutDir1 to OutDir20 are written empty rather than left out.
  for (int slot = 1; slot <= 20; ++slot) expected.push_back("OutDir" + std::to_string(slot) + "=");
  expected.push_back("[SET]");
  for (int kind = 1; kind <= 13; ++kind) {
    expected.push_back("FromTime" + std::to_string(kind) + "=" + stamp);
  }
  for (std::string line : {"[LEGACY]", "LegLzhOut=1", "LegDenmaType=0", "LegSeisekiType=0",
                           "LegChihoType=0"}) {
    expected.push_back(line);
  }
  expected.push_back("LegChihoFromTime=" + stamp);
  for (std::string line :
       {"LegChihoHuseigoYokusei=0", "LegKyuKyu=0", "IgnoreShuseiData=0",
        "LegSetName0=一括1", "LegSetCheck0=00000000000000", "LegSetName1=一括2",
        "LegSetCheck1=00000000000000", "LegSetName2=一括3", "LegSetCheck2=00000000000000",
        "[SOKUHO]", "RealTimeDefault=0", "[TIMER]", "TimerEnabled=0", "NamingPattern=0",
        "ControlPopup=0", "[AUTODATE]", "KijunYobi=5", "KijunHH=18", "KijunNN=30", "[CUSTOM]"}) {
    expected.push_back(line);
  }
  expected.push_back("CustomLatestFromTime=" + stamp);
  for (std::string line : {"FormSheetTop=0", "FormSheetLeft=0", "FormSheetWidth=800",
                           "FormSheetHeight=600", "FormSheetMax=0", "CustomFieldAlarm=1",
                           "CustomMaxField=255"}) {
    expected.push_back(line);
  }
  // Compared as bytes, so the CP932 encoding and the CR LF line ends are checked too.
  EXPECT_EQ(ReadAll(ini()), IniBytes(expected));

  struct stat st {};
  ASSERT_EQ(::stat(ini().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file holds the FTP password";
}

// Gives each persisted field a value unlike its default, with extremes of each type, so a field
// dropped or swapped by save or load would show.
void FillEveryField(TConfig& c) {
  c.FtpURL = "ftp.example.jp";
  c.FtpUserName = "ユーザー";
  c.FtpPassword = "パス ワード～①髙";
  c.FuncSet = false;
  c.FuncLegacy = false;
  c.FuncRtd = false;
  c.FuncCustom = false;
  c.FuncKobetsuChikuseki = false;
  c.FuncKobetsuSokuho = true;  // one page at least stays shown
  c.FirstPage = -3;
  // Stamps differ per kind, e.g. kind 1 is "20240111120000" and kind 13 "20240123120000".
  for (int kind = 1; kind <= 13; ++kind) c.FromTime[kind] = "202401" + std::to_string(10 + kind) + "120000";
  c.LegLzhOut = false;
  c.LegDenmaType = 1;
  c.LegSeisekiType = 1;
  c.LegChihoType = 1;
  c.LegChihoFromTime = "20230405060708";
  c.LegChihoHuseigoYokusei = true;
  c.LegKyuKyu = true;
  c.IgnoreShuseiData = true;
  c.RealTimeDefault = 1;
  c.TimerEnabled = true;
  c.NamingPattern = 1;
  c.ControlPopup = true;
  for (int slot = 0; slot <= 20; ++slot) c.OutDir[slot] = "/out/フォルダ" + std::to_string(slot);
  for (int set = 0; set < 3; ++set) {
    c.LegSetName[set] = "セット" + std::to_string(set);
    // 16 characters, two more than the default check strings hold.
    c.LegSetCheck[set] = "101010101010101" + std::to_string(set);
  }
  c.KijunYobi = 7;
  c.KijunHH = 23;
  c.KijunNN = 45;
  c.CustomLatestFromTime = "20240101000000";
  c.FormSheetTop = -100;
  c.FormSheetLeft = 2147483647;
  c.FormSheetWidth = 1024;
  // The int minimum, written this way because 2147483648 alone does not fit an int before
  // negation.
  c.FormSheetHeight = -2147483647 - 1;
  c.FormSheetMax = true;
  c.CustomFieldAlarm = false;
  c.CustomMaxField = 65535;
}

void ExpectEveryField(const TConfig& c) {
  EXPECT_EQ(c.FtpURL, "ftp.example.jp");
  EXPECT_EQ(c.FtpUserName, "ユーザー");
  EXPECT_EQ(c.FtpPassword, "パス ワード～①髙");
  EXPECT_FALSE(c.FuncSet);
  EXPECT_FALSE(c.FuncLegacy);
  EXPECT_FALSE(c.FuncRtd);
  EXPECT_FALSE(c.FuncCustom);
  EXPECT_FALSE(c.FuncKobetsuChikuseki);
  EXPECT_TRUE(c.FuncKobetsuSokuho);
  EXPECT_EQ(c.FirstPage, -3);
  for (int kind = 1; kind <= 13; ++kind) {
    EXPECT_EQ(c.FromTime[kind], "202401" + std::to_string(10 + kind) + "120000");
  }
  EXPECT_FALSE(c.LegLzhOut);
  EXPECT_EQ(c.LegDenmaType, 1);
  EXPECT_EQ(c.LegSeisekiType, 1);
  EXPECT_EQ(c.LegChihoType, 1);
  EXPECT_EQ(c.LegChihoFromTime, "20230405060708");
  EXPECT_TRUE(c.LegChihoHuseigoYokusei);
  EXPECT_TRUE(c.LegKyuKyu);
  EXPECT_TRUE(c.IgnoreShuseiData);
  EXPECT_EQ(c.RealTimeDefault, 1);
  EXPECT_TRUE(c.TimerEnabled);
  EXPECT_EQ(c.NamingPattern, 1);
  EXPECT_TRUE(c.ControlPopup);
  for (int slot = 0; slot <= 20; ++slot) {
    EXPECT_EQ(c.OutDir[slot], "/out/フォルダ" + std::to_string(slot));
  }
  for (int set = 0; set < 3; ++set) {
    EXPECT_EQ(c.LegSetName[set], "セット" + std::to_string(set));
    EXPECT_EQ(c.LegSetCheck[set], "101010101010101" + std::to_string(set));
  }
  EXPECT_EQ(c.KijunYobi, 7);
  EXPECT_EQ(c.KijunHH, 23);
  EXPECT_EQ(c.KijunNN, 45);
  EXPECT_EQ(c.CustomLatestFromTime, "20240101000000");
  EXPECT_EQ(c.FormSheetTop, -100);
  EXPECT_EQ(c.FormSheetLeft, 2147483647);
  EXPECT_EQ(c.FormSheetWidth, 1024);
  EXPECT_EQ(c.FormSheetHeight, -2147483647 - 1);
  EXPECT_TRUE(c.FormSheetMax);
  EXPECT_FALSE(c.CustomFieldAlarm);
  EXPECT_EQ(c.CustomMaxField, 65535);
}

TEST_F(ConfigTest, EveryFieldSurvivesSaveAndLoad) {
  {
    // This config goes out of scope before the second is made, so the load sees only what the file
    // holds.
    TConfig config(host, dir.path());
    FillEveryField(config);
    ASSERT_TRUE(config.SaveSettings());
  }
  std::string bytes = ReadAll(ini());
  // The password is stored as its CP932 bytes between CR LF line ends, blank and symbols included.
  EXPECT_NE(bytes.find("\r\nFtpPassword=" + Sjis("パス ワード～①髙") + "\r\n"), std::string::npos);

  TConfig loaded(host, dir.path());
  ASSERT_TRUE(loaded.LoadSettings());
  ExpectEveryField(loaded);
  EXPECT_TRUE(host.messages.empty());
  // Save and load each turn busy on and then off, hence two pairs in that order.
  EXPECT_EQ(host.busyChanges, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ConfigTest, AnEmptyOrMissingSlotFallsBackToTheRepresentativeFolder) {
  // OutDir5 is present but empty, OutDir7 is absent, and OutDir20 has its own folder.
  WriteAll(ini(), IniBytes({"[FOLDER]", "OutDir0=/data", "OutDir5=", "OutDir20=/custom"}));
  TConfig config(host, dir.path());
  ASSERT_TRUE(config.LoadSettings());
  EXPECT_EQ(config.OutDir[5], "");
  // The stored slot stays empty; only GetOutDir substitutes OutDir0, for an empty and an absent
  // slot alike.
  EXPECT_EQ(config.GetOutDir(5), "/data");
  EXPECT_EQ(config.GetOutDir(7), "/data");
  EXPECT_EQ(config.GetOutDir(20), "/custom");
  EXPECT_EQ(config.GetOutDir(0), "/data");
}

// Non-numbers take the key's default silently, with no message, while numbers, however odd, are
// taken.
TEST_F(ConfigTest, ValuesThatAreNotNumbersTakeTheDefaultAndAnyNonZeroNumberIsTrue) {
  // LF line ends, names in another case, blanks around values: all still read.
  WriteAll(ini(), Sjis("[FUNCTION]\nFuncSet=yes\nFuncLegacy=0\nFuncRtd=-7\nFuncCustom=\n"
                       "FuncKobetsuChikuseki=1.5\nFirstPage=+2\n"
                       "[legacy]\nlegdenmatype=x1\nLegKyuKyu=2\nLegLzhOut= 0 \n"
                       "[AUTODATE]\nKijunYobi=  6\nKijunHH=0x10\n"
                       "[CUSTOM]\nFormSheetWidth=wide\nFormSheetHeight=700\nCustomFieldAlarm=0\n"
                       "CustomMaxField=1e3\nFormSheetMax=99999999999\n"));
  TConfig config(host, dir.path());
  ASSERT_TRUE(config.LoadSettings());
  EXPECT_TRUE(host.messages.empty());
  // "yes", the empty value and "1.5" give FuncSet, FuncCustom and FuncKobetsuChikuseki their
  // default 1.
  EXPECT_TRUE(config.FuncSet);
  EXPECT_FALSE(config.FuncLegacy);
  // "-7" is a number, and any number other than 0 makes a flag true.
  EXPECT_TRUE(config.FuncRtd);
  EXPECT_TRUE(config.FuncCustom);
  EXPECT_TRUE(config.FuncKobetsuChikuseki);
  // A leading plus sign is accepted: "+2" gives 2.
  EXPECT_EQ(config.FirstPage, 2);
  // "x1" is not a number, so the default 0; likewise "0x10" gives KijunHH 18, "wide" gives 800 and
  // "1e3" gives 255.
  EXPECT_EQ(config.LegDenmaType, 0);
  EXPECT_TRUE(config.LegKyuKyu);
  // The blanks around " 0 " are trimmed, so it reads as 0 rather than as a non-number taking
  // default 1.
  EXPECT_FALSE(config.LegLzhOut);
  EXPECT_EQ(config.KijunYobi, 6);
  EXPECT_EQ(config.KijunHH, 18);
  EXPECT_EQ(config.FormSheetWidth, 800);
  EXPECT_EQ(config.FormSheetHeight, 700);
  EXPECT_FALSE(config.CustomFieldAlarm);
  EXPECT_EQ(config.CustomMaxField, 255);
  // Flags get no range check, whereas the same 99999999999 in LegDenmaType stops the load.
  EXPECT_TRUE(config.FormSheetMax) << "too large for an int, but a number and not 0";
}

// Keys are read in the program's order, not the file's: FuncSet and OutDir0 take their defaults
// though the file lacks their sections, while the keys after the bad one checked below keep their
// construction state.
TEST_F(ConfigTest, AnOutOfRangeValueStopsTheLoadAndLeavesLaterKeysAsConstructed) {
  struct Case {
    std::string line;  // in section LEGACY, after LegLzhOut and before LegSetName0
  } cases[] = {{"LegDenmaType=300"},
               {"LegDenmaType=-1"},
               {"LegSeisekiType=256"},
               {"LegDenmaType=99999999999"}};  // too large even for an int: out of range too
  // 256 is one past 255 for LegSeisekiType, -1 is below 0, and 99999999999 overflows an int yet
  // counts as out of range, not as a non-number.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempDir home;
    RecordingHost host;
    std::string bytes = IniBytes({"[FTP]", "FtpURL=ftp.before", "[LEGACY]", "LegLzhOut=0", c.line,
                                  "LegSetName0=名前", "[AUTODATE]", "KijunYobi=3", "[CUSTOM]",
                                  "FormSheetWidth=1000", "CustomMaxField=20"});
    WriteAll(home.file("ostravel.ini"), bytes);
    // An older settings file beside the broken one must not be taken up when this load fails.
    WriteAll(home.file("vexlegacy.ini"), "FuncSet=False\r\n");

    TConfig config(host, home.path());
    EXPECT_FALSE(LoadOrCreateSettings(config));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, HostMessage::Error);
    EXPECT_TRUE(StartsWith(host.messages[0].text, kReadError)) << host.messages[0].text;
    // The message quotes the offending line as written.
    EXPECT_NE(host.messages[0].text.find(c.line), std::string::npos) << "names the broken key";
    // One busy pair: the failed load, with no save after it.
    EXPECT_EQ(host.busyChanges, (std::vector<bool>{true, false}));

    EXPECT_EQ(config.FtpURL, "ftp.before");
    EXPECT_TRUE(config.FuncSet);
    EXPECT_FALSE(config.LegLzhOut);
    EXPECT_EQ(config.OutDir[0], home.path() + "/Data");
    // Not reached: construction state, not the file's defaults.
    EXPECT_EQ(config.LegDenmaType, 0);
    EXPECT_EQ(config.LegSetName[0], "");
    EXPECT_EQ(config.LegSetCheck[2], "");
    EXPECT_EQ(config.KijunYobi, 0);
    EXPECT_EQ(config.FormSheetWidth, 0);
    EXPECT_EQ(config.CustomMaxField, 0);
    EXPECT_FALSE(config.CustomFieldAlarm);
    // Neither the older file is taken nor the broken file replaced.
    EXPECT_TRUE(fs::exists(home.file("vexlegacy.ini")));
    EXPECT_EQ(ReadAll(home.file("ostravel.ini")), bytes);
    // A later save would drop the unread keys: the whole file is kept beside it, and said so.
    EXPECT_EQ(ReadAll(home.file("ostravel.ini.bak")), bytes);
    // The message gives the backup's path.
    EXPECT_NE(host.messages[0].text.find(home.file("ostravel.ini.bak")), std::string::npos);
  }
}

TEST_F(ConfigTest, SixteenBitFieldsTakeUpTo65535) {
  // KijunHH at 65535 is accepted; KijunNN at 65536 stops the load, so it and the later
  // FormSheetWidth stay 0.
  WriteAll(ini(), IniBytes({"[AUTODATE]", "KijunHH=65535", "KijunNN=65536", "[CUSTOM]",
                            "FormSheetWidth=1000"}));
  TConfig config(host, dir.path());
  EXPECT_FALSE(config.LoadSettings());
  EXPECT_EQ(config.KijunHH, 65535);
  EXPECT_EQ(config.KijunNN, 0);
  EXPECT_EQ(config.FormSheetWidth, 0);
  ASSERT_EQ(host.texts(HostMessage::Error).size(), 1u);
}

TEST_F(ConfigTest, BytesThatAreNotCp932StopTheLoadWithAClearMessage) {
  // Two 2-byte characters, so substr(0, 3) ends on a lone lead byte and decodes as "漢" then
  // U+FFFD.
  const std::string kanji = Sjis("漢字");
  // Each undecodable piece appears as U+FFFD after "[Section] Key=" in the message.
  struct Case {
    const char* name;
    std::string bytes;
    std::string shown;  // how the message names the broken key
  } cases[] = {
      {"undefined lead byte", "[FTP]\r\nFtpURL=ok\r\nFtpUserName=\x81\x20x\r\nFtpPassword=p\r\n",
       "[FTP] FtpUserName=\uFFFD x"},
      {"cut inside a character", "[FTP]\r\nFtpURL=ok\r\nFtpUserName=" + kanji.substr(0, 3),
       "[FTP] FtpUserName=漢\uFFFD"},
      {"in a number", "[FTP]\r\nFtpURL=ok\r\n[LEGACY]\r\nLegDenmaType=\xFF\r\n",
       "[LEGACY] LegDenmaType=\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    RecordingHost host;
    WriteAll(home.file("ostravel.ini"), c.bytes);
    TConfig config(host, home.path());
    EXPECT_FALSE(config.LoadSettings());
    std::vector<std::string> errors = host.texts(HostMessage::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Read error, blank line, the broken key, blank line, then the backup's path.
    EXPECT_EQ(errors[0], kReadError + "\r\n\r\n" + c.shown +
                             "\r\n\r\n読み込み前のファイルを保存しました : " +
                             home.file("ostravel.ini.bak"));
    // FtpURL precedes the broken key and is loaded; FtpUserName and all keys after it keep their
    // empty construction state.
    EXPECT_EQ(config.FtpURL, "ok");
    EXPECT_EQ(config.FtpUserName, "");
    EXPECT_EQ(config.FtpPassword, "");
    EXPECT_EQ(config.CustomMaxField, 0);
  }
}

TEST_F(ConfigTest, ATruncatedFileLoadsWhatItHolds) {
  // The last line is cut before its "=", and it is ignored without a message: FuncLegacy takes its
  // default true, as do keys of the missing sections such as CustomMaxField 255.
  WriteAll(ini(), "[FTP]\r\nFtpURL=ok\r\n[FUNCTION]\r\nFuncSet=0\r\nFuncLeg");
  TConfig config(host, dir.path());
  ASSERT_TRUE(LoadOrCreateSettings(config));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(config.FtpURL, "ok");
  EXPECT_FALSE(config.FuncSet);
  EXPECT_TRUE(config.FuncLegacy);
  EXPECT_EQ(config.CustomMaxField, 255);
}

// A UTF-8 byte-order mark, lone CR and CR CR LF line ends all load, and such a file may then be
// saved over with no message.
TEST_F(ConfigTest, FilesMadeByCommonEditorsAreRead) {
  const std::string lines[] = {"[FTP]", "FtpPassword=秘密", "[FUNCTION]", "FuncSet=0",
                               "[AUTODATE]", "KijunHH=7"};
  struct Case {
    const char* name;
    std::string prefix;
    std::string lineEnd;
  } cases[] = {{"UTF-8 byte-order mark", "\xEF\xBB\xBF", "\r\n"},
               {"CR alone", "", "\r"},
               {"CR CR LF", "", "\r\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    RecordingHost host;
    std::string bytes = c.prefix;
    // Each UTF-8 line becomes CP932 before the chosen line end is added.
    for (const std::string& line : lines) bytes += Sjis(line) + c.lineEnd;
    WriteAll(home.file("ostravel.ini"), bytes);
    TConfig config(host, home.path());
    ASSERT_TRUE(LoadOrCreateSettings(config));
    EXPECT_EQ(config.FtpPassword, "秘密");
    EXPECT_FALSE(config.FuncSet);
    EXPECT_EQ(config.KijunHH, 7);
    EXPECT_TRUE(config.SaveSettings());
    EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  }
}

// Each case fails the load and then the save, exactly two errors, and the path keeps its type and
// content.
TEST_F(ConfigTest, AFileThatCannotBeReadIsKeptAndNeverSavedOver) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;
    bool copied;  // to ".bak": only what can be read, never an empty copy in its place
  } cases[] = {
      {"a folder in its place", [](const std::string& path) { fs::create_directory(path); },
       "Is a directory", false},
      // Opens as an empty regular file, and every read fails as a disk's read error does.
      {"a read error", [](const std::string& path) { fs::create_symlink("/proc/self/mem", path); },
       "Input/output error", false},
      {"no section of ours",
       [](const std::string& path) { WriteAll(path, "FtpPassword=secret\r\n[Other]\r\nx=1\r\n"); },
       "設定ファイルの形式ではありません", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    RecordingHost host;
    std::string path = home.file("ostravel.ini");
    c.make(path);
    std::string before = ReadAll(path);
    // symlink_status does not follow the link, so the link case shows that the link itself was not
    // replaced.
    fs::file_type type = fs::symlink_status(path).type();
    TConfig config(host, home.path());
    EXPECT_FALSE(LoadOrCreateSettings(config));
    EXPECT_FALSE(config.SaveSettings()) << "nothing saves over it";
    std::vector<std::string> errors = host.texts(HostMessage::Error);
    ASSERT_EQ(errors.size(), 2u);
    // These messages give the path and the system's reason in parentheses.
    EXPECT_TRUE(StartsWith(errors[0], kReadError + "\r\n\r\n" + path + " (" + c.reason + ")"))
        << errors[0];
    EXPECT_TRUE(StartsWith(errors[1], kWriteError)) << errors[1];
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_FALSE(config.FuncSet) << "nothing read: the construction state";
    // Only the readable file is copied; the folder and the failing link are not.
    EXPECT_EQ(fs::exists(path + ".bak"), c.copied);
    if (c.copied) {
      EXPECT_EQ(ReadAll(path + ".bak"), before);
    }
  }
  // A file with nothing in it has nothing to lose: the defaults.
  TempDir home;
  RecordingHost host;
  TConfig config(host, home.path());
  // Only blanks and line breaks: it loads as empty, and saving over it is allowed.
  WriteAll(home.file("ostravel.ini"), "\r\n  \r\n");
  EXPECT_TRUE(config.LoadSettings());
  EXPECT_TRUE(config.SaveSettings());
}

TEST_F(ConfigTest, StartUpRemovesTheTemporaryFilesOfKilledSavesOnly) {
  const std::string mine = std::to_string(::getpid());
  WriteAll(dir.file("ostravel.ini.tmp999999999"), "FtpPassword=secret");  // no such process
  // Any file name is cleaned this way, not only the settings file.
  WriteAll(dir.file("SetDef.dat.tmp999999998"), "x");
  WriteAll(dir.file("schedule.dat.tmp" + mine), "a save going on");
  WriteAll(dir.file("notes.tmp"), "x");
  WriteAll(dir.file("data.tmp12ab"), "x");
  TConfig config(host, dir.path());
  ASSERT_TRUE(LoadOrCreateSettings(config));
  EXPECT_FALSE(fs::exists(dir.file("ostravel.ini.tmp999999999")));
  EXPECT_FALSE(fs::exists(dir.file("SetDef.dat.tmp999999998")));
  for (std::string kept : {"schedule.dat.tmp" + mine, std::string("notes.tmp"), std::string("data.tmp12ab")}) {
    EXPECT_TRUE(fs::exists(dir.file(kept))) << kept;
  }
}

TEST_F(ConfigTest, AFailedSaveIsReportedAndKeepsThePreviousFile) {
  TConfig config(host, dir.path());
  ASSERT_TRUE(LoadOrCreateSettings(config));
  const std::string previous = ReadAll(ini());

  // Values the file cannot hold.
  for (std::string password : {"two\r\nlines", "x\n[FTP]", "emoji 😀"}) {
    config.FtpPassword = password;
    EXPECT_FALSE(config.SaveSettings()) << password;
  }
  // The system refusing the write: a folder where the temporary file would go.
  config.FtpPassword = "fine";
  // The save writes through this temporary path, so a folder already there makes it fail with the
  // real file untouched.
  fs::create_directory(ini() + ".tmp" + std::to_string(::getpid()));
  EXPECT_FALSE(config.SaveSettings());

  std::vector<std::string> errors = host.texts(HostMessage::Error);
  // Three refused values and one refused write.
  ASSERT_EQ(errors.size(), 4u);
  for (const std::string& error : errors) EXPECT_TRUE(StartsWith(error, kWriteError)) << error;
  EXPECT_EQ(ReadAll(ini()), previous);
}

TEST_F(ConfigTest, AProgramFolderThatCannotBeCreatedFailsOnlyTheSave) {
  WriteAll(dir.file("plain-file"), "x");
  // The home lies under a regular file, so its folders cannot be made.
  TConfig config(host, dir.file("plain-file/home"));
  EXPECT_TRUE(host.messages.empty()) << "folders are not reported at construction";
  // With no file to read, start-up goes straight to writing the defaults, which fails with a
  // single write error and no read error.
  EXPECT_FALSE(LoadOrCreateSettings(config));
  std::vector<std::string> errors = host.texts(HostMessage::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(StartsWith(errors[0], kWriteError));
  EXPECT_TRUE(config.FuncSet) << "the defaults are in memory all the same";
}

}  // namespace
