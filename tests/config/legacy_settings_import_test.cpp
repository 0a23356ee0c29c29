/*
 * Tests how TConfig takes values from an older vexlegacy.ini: which keys reach which fields, how
 * their values are parsed, and that the older value wins over ostravel.ini. ImportLegacySettings
 * on its own returns 0 after a full import and 6 when there is no file, and it leaves the file in
 * place. LoadSettings and LoadOrCreateSettings import first and then save. They delete the older
 * file only when the load completed and the save succeeded. A failed import keeps the file byte
 * for byte, so the next start tries again, and each failure reports an error through the host.
 */
#include "config/tconfig.h"

#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/cp932.h"
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Expected start of the host error text when an import fails; the tests compare with it as a
// prefix only.
const std::string kImportError = "SYSTEM-ERROR\r\n設定ファイル読込エラー";

// Each test gets a fresh folder and a RecordingHost, so messages from one test never show up in
// another.
class LegacyImportTest : public ::testing::Test {
 protected:
  std::string legacyIni() const { return dir.file("vexlegacy.ini"); }
  // Lines are joined with CR LF and written in code page 932, the form the importer reads.
  void writeLegacy(const std::vector<std::string>& lines) {
    WriteAll(legacyIni(), Sjis(JoinCrLf(lines)));
  }

  TempDir dir;
  RecordingHost host;
};

// Only the exact text False gives false, and a check pattern of fourteen digits is padded to
// sixteen.
TEST_F(LegacyImportTest, OnlyFalseIsFalseAndTheCheckPatternGetsItsTwoDigits) {
  writeLegacy({"[Section]", "Lzh Out=False", "FuncIndividual=0", "LegSetCheck1=00000000000000"});
  TConfig config(host, dir.path());
  ASSERT_TRUE(LoadOrCreateSettings(config));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(config.LegLzhOut);
  // FuncIndividual=0 still sets both individual flags to true, because only "False" counts as
  // false.
  EXPECT_TRUE(config.FuncKobetsuChikuseki) << "0 is not \"False\"";
  EXPECT_TRUE(config.FuncKobetsuSokuho);
  // "00000000000000" has fourteen digits, and "00" is appended to make sixteen.
  EXPECT_EQ(config.LegSetCheck[1], "0000000000000000");
  EXPECT_FALSE(fs::exists(legacyIni())) << "deleted after a complete import";
  EXPECT_NE(ReadAll(config.IniPath).find("\r\nLegLzhOut=0\r\n"), std::string::npos)
      << "the first save carries the imported values";
}

