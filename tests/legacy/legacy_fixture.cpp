/*
 * Sets up the LegacyTest fixture and the helpers that spell expected bytes. The constructor wires
 * config, session, run and legacy over the store's folders, points OutDir[0] at the store's output
 * folder, and turns off archive output and card type 1 so each test opts in. WriteRecords and
 * FileRecords are the two ends of a test: one writes the per-record input files into the working
 * folder, the other reads an output file back and checks every line's length.
 */
#include "legacy_fixture.h"

#include "util/cp932.h"
#include "util/file_io.h"


LegacyTest::LegacyTest()
    : config(host, store.programDir),
      session(store.Emulator(), host),
      run(host, config, session),
      legacy(run) {
  // Only the first output folder is set, so every Out(...) path the tests check is under
  // store.outDir.
  config.OutDir[0] = store.outDir;
  config.LegLzhOut = false;
  config.LegDenmaType = 0;
}

void LegacyTest::WriteRecords(const std::string& name, const std::vector<std::string>& records) {
  WriteAll(Temp(name + ".txt"), Joined(records));
}

std::string Sj(const std::string& utf8) { return Sjis(utf8); }

std::string Fw(int n) {
  std::string spaces;
  // Each full-width space is the two CP932 bytes shown, so Fw(n) is 2n bytes long; for example,
  // Fw(4) fills an 8-byte name field.
  for (int i = 0; i < n; ++i) spaces += "\x81\x40";
  return spaces;
}

std::string Rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

std::string Pad(const std::string& text, int len) {
  return text + std::string(static_cast<std::size_t>(len) - text.size(), ' ');
}

std::vector<std::string> FileRecords(const std::string& path, int length) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  EXPECT_TRUE(bytes) << path;
  // A missing file has already failed the expectation above, and it then gives no records rather
  // than a crash.
  std::vector<std::string> records = SplitLines(bytes.value_or(""));
  for (const std::string& record : records) {
    // The length a test passes counts the CR LF that SplitLines strips, hence the +2; for example,
    // a 1463-byte card line is compared as 1461 bytes.
    EXPECT_EQ(static_cast<int>(record.size()) + 2, length) << path;
  }
  return records;
}

