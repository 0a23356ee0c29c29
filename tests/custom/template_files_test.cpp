// The supplied record definitions and templates: every entry where the JV-Data layout puts its
// field, the files as the generator in tools/ writes them, their installation into the program's
// Template folder, and new definitions made from them.

#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "custom/field_type.h"
#include "custom/template_files.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/jvdata_layout.h"
#include "util/result_codes.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// Lists every entry of the supplied folder by file name, sorted so that it can be compared with a
// sorted expected list.
Texts SuppliedFiles() {
  Texts names;
  for (const auto& entry : fs::directory_iterator(kSuppliedTemplateDir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The folder must hold exactly the six REC_ definitions and one template for each data type
// TCustomDataType lists, and nothing else.
TEST(SuppliedDefinitions, SixRecordDefinitionsAndNineTemplates) {
  TCustomDataType types;
  Texts expected;
  for (const char* type : {"RA", "SE", "HR", "UM", "KS", "CH"}) {
    expected.push_back(std::string("REC_") + type + ".dat");
  }
  for (int i = 0; i < types.Count(); ++i) expected.push_back(types.TemplateFileName(i));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SuppliedFiles(), expected);
}

TEST(SuppliedDefinitions, EveryEntryIsAFieldOfTheLayoutWithAKnownType) {
  TCustomDataType types;
  for (const std::string& name : SuppliedFiles()) {
    SCOPED_TRACE(name);
    RecordingHost host;
    TCustom definition(host);
    // Each file must load with no host message and with TitleOut 1.
    ASSERT_EQ(definition.LoadDefinition(std::string(kSuppliedTemplateDir) + "/" + name), kResultOk);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(definition.TitleOut, 1);
    // A REC_ name carries its record type in characters 4 and 5, so "REC_RA.dat" gives "RA". Such
    // a definition has one entry per layout field, in layout order, while a template must output
    // every entry.
    const bool recordDefinition = name.rfind("REC_", 0) == 0;
    if (recordDefinition) {
      EXPECT_EQ(definition.DataType, name.substr(4, 2));
      EXPECT_EQ(definition.FieldCount, FindJvRecordLayout(definition.DataType)->fields.size());
    } else {
      EXPECT_EQ(types.TemplateFileName(types.IndexOf(definition.DataType)), name);
      EXPECT_EQ(definition.OutputCount, definition.FieldCount);
    }
    for (int i = 1; i <= definition.FieldCount; ++i) {
      const CustomField& entry = definition.Field(i);
      SCOPED_TRACE(entry.RecordType + " " + entry.ItemNo + " " + entry.ItemName);
      if (!recordDefinition) {
        // A template's entries may come only from the record types its data type allows.
        const auto& allowed = types.At(types.IndexOf(definition.DataType)).RecordTypes;
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), entry.RecordType), allowed.end());
      }
      const JvRecordLayout* layout = FindJvRecordLayout(entry.RecordType);
      ASSERT_NE(layout, nullptr);
      // ItemNo is held as text and parsed to look up the layout field, whose name, start and
      // length the entry must match.
      const JvField* field = layout->field(std::stoi(entry.ItemNo));
      ASSERT_NE(field, nullptr);
      if (recordDefinition) {
        EXPECT_EQ(field->no, i);
      }
      EXPECT_EQ(entry.ItemName, field->name);
      EXPECT_EQ(entry.Start, field->pos);
      EXPECT_EQ(entry.Length, field->len);
      // Field type names must be known, Trim must lie in -1 to 1 and CodeForm in -1 to 3.
      EXPECT_TRUE(FieldTypeFromName(entry.FieldType));
      EXPECT_TRUE(entry.Trim >= -1 && entry.Trim <= 1);
      EXPECT_TRUE(entry.CodeForm >= -1 && entry.CodeForm <= 3);
    }
  }
}