// Every field gets a distinct value, so a key sent to the wrong field shows up as a mismatch.
TEST_F(LegacyImportTest, EveryOlderKeyReachesItsField) {
  std::vector<std::string> lines = {
      "FuncSet=False", "FuncLegacy=True", "FuncRtd= False",  // not exactly "False": true
      "FuncIndividual=False", "RealTime Default=1",
      "DenmaType=1", "SeisekiType=255", "ChihoType=two",      // not a number: 0
      "ChihoFromTime=20200102030405", "HuseigoYokusei=1", "LegKyuKyu=x", "DataOutDir=/data",
      "LegSetName0=一括Ａ", "LegSetCheck0=1111111111111111", "LegSetName2=名前=二",
      "LegSetCheck2=000000000000001",
      // Ignored: other keys, other case, blanks around the key, lines without "=".
      "lzh out=1", "Lzh Out =1", "FromTime9=20990101000000", "DIR_O_NEW"};
  // The folder keys in slot order: the key at index i fills OutDir[i + 1], and DataOutDir fills
  // OutDir[0].
  const char* dirKeys[] = {"DIR_S_ALL", "DIR_K_DENMA", "DIR_K_KISHU", "DIR_K_CHOKYOSHI",
                           "DIR_K_CHIHO", "DIR_K_HATSU", "DIR_K_SEISEKI", "DIR_K_MAS_KYOSOBA",
                           "DIR_K_MAS_KISHU", "DIR_K_MAS_CHOKYOSHI", "DIR_K_TOKU_UMA",
                           "DIR_K_TOKU_KYOSOBA", "DIR_K_SCHEDULE", "DIR_KK_DENMA",
                           "DIR_KK_SEISEKI", "DIR_O_NEW", "DIR_O_OLD", "DIR_I_CHIKUSEKI",
                           "DIR_I_SOKUHO"};
  // For example, DIR_K_KISHU is slot 3 and gets "/slot3/フォルダ".
  for (int slot = 1; slot <= 19; ++slot) {
    lines.push_back(std::string(dirKeys[slot - 1]) + "=/slot" + std::to_string(slot) + "/フォルダ");
  }
  // FromTime1 to FromTime8 get 20210101000000 to 20210108000000; FromTime9 in the list above is
  // ignored.
  for (int kind = 1; kind <= 8; ++kind) {
    lines.push_back("FromTime" + std::to_string(kind) + "=2021010" + std::to_string(kind) + "000000");
  }
  writeLegacy(lines);

  TConfig config(host, dir.path());
  // 0 means the import was complete; the expectations that follow hold without any save or load.
  ASSERT_EQ(config.ImportLegacySettings(), 0);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(config.FuncSet);
  EXPECT_TRUE(config.FuncLegacy);
  EXPECT_TRUE(config.FuncRtd);
  EXPECT_FALSE(config.FuncKobetsuChikuseki);
  EXPECT_FALSE(config.FuncKobetsuSokuho);
  EXPECT_EQ(config.RealTimeDefault, 1);
  EXPECT_EQ(config.LegDenmaType, 1);
  EXPECT_EQ(config.LegSeisekiType, 255);
  EXPECT_EQ(config.LegChihoType, 0);
  EXPECT_EQ(config.LegChihoFromTime, "20200102030405");
  EXPECT_TRUE(config.LegChihoHuseigoYokusei);
  EXPECT_TRUE(config.LegKyuKyu);
  // The keys "lzh out" and "Lzh Out " do not match, so the constructor's false remains.
  EXPECT_FALSE(config.LegLzhOut) << "no exact \"Lzh Out\" key: left as constructed";
  EXPECT_EQ(config.OutDir[0], "/data");
  for (int slot = 1; slot <= 19; ++slot) {
    EXPECT_EQ(config.OutDir[slot], "/slot" + std::to_string(slot) + "/フォルダ") << slot;
  }
  EXPECT_EQ(config.OutDir[20], "");
  for (int kind = 1; kind <= 8; ++kind) {
    EXPECT_EQ(config.FromTime[kind], "2021010" + std::to_string(kind) + "000000");
  }
  EXPECT_EQ(config.FromTime[9], "");
  EXPECT_EQ(config.LegSetName[0], "一括Ａ");
  EXPECT_EQ(config.LegSetCheck[0], "1111111111111111") << "sixteen already: unchanged";
  EXPECT_EQ(config.LegSetName[2], "名前=二");
  // "000000000000001" has fifteen digits; "00" is appended anyway, giving seventeen, so only a
  // value of sixteen is left unchanged.
  EXPECT_EQ(config.LegSetCheck[2], "00000000000000100") << "shorter than sixteen: \"00\" added";
  EXPECT_TRUE(fs::exists(legacyIni())) << "only the load deletes the file";
}

// The LEGACY section of ostravel.ini is overruled by the older file, and the CUSTOM section still
// loads.
TEST_F(LegacyImportTest, TheOlderValueWinsOverTheSettingsFile) {
  WriteAll(dir.file("ostravel.ini"),
           Sjis(JoinCrLf({"[LEGACY]", "LegKyuKyu=0", "LegSetName1=新しい", "[CUSTOM]",
                          "FormSheetWidth=1000"})));
  writeLegacy({"LegKyuKyu=True", "LegSetName1=古い"});
  TConfig config(host, dir.path());
  ASSERT_TRUE(config.LoadSettings());
  EXPECT_TRUE(config.LegKyuKyu);
  EXPECT_EQ(config.LegSetName[1], "古い");
  EXPECT_EQ(config.FormSheetWidth, 1000);
  EXPECT_FALSE(fs::exists(legacyIni()));
}

