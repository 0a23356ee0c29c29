/*
 * Packs fixture files with PackLzhArchive into a temporary folder and checks the resulting
 * archives with the lha command and the lha_reader helpers. The fixture's SetUp skips every test
 * when LzhPackerAvailable reports false. Its Pack helper writes each file into the fixture's
 * TempDir, then packs all of them under one archive name in that same folder. The tests cover the
 * compression method chosen for each kind of content, the stored modification time, updating an
 * existing archive, and keeping an entry that uses a foreign header level. The last test checks
 * that a failed pack leaves the folder exactly as it was, using Snapshot taken before and after.
 */
#include "legacy/lzh_packer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>

#include "legacy/lzh_crc16.h"
#include "support/lha_reader.h"
#include "support/temp_dir.h"
#include "util/cp932.h"

namespace {

// Deterministic bytes for the fixtures.
class Random {
 public:
  // Any seed works, zero included, because the constant increment keeps the state moving.
  explicit Random(std::uint32_t seed) : state_(seed) {}
  std::uint32_t Next() {
    // One 64-bit linear congruential step; unsigned overflow wraps modulo 2^64, and the step
    // relies on that.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Returns the upper 31 bits of the state (bits 33 to 63), so results stay below 2^31.
    return static_cast<std::uint32_t>(state_ >> 33);
  }

 private:
  std::uint64_t state_;
};

// Each byte is first + Next() % alphabet, so RandomBytes(n, s, 10, '0') yields ASCII digits and
// the default of 256 covers every byte value. Equal seeds and sizes give equal strings, which the
// window case relies on.
std::string RandomBytes(std::size_t size, std::uint32_t seed, unsigned alphabet = 256,
                        char first = 0) {
  Random random(seed);
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i)
    bytes.push_back(static_cast<char>(first + random.Next() % alphabet));
  return bytes;
}

// Fixed-width lines of digits, CP932 names and blanks, as the legacy files hold.
std::string Records(std::size_t size, std::uint32_t seed) {
  const std::string names[] = {Sjis("サクラハヤテ"), Sjis("キタノダイヤ"), Sjis("メイショウ")};
  Random random(seed);
  std::string text;
  while (text.size() < size) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%08u%04u", random.Next() % 100000000,
                  random.Next() % 10000);
    std::string name = names[random.Next() % 3];
    // Each line is 12 digits, the name padded with blanks to 36 bytes, a number of one to three
    // digits, 40 blanks and CRLF. The loop stops only once size is reached, so the text can run
    // past it by up to one line.
    text += digits + name + std::string(36 - name.size(), ' ') +
            std::to_string(random.Next() % 999) + std::string(40, ' ') + "\r\n";
  }
  return text;
}

// Every file and folder below `folder` with its contents.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = std::filesystem::relative(entry.path(), folder).string();
    // Folders get a marker in place of contents, so a folder created or removed by a failed pack
    // still changes the map.
    files[name] = entry.is_directory() ? "<folder>" : ReadAll(entry.path().string());
  }
  return files;
}

class PackLzhArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp marks the test as skipped and keeps its body from running.
    if (!LzhPackerAvailable()) GTEST_SKIP() << "built without the LZH packer";
  }

  // Writes the files into the folder and packs them into `archive` there.
  void Pack(const std::string& archive, const std::vector<ArchivedFile>& files) {
    std::vector<std::string> names;
    for (const ArchivedFile& file : files) {
      WriteAll(dir_.file(file.name), file.bytes);
      names.push_back(file.name);
    }
    // The names are relative to dir_.path(), the same folder that holds the archive.
    LzhPackResult result = PackLzhArchive(dir_.file(archive), dir_.path(), names);
    ASSERT_TRUE(result.ok) << result.reason;
    // Success must come with an empty reason, just as a failure must come with a non-empty one.
    EXPECT_TRUE(result.reason.empty());
  }

  TempDir dir_;
};

