/*
 * Tests the file helpers. Stored text is split only at LF and CR LF, while edited text also takes
 * a lone CR and drops a leading byte-order mark. Whole-file reads must report read errors and
 * folders as failures rather than as empty content. Reads into a reused buffer must replace its
 * bytes. Atomic writes must replace a file whole and leave no temporary file. Each test works in
 * its own TempDir. The EIO cases rely on /proc/self/mem, so they assume Linux.
 */
#include "util/file_io.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace {

TEST(SplitLines, HandlesCrLfLfAndAMissingFinalLineEnd) {
  using Lines = std::vector<std::string>;
  // Only LF and CR LF end a line, and a final line end is optional. A trailing end adds no empty
  // line, so empty text gives no lines.
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\rb\n"), (Lines{"a\rb"}));  // a lone CR is data
  EXPECT_EQ(SplitLines(""), Lines{});
}

TEST(SplitEditedLines, TakesEveryLineEndEditorsWriteAndSkipsAByteOrderMark) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string text;
    Lines lines;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb", {"a", "b"}},
      {"CR alone", "a\rb\r", {"a", "b"}},
      {"CR CR LF", "a\r\r\nb\r\r\n", {"a", "", "b", ""}},
      {"byte-order mark", "\xEF\xBB\xBF[FTP]\r\nx=1", {"[FTP]", "x=1"}},
      {"a mark inside is data", "a\n\xEF\xBB\xBF", {"a", "\xEF\xBB\xBF"}},
      {"empty", "", {}},
  };
  // "CR CR LF" gives an empty line after each line: the lone CR and the CR LF count as two ends.
  // The byte-order mark is dropped only at the very start.
  for (const Case& c : cases) EXPECT_EQ(SplitEditedLines(c.text), c.lines) << c.name;
}

TEST(ReadFileBytes, AReadErrorIsAFailureNotAShortFile) {
  TempDir dir;
  // Opens as an empty regular file; every read of it fails with EIO.
  std::filesystem::create_symlink("/proc/self/mem", dir.file("unreadable"));
  // errno is cleared so the check after the call sees the value this read set, not a leftover.
  errno = 0;
  EXPECT_FALSE(ReadFileBytes(dir.file("unreadable")));
  EXPECT_EQ(errno, EIO);
  // Reading a folder must fail with EISDIR rather than return empty content.
  EXPECT_FALSE(ReadFileBytes(dir.path()));
  EXPECT_EQ(errno, EISDIR);
  // A large file must come back byte for byte.
  WriteAll(dir.file("big"), std::string(200000, 'x'));
  EXPECT_EQ(ReadFileBytes(dir.file("big")), std::string(200000, 'x'));
}

TEST(ReadTextLines, KeepsCp932BytesAndFailsOnAMissingFile) {
  TempDir dir;
  WriteAll(dir.file("a.txt"), "\x83\x8C\x81\x5B\x83\x58\r\nx");
  auto lines = ReadTextLines(dir.file("a.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"\x83\x8C\x81\x5B\x83\x58", "x"}));
  EXPECT_FALSE(ReadTextLines(dir.file("missing.txt")));
  EXPECT_FALSE(ReadFileBytes(dir.path())) << "a folder is not an empty file";

  // The buffer starts longer than the file, so leftover bytes would show if the read only
  // overwrote the front or appended.
  std::string bytes = "longer than the file";
  ASSERT_TRUE(ReadFileInto(dir.file("a.txt"), bytes));
  EXPECT_EQ(bytes, "\x83\x8C\x81\x5B\x83\x58\r\nx") << "the earlier bytes are replaced";
  EXPECT_FALSE(ReadFileInto(dir.file("missing.txt"), bytes));
}

TEST(ReadFileInto, LargeBytesHoldAFileOfMegabytesExactly) {
  // Large buffers come in whole 2 MiB blocks: the bytes read are the file's, no more.
  TempDir dir;
  // 3 MiB + 7 is not a multiple of the 2 MiB block, so a read that returned whole blocks would
  // show extra bytes. The cycling letters make a misplaced chunk differ.
  std::string big(3 * 1024 * 1024 + 7, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
  WriteAll(dir.file("big.txt"), big);
  WriteAll(dir.file("small.txt"), "x\r\n");

  LargeBytes bytes;
  ASSERT_TRUE(ReadFileInto(dir.file("big.txt"), bytes));
  EXPECT_TRUE(std::string_view(bytes) == big);
  // Reading the small file into the same LargeBytes after the big one checks that the size shrinks
  // to the new file.
  ASSERT_TRUE(ReadFileInto(dir.file("small.txt"), bytes));
  EXPECT_EQ(std::string_view(bytes), "x\r\n") << "the earlier bytes are replaced";
  EXPECT_FALSE(ReadFileInto(dir.file("missing.txt"), bytes));
}

TEST(ReadFileBytes, AnInputOutputErrorIsAFailureNotAnEmptyFile) {
  // Reading this process's memory from address 0 fails with EIO on Linux.
  TempDir dir;
  std::filesystem::create_symlink("/proc/self/mem", dir.file("broken.dat"));
  EXPECT_FALSE(ReadFileBytes(dir.file("broken.dat")));
  EXPECT_FALSE(ReadTextLines(dir.file("broken.dat")));
  // On a read error no backup is made at all, and the next line checks that no .bak file was
  // created.
  EXPECT_FALSE(KeepUnreadCopy(dir.file("broken.dat"))) << "no copy rather than an empty one";
  EXPECT_FALSE(std::filesystem::exists(dir.file("broken.dat.bak")));
}

TEST(WriteFileAtomic, ReplacesWholeAndLeavesNoTemporaryFile) {
  TempDir dir;
  std::string path = dir.file("settings.ini");
  // A new file gets the mode passed in, here 0600. The second write passes no mode, and the
  // replaced file must keep 0600.
  ASSERT_TRUE(WriteFileAtomic(path, "old", 0600));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  ASSERT_TRUE(WriteFileAtomic(path, JoinCrLf({"new", "lines"})));
  EXPECT_EQ(ReadAll(path), "new\r\nlines\r\n");
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "a replaced file keeps its mode";
  // Exactly one entry means no temporary file was left beside the target.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(WriteFileAtomic, FailureLeavesThePreviousFileIntact) {
  TempDir dir;
  std::string path = dir.file("keep.txt");
  WriteAll(path, "previous");
  // A missing parent folder makes the write fail.
  EXPECT_FALSE(WriteFileAtomic(dir.file("no-such-folder/x.txt"), "data"));
  // A folder in the way of the rename: the write fails and nothing else changes.
  std::filesystem::create_directory(dir.file("taken"));
  WriteAll(dir.file("taken/inner"), "x");
  EXPECT_FALSE(WriteFileAtomic(dir.file("taken"), "data"));
  EXPECT_EQ(ReadAll(path), "previous");
  // The two entries are keep.txt and the folder "taken"; a third would be a leftover temporary
  // file.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 2) << "the temporary file is removed after a failure";
}

}  // namespace
