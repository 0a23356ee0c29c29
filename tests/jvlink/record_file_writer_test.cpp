/*
 * Checks RecordFileWriter: lines added to a file are committed when the writer switches to another
 * file or finishes, abandon or destruction takes back lines not yet committed even if they reached
 * the disk, and an existing file is mended before lines are added to it, its line ends made CR LF
 * and a cut-short last line moved to a .broken side file with a notice.
 */
#include "jvlink/record_file_writer.h"

#include "support/temp_dir.h"
#include "util/jvdata_layout.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A buffer of 16 bytes makes every few lines reach the disk before they are committed.
constexpr std::size_t kSmallBuffer = 16;

TEST(RecordFileWriter, AbandonTakesBackLinesAlreadyOnDisk) {
  TempDir dir;
  std::string existing = dir.file("existing.txt");
  std::string created = dir.file("created.txt");
  // The existing file starts with one line of its own, which must outlive every abandon.
  WriteAll(existing, "kept\r\n");
  {
    RecordFileWriter writer(kSmallBuffer);
    ASSERT_TRUE(writer.switchTo(existing));
    ASSERT_TRUE(writer.add("committed line"));
    ASSERT_TRUE(writer.switchTo(created));  // commits existing.txt
    ASSERT_TRUE(writer.add("first line of a new file"));
    ASSERT_TRUE(writer.add("second line"));
    EXPECT_NE(ReadAll(created), "") << "the small buffer has written through";
    ASSERT_TRUE(writer.switchTo(existing));  // commits created.txt
    ASSERT_TRUE(writer.add("uncommitted line that is long enough to reach the disk"));
    // The uncommitted line is already on disk before abandon.
    EXPECT_NE(ReadAll(existing), "kept\r\ncommitted line\r\n");
    // existing.txt goes back to its committed content; created.txt, committed when the writer left
    // it, stays as it was.
    writer.abandon();
  }
  EXPECT_EQ(ReadAll(existing), "kept\r\ncommitted line\r\n");
  EXPECT_EQ(ReadAll(created), "first line of a new file\r\nsecond line\r\n");

  // A file created and never committed disappears; an existing one is left as it was.
  std::string never = dir.file("never.txt");
  {
    RecordFileWriter writer(kSmallBuffer);
    ASSERT_TRUE(writer.switchTo(never));
    ASSERT_TRUE(writer.add("a line long enough to be written through"));
    EXPECT_TRUE(std::filesystem::exists(never));
  }  // the destructor abandons
  EXPECT_FALSE(std::filesystem::exists(never));
}

TEST(RecordFileWriter, MendsAnExistingFileBeforeAddingToIt) {
  // A record of its type's whole length without its CR LF, and one cut short.
  const std::string whole(static_cast<std::size_t>(JvRecordLength("SE")) - 2, 'S');
  // Starts with "SE" so that its type gives the length it is checked against.
  const std::string wholeSe = "SE" + whole.substr(2);
  const std::string cut = "RA7 cut short";
  // A last line without its line end is moved aside unless it is exactly a whole record of its
  // type; a lone CR only gets its LF; LF line ends become CR LF.
  struct Case {
    const char* name;
    std::string before;
    std::string after;
    std::string broken;  // the side file, "" for none
  } cases[] = {
      {"empty", "", "b\r\n", ""},
      {"CR LF lines", "a\r\n", "a\r\nb\r\n", ""},
      {"only the LF missing", "a\r", "a\r\nb\r\n", ""},
      {"a whole record without its line end", wholeSe, wholeSe + "\r\nb\r\n", ""},
      {"a record cut short", "a\r\n" + cut, "a\r\nb\r\n", cut + "\r\n"},
      {"a line too short for any record", "x", "b\r\n", "x\r\n"},
      {"LF line ends", "a\nc\n", "a\r\nc\r\nb\r\n", ""},
      {"LF and CR LF mixed, then a cut record", "a\r\nc\n" + cut, "a\r\nc\r\nb\r\n",
       cut + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string path = dir.file("RACE_RA.txt");
    WriteAll(path, c.before);
    RecordFileWriter writer;
    ASSERT_TRUE(writer.switchTo(path));
    // Adding "b" makes b CR LF the last line in every case.
    ASSERT_TRUE(writer.add("b"));
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(ReadAll(path), c.after);
    EXPECT_EQ(ReadAll(path + ".broken"), c.broken);
    // A notice naming both paths comes only when a line was moved.
    std::vector<std::string> notices = writer.takeNotices();
    if (c.broken.empty()) {
      EXPECT_TRUE(notices.empty());
    } else {
      EXPECT_EQ(notices, std::vector<std::string>{"途中で切れた最終行を移しました : " + path +
                                                  " → " + path + ".broken"});
    }
  }
}

TEST(RecordFileWriter, ABrokenLineIsAddedToTheSideFileOfEarlierOnes) {
  TempDir dir;
  std::string path = dir.file("RACE_SE.txt");
  WriteAll(path + ".broken", "SE first\r\n");
  WriteAll(path, "SE second");
  RecordFileWriter writer;
  ASSERT_TRUE(writer.switchTo(path));
  // finish with no line added still mends: the cut line goes after the side file's earlier one,
  // leaving the file empty.
  ASSERT_TRUE(writer.finish());
  EXPECT_EQ(ReadAll(path), "");
  EXPECT_EQ(ReadAll(path + ".broken"), "SE first\r\nSE second\r\n");
}

}  // namespace
