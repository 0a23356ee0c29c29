// The custom output's files and clipboard text: the CSV bytes, the tab-separated copy, and the
// Excel workbook read back from its parts with unzip.

#include "custom/custom_csv.h"
#include "custom/custom_xlsx.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "support/xlsx_reader.h"
#include "util/cp932.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// With ',' the tab in "d\te" needs no quotes, and with '\t' the comma in "b,c" needs none. A cell
// holding the separator, a quote, CR or LF is wrapped in quotes with its inner quotes doubled, so
// say "x" becomes "say ""x""".
TEST(DelimitedText, QuotesCellsThatHoldTheSeparatorAQuoteOrALineBreak) {
  const Rows rows = {{"a", "", "b,c", "d\te"}, {"say \"x\"", "two\r\nlines", "\n"}, {}};
  // The line end follows every row, including the last and the empty third row, so both expected
  // texts end in two line ends.
  struct Case {
    char separator;
    const char* lineEnd;
    const char* expected;
  } cases[] = {
      {',', "\r\n", "a,,\"b,c\",d\te\r\n\"say \"\"x\"\"\",\"two\r\nlines\",\"\n\"\r\n\r\n"},
      {'\t', "\n", "a\t\tb,c\t\"d\te\"\n\"say \"\"x\"\"\"\t\"two\r\nlines\"\t\"\n\"\n\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DelimitedText(rows, c.separator, c.lineEnd), c.expected) << c.separator;
  }
}

TEST(CustomCsv, WritesCodePage932WithCrLfAndReportsAFileItCannotWrite) {
  TempDir dir;
  CustomTable table;
  table.HasTitleRow = true;
  // The cells go in as code page 932 bytes. The expected file shows them written unchanged, joined
  // by commas and ended by CR LF, and the empty last cell leaves a trailing comma.
  table.Rows = {{Sjis("馬名"), Sjis("距離")}, {Sjis("髙①"), ""}};
  RecordingHost host;
  ASSERT_TRUE(ExportCustomCsv(host, dir.file("out.csv"), table));
  // 馬名,距離 and 髙① in code page 932, written out by hand.
  EXPECT_EQ(ReadAll(dir.file("out.csv")),
            "\x94\x6e\x96\xbc,\x8b\x97\x97\xa3\r\n\xfb\xfc\x87\x40,\r\n");

  // This folder does not exist, so the file cannot be opened; the export returns false and reports
  // exactly one error.
  EXPECT_FALSE(ExportCustomCsv(host, dir.file("missing/out.csv"), table));
  ASSERT_EQ(host.texts(HostMessage::Error).size(), 1u);
  // rfind from position 0 checks only that the message starts with the heading and file name;
  // whatever follows is not pinned.
  EXPECT_EQ(host.texts(HostMessage::Error)[0].rfind(
                "CSV ファイルを書き込めませんでした\r\nファイル名 = " + dir.file("missing/out.csv"),
                0),
            0u);
}

TEST(CustomXlsx, HoldsTheCellsAsUnicodeTextWithTheTitleRowBoldAndFrozen) {
  TempDir dir;
  const std::string path = dir.file("out.xlsx");
  CustomTable table;
  table.HasTitleRow = true;
  // "0480" and "-012" must stay text with their zeros and sign, and the blanks and XML characters
  // of " a&b<c> " must come back unchanged.
  table.Rows = {{Sjis("馬名"), Sjis("体重"), Sjis("備考")},
                {Sjis("髙①"), "0480", " a&b<c> "},
                {"", "-012", Sjis("１．５")}};
  ASSERT_EQ(WriteCustomXlsx(path, table), "");

  // The empty A3 has no entry in the expected map, so the size check below shows that an empty
  // cell is not written at all.
  std::map<std::string, XlsxCell> cells = XlsxCells(path);
  const std::map<std::string, XlsxCell> expected = {
      {"A1", {"馬名", 1}},   {"B1", {"体重", 1}},   {"C1", {"備考", 1}},
      {"A2", {"髙①", 0}},   {"B2", {"0480", 0}},   {"C2", {" a&b<c> ", 0}},
      {"B3", {"-012", 0}},   {"C3", {"１．５", 0}},
  };
  ASSERT_EQ(cells.size(), expected.size());
  for (const auto& [reference, cell] : expected) {
    EXPECT_EQ(cells[reference].text, cell.text) << reference;
    EXPECT_EQ(cells[reference].style, cell.style) << reference;
  }
  const std::string sheet = XlsxPart(path, "xl/worksheets/sheet1.xml");
  // Row 1 is frozen: the pane splits below it, and scrolling starts at A2.
  EXPECT_NE(sheet.find("<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" "
                       "state=\"frozen\"/>"),
            std::string::npos);
  const std::string styles = XlsxPart(path, "xl/styles.xml");
  EXPECT_NE(styles.find("<font><b/>"), std::string::npos) << "font 1 is bold";
  EXPECT_NE(styles.find("<xf numFmtId=\"0\" fontId=\"1\""), std::string::npos)
      << "style 1 uses it";

  // With HasTitleRow false the same rows give A1 style 0 and no pane element.
  table.HasTitleRow = false;
  ASSERT_EQ(WriteCustomXlsx(path, table), "");
  EXPECT_EQ(XlsxCells(path)["A1"].style, 0) << "without titles the first row is data";
  EXPECT_EQ(XlsxPart(path, "xl/worksheets/sheet1.xml").find("<pane"), std::string::npos);
}

TEST(CustomXlsx, AFailedWriteLeavesThePreviousFileAndNoTemporaryOne) {
  TempDir dir;
  const std::string path = dir.file("out.xlsx");
  CustomTable table;
  table.Rows = {{"old"}};
  ASSERT_EQ(WriteCustomXlsx(path, table), "");
  const std::string before = ReadAll(path);
  // A cell beyond what a sheet holds fails the workbook.
  table.Rows = {{std::string(40000, 'x')}};
  RecordingHost host;
  EXPECT_FALSE(ExportCustomXlsx(host, path, table));
  // The failed export leaves the earlier file unchanged, byte for byte.
  EXPECT_EQ(ReadAll(path), before);
  ASSERT_EQ(host.texts(HostMessage::Error).size(), 1u);
  EXPECT_EQ(host.texts(HostMessage::Error)[0].rfind(
                "Excel ファイルを書き込めませんでした\r\nファイル名 = " + path, 0),
            0u);
  // Counting the folder's entries shows that only out.xlsx is there, so no temporary file is left
  // beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++files;
  }
  EXPECT_EQ(files, 1);
  table.Rows = {{"new"}};
  // WriteCustomXlsx returns empty text on success and an error text otherwise.
  EXPECT_NE(WriteCustomXlsx(dir.file("missing/out.xlsx"), table), "") << "no such folder";
}

}  // namespace