TEST_F(PackLzhArchiveTest, LhaReadsBackEveryKindOfFile) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* method;
  };
  // The last case repeats the same 8191 bytes twice, so the second half can only be matched from
  // 8191 bytes back, at the edge of the 8 KiB -lh5- window.
  const Case cases[] = {
      {"an empty file", "", "-lh0-"},
      {"one byte", "x", "-lh0-"},
      {"records over 64 KiB, then text of another make (several blocks)",
       Records(150000, 1) + RandomBytes(90000, 2, 10, '0'), "-lh5-"},
      {"incompressible bytes", RandomBytes(20000, 3), "-lh0-"},
      {"nothing but spaces", std::string(100000, ' '), "-lh5-"},
      {"copies from the far end of the window", RandomBytes(8191, 4) + RandomBytes(8191, 4),
       "-lh5-"},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string archive = "case" + std::to_string(++number) + ".lzh";
    // Every case packs the same member name into a new archive, so each archive holds one entry.
    Pack(archive, {{"JracSei1.dat", c.bytes}});
    ExpectLhaReadsBack(dir_.file(archive), {{"JracSei1.dat", c.bytes}});
    // Bytes 2 to 6 are the method field of the first entry's header, the same offset
    // Level2StoredEntry writes. Empty, one-byte and incompressible contents are expected to be
    // stored as -lh0-.
    EXPECT_EQ(ReadAll(dir_.file(archive)).substr(2, 5), c.method);
  }
}

TEST_F(PackLzhArchiveTest, StoresTheModificationTime) {
  WriteAll(dir_.file("JracKisi.dat"), Records(3000, 5));
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 9;
  local.tm_hour = 10;
  local.tm_min = 20;
  local.tm_sec = 30;  // even: MS-DOS time stamps count two-second steps
  local.tm_isdst = -1;
  // mktime reads the fields as local time; tm_isdst of -1 lets it decide daylight saving itself.
  std::time_t stamp = std::mktime(&local);
  struct utimbuf times {
    stamp, stamp
  };
  // Access and modification time both get the stamp before packing, so the packer has to take it
  // from the file.
  ASSERT_EQ(::utime(dir_.file("JracKisi.dat").c_str(), &times), 0);
  ASSERT_TRUE(PackLzhArchive(dir_.file("kk240309.lzh"), dir_.path(), {"JracKisi.dat"}).ok);

  TempDir out;
  // Extracting with w= into another folder means the restored time comes from the archive, not
  // from the source file.
  ASSERT_EQ(RunCommand("lha xw='" + out.path() + "' '" + dir_.file("kk240309.lzh") + "'").status,
            0);
  struct stat status {};
  ASSERT_EQ(::stat(out.file("JracKisi.dat").c_str(), &status), 0);
  // Exact equality can hold only because the seconds are even and the stamp goes through the
  // local-time conversion in both directions.
  EXPECT_EQ(status.st_mtime, stamp);
}

TEST_F(PackLzhArchiveTest, UpdateReplacesInPlaceKeepsTheOthersAndAppendsNewNames) {
  const std::string sei1 = Records(30000, 6), seih = Records(5000, 7), hyo1 = Records(8000, 8);
  Pack("so240309.lzh", {{"JracSei1.dat", sei1}, {"JracSeih.dat", seih}, {"JracHyo1.dat", hyo1}});
  ExpectLhaReadsBack(dir_.file("so240309.lzh"),
                     {{"JracSei1.dat", sei1}, {"JracSeih.dat", seih}, {"JracHyo1.dat", hyo1}});

  const std::string newSeih = Records(6000, 9), ods1 = Records(4000, 10);
  // The second pack names the new file before the replaced one. The expected order shows the
  // replaced entry keeping its second place and the new name going after all existing entries,
  // whatever order the names are passed in.
  Pack("so240309.lzh", {{"JracOds1.dat", ods1}, {"JracSeih.dat", newSeih}});
  ExpectLhaReadsBack(dir_.file("so240309.lzh"), {{"JracSei1.dat", sei1},
                                                 {"JracSeih.dat", newSeih},
                                                 {"JracHyo1.dat", hyo1},
                                                 {"JracOds1.dat", ods1}});
}

// A stored entry under a level-2 header, as other archivers write them: a 26-byte base header
// whose last field is the size of the file name header that follows.
std::string Level2StoredEntry(const std::string& name, const std::string& bytes) {
  // Two little-endian bytes; v must be below 65536, as every value here is.
  auto le16 = [](std::size_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  };
  auto le32 = [&](std::size_t v) { return le16(v & 0xFFFF) + le16(v >> 16); };
  // Extended header of type 1 carrying the name, followed by a zero next-header size that ends the
  // chain.
  std::string nameHeader = "\x01" + name + le16(0);
  // The fields are: total header size (26 plus the name header), method, packed and original size
  // (equal when stored), a time value, attribute byte 0x20, level 2, CRC-16 of the contents, an OS
  // byte and the size of the first extended header. Their widths 2+5+4+4+4+1+1+2+1+2 make the 26
  // bytes.
  std::string header = le16(26 + nameHeader.size()) + "-lh0-" + le32(bytes.size()) +
                       le32(bytes.size()) + le32(1700000000) + "\x20\x02" + le16(LzhCrc16(bytes)) +
                       "U" + le16(nameHeader.size());
  return header + nameHeader + bytes;
}

