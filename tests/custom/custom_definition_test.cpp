// Definition files: writing and reading them back, the value splitting of hand-edited lines, the
// incomplete and broken files, a failed save; and the catalogue of data types.

#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/cp932.h"
#include "util/result_codes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// A field with all twelve saved values set, the reserved ones nonzero and one of them negative, so
// a round trip shows each value written and read back in its own place.
CustomField HorseName(const std::string& title) {
  CustomField field;
  field.OutputFlag = 1;
  field.RecordType = "SE";
  field.ItemNo = "13";
  field.ItemName = "馬名";
  field.Title = title;
  field.Start = 41;
  field.Length = 36;
  field.FieldType = "N";
  field.Trim = 1;
  field.CodeForm = -1;
  field.Reserved1 = 7;
  field.Reserved2 = -8;
  return field;
}

// Members are built in declaration order, so dir comes before path, which names a file in it, and
// host before custom, which is bound to it; each test gets a fresh directory.
class DefinitionFileTest : public ::testing::Test {
 protected:
  // The loader reads code page 932, so the UTF-8 source text is converted before writing.
  void WriteDefinition(const std::string& utf8) { WriteAll(path, Sjis(utf8)); }

  TempDir dir;
  RecordingHost host;
  TCustom custom{host};
  std::string path = dir.file("def.dat");
};

TEST_F(DefinitionFileTest, SavedValuesComeBackWithTitlesQuotedWhereNeeded) {
  custom.DataType = "SE";
  custom.ResetDefinition(3, 0);
  custom.Field(1) = HorseName("馬名, 全角");
  custom.Field(2) = HorseName("say \"hi\"");
  custom.Field(3) = HorseName("");
  custom.Field(3).OutputFlag = 0;
  ASSERT_EQ(custom.SaveDefinition(path), kResultOk);
  // The titles with a comma or with quotes are quoted, inner quotes doubled, while the empty title
  // is written bare; every line ends in CR LF.
  EXPECT_EQ(ReadAll(path), Sjis("[HEADER]\r\nDataType=SE\r\nDefFieldCount=3\r\nTitleOut=0\r\n"
                                "[FieldDef]\r\n"
                                "F1=1,SE,13,馬名,\"馬名, 全角\",41,36,N,1,-1,7,-8\r\n"
                                "F2=1,SE,13,馬名,\"say \"\"hi\"\"\",41,36,N,1,-1,7,-8\r\n"
                                "F3=0,SE,13,馬名,,41,36,N,1,-1,7,-8\r\n"));

  TCustom loaded(host);
  ASSERT_EQ(loaded.LoadDefinition(path), kResultOk);
  EXPECT_EQ(loaded.DataType, "SE");
  EXPECT_EQ(loaded.TitleOut, 0);
  EXPECT_EQ(loaded.FieldCount, 3);
  // Only fields 1 and 2 have output flag 1, so two of the three count as output.
  EXPECT_EQ(loaded.OutputCount, 2);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(loaded.Field(i), custom.Field(i)) << i;
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DefinitionFileTest, AnUnquotedBlankSplitsTheValueAndShiftsTheRest) {
  // "A 5" was meant as one title: "A" becomes the title, 5 the start, and so on.
  WriteDefinition(
      "[HEADER]\r\nDataType=SE\r\nDefFieldCount=1\r\n"
      "[FieldDef]\r\nF1=1,SE,13,馬名,A 5,41,36,9,0,-1,0,0\r\n");
  // The blank gives thirteen values; the twelve members take the first twelve, the last 0 is left
  // over, and the load still succeeds.
  ASSERT_EQ(custom.LoadDefinition(path), kResultOk);
  const CustomField& f = custom.Field(1);
  EXPECT_EQ(f.Title, "A");
  EXPECT_EQ(f.Start, 5);
  EXPECT_EQ(f.Length, 41);
  EXPECT_EQ(f.FieldType, "36");
  EXPECT_EQ(f.Trim, 9);
  EXPECT_EQ(f.CodeForm, 0);
  EXPECT_EQ(f.Reserved1, -1);
  EXPECT_EQ(f.Reserved2, 0);
  // A missing TitleOut means titles are output.
  EXPECT_EQ(custom.TitleOut, 1);
}