// Each bad line stops the import partway: values before it are taken, values after it are not.
TEST_F(LegacyImportTest, AFailedImportKeepsTheFileAndIsTriedAgainAtTheNextStart) {
  struct Case {
    const char* name;
    std::string badLine;
  } cases[] = {{"above 255", "DenmaType=999"},
               {"too large even for an int", "DenmaType=99999999999"},
               {"negative", "SeisekiType=-1"},
               {"not code page 932", "LegSetName0=\x81\x20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    RecordingHost host;
    std::string bytes = "FuncSet=False\r\n" + c.badLine + "\r\nFuncRtd=False\r\n";
    WriteAll(home.file("vexlegacy.ini"), bytes);
    WriteAll(home.file("ostravel.ini"), "[CUSTOM]\r\nFormSheetWidth=1000\r\n");

    // Two starts on the same folder give the same result, so the failed file is neither changed
    // nor deleted.
    for (int start = 1; start <= 2; ++start) {
      TConfig config(host, home.path());
      EXPECT_TRUE(config.LoadSettings()) << "the settings file itself loaded";
      EXPECT_FALSE(config.FuncSet) << "taken before the failure";
      EXPECT_TRUE(config.FuncRtd) << "after the failure: not taken";
      EXPECT_EQ(config.FormSheetWidth, 1000) << "loading goes on with CUSTOM";
      EXPECT_EQ(ReadAll(home.file("vexlegacy.ini")), bytes);
    }
    // One error per start; the host is shared by both starts of a case.
    std::vector<std::string> errors = host.texts(HostMessage::Error);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 checks that the error text starts with kImportError.
    EXPECT_EQ(errors[0].rfind(kImportError, 0), 0u) << errors[0];
  }
}

// The older file is deleted only when its values have reached ostravel.ini; the rows cover a
// complete load, a later key failing the load, and a failed save.
TEST_F(LegacyImportTest, TheImportIsSavedBeforeTheOlderFileGoesAndKeptWhenTheLoadFails) {
  struct Case {
    const char* name;
    std::string settings;  // ostravel.ini
    bool blockSave;
    bool loaded;
    bool olderFileGone;
  } cases[] = {
      {"a complete load, without any later save", "[CUSTOM]\r\nFormSheetWidth=900\r\n", false,
       true, true},
      {"a key after the import fails the load", "[CUSTOM]\r\nCustomMaxField=70000\r\n", false,
       false, false},
      {"the save fails", "[CUSTOM]\r\nFormSheetWidth=900\r\n", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    RecordingHost host;
    WriteAll(home.file("ostravel.ini"), c.settings);
    WriteAll(home.file("vexlegacy.ini"), "Lzh Out=False\r\n");
    // The system refusing the write: a folder where the temporary file would go.
    if (c.blockSave) fs::create_directory(home.file("ostravel.ini.tmp" + std::to_string(::getpid())));
    TConfig config(host, home.path());
    EXPECT_EQ(config.LoadSettings(), c.loaded);  // and nothing saves afterwards
    EXPECT_EQ(!fs::exists(home.file("vexlegacy.ini")), c.olderFileGone);
    // LegLzhOut=0 in ostravel.ini shows that the imported value was saved.
    bool saved = ReadAll(home.file("ostravel.ini")).find("\r\nLegLzhOut=0\r\n") != std::string::npos;
    EXPECT_EQ(saved, c.olderFileGone) << "the older file goes only once its values are saved";
  }
}

// A leading UTF-8 BOM, bare CR line ends and CR CR LF line ends must all still parse.
TEST_F(LegacyImportTest, OlderFilesMadeByCommonEditorsAreRead) {
  for (std::string lineEnd : {"\r", "\r\r\n"}) {
    TempDir home;
    RecordingHost host;
    // Without stripping the BOM, the first key would not match "Lzh Out", and LegLzhOut would keep
    // its default.
    WriteAll(home.file("vexlegacy.ini"), "\xEF\xBB\xBFLzh Out=False" + lineEnd + "DenmaType=1" + lineEnd);
    TConfig config(host, home.path());
    ASSERT_EQ(config.ImportLegacySettings(), 0);
    EXPECT_FALSE(config.LegLzhOut) << "exactly \"False\", no stray CR";
    EXPECT_EQ(config.LegDenmaType, 1);
  }
}

// Windows paths are refused one key at a time, with a warning that names the setting; other keys
// still load.
TEST_F(LegacyImportTest, AWindowsFolderIsRefusedByItsKeyAndFallsBack) {
  writeLegacy({"DataOutDir=C:\\JRA\\Data", "DIR_K_KISHU=C:\\JRA\\Kishu", "DIR_S_ALL=/srv/set"});
  TConfig config(host, dir.path());
  ASSERT_TRUE(LoadOrCreateSettings(config));
  // A refused OutDir[0] falls back to the default folder Data inside the home.
  EXPECT_EQ(config.OutDir[0], dir.path() + "/Data") << "the default representative folder";
  EXPECT_EQ(config.OutDir[3], "");
  // An empty slot falls back to the representative folder: OutDir[3] is empty, yet GetOutDir(3)
  // gives the Data folder.
  EXPECT_EQ(config.GetOutDir(3), dir.path() + "/Data");
  EXPECT_EQ(config.OutDir[1], "/srv/set");
  std::vector<std::string> warnings = host.texts(HostMessage::Warn);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("FOLDER.OutDir0=C:\\JRA\\Data"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("FOLDER.OutDir3=C:\\JRA\\Kishu"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[1].find("絶対パス"), std::string::npos) << warnings[1];
}

// Without vexlegacy.ini the import reports no data, and the host gets no message.
TEST_F(LegacyImportTest, NoOlderFileGivesNoData) {
  TConfig config(host, dir.path());
  // 6 is the result for a missing older file, unlike 0 for a complete import.
  EXPECT_EQ(config.ImportLegacySettings(), 6);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