TEST_F(PackLzhArchiveTest, KeepsEntriesWrittenWithOtherHeaderLevels) {
  const std::string other = Records(2000, 11), added = Records(2000, 12);
  // The trailing zero byte is a header of size zero, which ends the archive.
  WriteAll(dir_.file("mixed.lzh"), Level2StoredEntry("other.txt", other) + std::string(1, '\0'));
  // lha t tests the hand-built entry first, so a later failure points at the packer rather than at
  // the fixture.
  ASSERT_EQ(RunCommand("lha t '" + dir_.file("mixed.lzh") + "'").status, 0)
      << "the fixture is sound";
  // Packing into the existing archive must carry the foreign entry over unchanged and append the
  // new one after it.
  Pack("mixed.lzh", {{"JracDelu.dat", added}});
  ExpectLhaReadsBack(dir_.file("mixed.lzh"), {{"other.txt", other}, {"JracDelu.dat", added}});
}

TEST_F(PackLzhArchiveTest, FailureLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> prepare;
    std::vector<std::string> names;
    const char* archive;
  };
  // Builds a prepare step that reads out.lzh, lets change alter the bytes and writes them back in
  // place.
  auto rewriteArchive = [](std::function<void(std::string&)> change) {
    return [change](const TempDir& dir) {
      std::string bytes = ReadAll(dir.file("out.lzh"));
      change(bytes);
      WriteAll(dir.file("out.lzh"), bytes);
    };
  };
  auto nothing = [](const TempDir&) {};
  const Case cases[] = {
      {"a source file is missing", nothing, {"a.dat", "missing.dat"}, "out.lzh"},
      {"a source name is a folder",
       [](const TempDir& dir) { std::filesystem::create_directory(dir.file("dir.dat")); },
       {"dir.dat"},
       "out.lzh"},
      {"a name has a folder part",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir.file("sub"));
         WriteAll(dir.file("sub/b.dat"), "b");
       },
       {"sub/b.dat"},
       "out.lzh"},
      {"the archive is a text file",
       rewriteArchive([](std::string& b) { b = "plain text\r\n"; }),
       {"a.dat"},
       "out.lzh"},
      {"the archive is cut short",
       rewriteArchive([](std::string& b) { b.resize(b.size() - 10); }),
       {"a.dat"},
       "out.lzh"},
      {"a header check sum fails",
       rewriteArchive([](std::string& b) { b[1] = static_cast<char>(b[1] ^ 0x55); }),
       {"a.dat"},
       "out.lzh"},
      {"the archive's folder is missing", nothing, {"a.dat"}, "missing/out.lzh"},
      {"the archive name is taken by a folder",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir.file("taken.lzh"));
         WriteAll(dir.file("taken.lzh/inner"), "x");
       },
       {"a.dat"},
       "taken.lzh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, so one case's damage cannot reach the next.
    TempDir dir;
    WriteAll(dir.file("a.dat"), Records(20000, 13));
    // A valid out.lzh exists before prepare runs, so the corrupting cases have an archive to
    // damage and the others have one that must survive untouched.
    ASSERT_TRUE(PackLzhArchive(dir.file("out.lzh"), dir.path(), {"a.dat"}).ok);
    c.prepare(dir);
    // Taken after prepare, so the expected state already includes the damage or the extra folders.
    auto before = Snapshot(dir.path());

    // c.archive is relative to the case folder; in the first case the existing a.dat is named
    // beside missing.dat, and it must not be packed either.
    LzhPackResult result = PackLzhArchive(dir.file(c.archive), dir.path(), c.names);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
    // Comparing the whole tree catches both a changed archive and leftover temporary files.
    EXPECT_TRUE(Snapshot(dir.path()) == before) << "no file changed, none left behind";
  }
}

}  // namespace