TEST_F(DefinitionFileTest, MissingOrIncompleteFilesAreRefusedWithWarnings) {
  EXPECT_EQ(custom.LoadDefinition(path), kResultNoData);
  // A header whose field count is 0 is incomplete, and so, next, is a field section with no
  // header.
  WriteDefinition("[HEADER]\r\nDataType=SE\r\nDefFieldCount=0\r\n");
  EXPECT_EQ(custom.LoadDefinition(path), kResultFailed);
  WriteDefinition("[FieldDef]\r\nF1=1,SE,13,馬名,馬名,41,36,N,1,-1,0,0\r\n");
  EXPECT_EQ(custom.LoadDefinition(path), kResultFailed);
  // The missing-file warning names no path; each incomplete one adds the file name after a CR LF.
  EXPECT_EQ(host.texts(HostMessage::Warn),
            (Texts{"指定された定義ファイルが存在しません",
                   "定義ファイルの内容が不完全です\r\nファイル名 = " + path,
                   "定義ファイルの内容が不完全です\r\nファイル名 = " + path}));
}

TEST_F(DefinitionFileTest, ABrokenLineStopsTheLoadAndNamesTheFileAndTheLine) {
  struct Case {
    const char* what;
    std::string file;  // UTF-8, converted to code page 932
    const char* line;  // named in the message; empty when the header is to blame
  };
  // F1 is valid and the count asks for three entries, so every case breaks at F2 with F1 already
  // read.
  const std::string header =
      "[HEADER]\r\nDataType=SE\r\nDefFieldCount=3\r\n[FieldDef]\r\n"
      "F1=1,SE,13,馬名,馬名,41,36,N,1,-1,0,0\r\n";
  // The limits checked are length 65535, output flag 255 and field count 999; with only F1
  // present, the absent F2 is named as an empty entry.
  const Case cases[] = {
      {"eleven values", header + "F2=1,SE,13,馬名,馬名,41,36,N,1,-1,0\r\n",
       "F2=1,SE,13,馬名,馬名,41,36,N,1,-1,0"},
      {"a start that is no number", header + "F2=1,SE,13,馬名,馬名,4x,36,N,1,-1,0,0\r\n",
       "F2=1,SE,13,馬名,馬名,4x,36,N,1,-1,0,0"},
      {"a length above 65535", header + "F2=1,SE,13,馬名,馬名,41,65536,N,1,-1,0,0\r\n",
       "F2=1,SE,13,馬名,馬名,41,65536,N,1,-1,0,0"},
      {"an output flag above 255", header + "F2=256,SE,13,馬名,馬名,41,36,N,1,-1,0,0\r\n",
       "F2=256,SE,13,馬名,馬名,41,36,N,1,-1,0,0"},
      {"a missing entry", header, "F2="},
      {"a field count above 999", "[HEADER]\r\nDataType=SE\r\nDefFieldCount=1000\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh host and definition per case keep each case's messages and fields its own; the file
    // at path is overwritten each time.
    RecordingHost caseHost;
    TCustom loaded(caseHost);
    WriteDefinition(c.file);
    EXPECT_EQ(loaded.LoadDefinition(path), kResultCustomFailed);
    std::string message = "定義ファイル読込例外エラー\r\nファイル名 = " + path;
    // An empty line text marks a header case, whose message stops at the file name.
    if (*c.line) message += "\r\n行 = " + std::string(c.line);
    EXPECT_EQ(caseHost.texts(HostMessage::Error), Texts{message});
    // What was read before the broken line stays.
    if (*c.line) {
      EXPECT_EQ(loaded.Field(1).ItemName, "馬名");
    }
  }
}

TEST_F(DefinitionFileTest, TextThatIsNotCodePage932IsABrokenLine) {
  WriteAll(path,
           "[HEADER]\r\nDataType=SE\r\nDefFieldCount=1\r\n[FieldDef]\r\n"
           "F1=1,SE,13,\x85\x40,x,41,36,N,1,-1,0,0\r\n");
  EXPECT_EQ(custom.LoadDefinition(path), kResultCustomFailed);
  // Only one error is required here; its text is not checked.
  ASSERT_EQ(host.texts(HostMessage::Error).size(), 1u);
}

TEST_F(DefinitionFileTest, AFailedSaveLeavesThePreviousFileWhole) {
  custom.DataType = "SE";
  custom.ResetDefinition(1, 1);
  custom.Field(1) = HorseName("馬名");
  ASSERT_EQ(custom.SaveDefinition(path), kResultOk);
  const std::string before = ReadAll(path);

  custom.Field(1).Title = "😀";  // no code page 932 form
  EXPECT_EQ(custom.SaveDefinition(path), kResultCustomFailed);
  EXPECT_EQ(host.texts(HostMessage::Error),
            Texts{"定義ファイル保存例外エラー\r\nファイル名 = " + path});
  EXPECT_EQ(ReadAll(path), before);
  // The old bytes are unchanged and def.dat is the only entry left in the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(DefinitionFileTest, ResetClearsEveryEntry) {
  custom.ResetDefinition(2, 1);
  custom.Field(2) = HorseName("x");
  // Field takes index 999 although the count is 2, so a reset must clear entries past the new
  // count as well.
  custom.Field(999) = HorseName("y");
  custom.ResetDefinition(1, 0);
  EXPECT_EQ(custom.FieldCount, 1);
  EXPECT_EQ(custom.TitleOut, 0);
  EXPECT_EQ(custom.Field(2), CustomField{});
  EXPECT_EQ(custom.Field(999), CustomField{});
}

TEST(CustomDataTypes, TheNineEntriesWithTheirRecordTypesAndNotes) {
  TCustomDataType types;
  ASSERT_EQ(types.Count(), 9);
  EXPECT_EQ(types.IndexOf("DENMA"), 5);
  EXPECT_EQ(types.IndexOf("KAKOSEISEKI"), 8);
  // Names match case-sensitively, and an unknown or empty name gives -1.
  EXPECT_EQ(types.IndexOf("denma"), -1);
  EXPECT_EQ(types.IndexOf(""), -1);
  EXPECT_EQ(types.DisplayName("HARAIMODOSHI"), "★払戻情報");
  EXPECT_EQ(types.DisplayName("XX"), "");
  EXPECT_EQ(types.TemplateFileName(6), "TEMPLATE_CHART.tpl");
  EXPECT_EQ(types.RecordTypeAt("HARAIMODOSHI", 1), "HR");
  // Position 2 holds no record type for HARAIMODOSHI and gives an empty string rather than a
  // failure.
  EXPECT_EQ(types.RecordTypeAt("HARAIMODOSHI", 2), "");
  EXPECT_FALSE(types.At(types.IndexOf("UM")).DateFilter);
  EXPECT_TRUE(types.At(types.IndexOf("SE")).RaceFilter);
  // The notes are the description, three CR LF, a heading, then a CR LF and a line of code, colon
  // and name for each record type.
  EXPECT_EQ(
      types.NotesText("DENMA"),
      "指定されたレースの出走馬データに、レース・競走馬・騎手・調教師の情報を加えて出力します。"
      "\r\n\r\n\r\n--- 含まれるレコード種別 ---\r\n"
      "\r\nRA : レース詳細\r\nSE : 馬毎レース情報\r\nUM : 競走馬マスタ\r\nKS : 騎手マスタ"
      "\r\nCH : 調教師マスタ");
}

}  // namespace