// Runs the generator through the shell on the two tables in tools/custom_templates, writing into a
// temporary folder, with its output kept in a log shown on failure. Every supplied file must equal
// the generated one byte for byte, so a change to the tables or the generator needs the files
// written again.
TEST(SuppliedDefinitions, AreWhatTheGeneratorWritesFromTheLayoutTables) {
  TempDir out;
  std::string tools = std::string(OSTRAVEL_SOURCE_DIR) + "/tools/custom_templates/";
  std::string command = std::string(CUSTOM_TEMPLATES_BINARY) + " " + tools + "field_types.tsv " +
                        tools + "templates.tsv " + out.path() + " > " + out.file("log") + " 2>&1";
  // std::system returns a wait status, which WIFEXITED and WEXITSTATUS turn into the exit code; a
  // crash or a nonzero code fails the test.
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(out.file("log"));
  for (const std::string& name : SuppliedFiles()) {
    EXPECT_EQ(ReadAll(out.file(name)), ReadAll(std::string(kSuppliedTemplateDir) + "/" + name))
        << name << " differs from what tools/custom_templates writes now";
  }
}

// The edited REC_RA.dat is kept, so one file fewer than supplied is copied, and the returned count
// shows it; a second install copies nothing.
TEST(InstallCustomTemplates, CopiesTheMissingFilesAndKeepsTheOthers) {
  TempDir dir;
  std::string templates = dir.file("Template");
  fs::create_directories(templates);
  WriteAll(templates + "/REC_RA.dat", "edited");
  EXPECT_EQ(InstallCustomTemplates(templates, kSuppliedTemplateDir),
            static_cast<int>(SuppliedFiles().size()) - 1);
  EXPECT_EQ(ReadAll(templates + "/REC_RA.dat"), "edited");
  EXPECT_EQ(ReadAll(templates + "/TEMPLATE_DENMA.tpl"),
            ReadAll(std::string(kSuppliedTemplateDir) + "/TEMPLATE_DENMA.tpl"));
  EXPECT_EQ(InstallCustomTemplates(templates, kSuppliedTemplateDir), 0);
}

TEST(NewCustomDefinition, CopiesTheTemplateAndAsksBeforeReplacing) {
  TempDir dir;
  RecordingHost host;
  TCustomDataType types;
  TCustom definition(host);
  std::string mine = dir.file("mine.dat");
  // Data type "CHART" makes mine.dat a copy of TEMPLATE_CHART.tpl, entry for entry.
  ASSERT_EQ(NewCustomDefinition(host, types, definition, kSuppliedTemplateDir, dir.path(), "mine",
                                "CHART"),
            kResultOk);
  TCustom copy(host);
  ASSERT_EQ(copy.LoadDefinition(mine), kResultOk);
  TCustom original(host);
  ASSERT_EQ(original.LoadDefinition(std::string(kSuppliedTemplateDir) + "/TEMPLATE_CHART.tpl"),
            kResultOk);
  EXPECT_EQ(copy.DataType, "CHART");
  ASSERT_EQ(copy.FieldCount, original.FieldCount);
  for (int i = 1; i <= copy.FieldCount; ++i) EXPECT_EQ(copy.Field(i), original.Field(i));

  const std::string before = ReadAll(mine);
  // An existing name makes the host ask before replacing. With the recording host's answer the
  // call is cancelled and the file stays as it was.
  EXPECT_EQ(
      NewCustomDefinition(host, types, definition, kSuppliedTemplateDir, dir.path(), "mine", "RA"),
      kResultCancelled);
  EXPECT_EQ(host.texts(HostMessage::Ask),
            Texts{"出力定義ファイル「mine」は既に存在します。\r\n上書きしてもよろしいですか？"});
  EXPECT_EQ(ReadAll(mine), before);

  // An unknown data type and a name holding a folder separator both fail, each with one warning.
  EXPECT_EQ(
      NewCustomDefinition(host, types, definition, kSuppliedTemplateDir, dir.path(), "x", "XX"),
      kResultFailed);
  EXPECT_EQ(
      NewCustomDefinition(host, types, definition, kSuppliedTemplateDir, dir.path(), "a/b", "RA"),
      kResultFailed);
  EXPECT_EQ(host.texts(HostMessage::Warn).size(), 2u);
}

}  // namespace
