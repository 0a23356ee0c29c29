/*
 * Uses the lhasa command line as an independent check of an archive in three ways: its listing,
 * its own integrity test, and an extraction compared byte for byte. RunCommand merges stderr into
 * the captured text. ListedNames takes file rows only from between the listing's first two dashed
 * rules.
 */
#include "support/lha_reader.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  int status = ::pclose(pipe);
  // status stays -1 when the shell did not exit normally, for example when it was ended by a
  // signal.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

std::vector<std::string> ListedNames(const std::string& archive) {
  CommandResult listing = RunCommand("lha l '" + archive + "'");
  EXPECT_EQ(listing.status, 0) << listing.output;
  std::vector<std::string> names;
  std::istringstream lines(listing.output);
  std::string line;
  int rules = 0;
  while (std::getline(lines, line)) {
    // Lines beginning with four dashes are rules. Only lines after the first rule and before the
    // second are file rows.
    if (line.rfind("----", 0) == 0) {
      ++rules;
    } else if (rules == 1) {
      // The name is the text after the row's last space, the listing's final column.
      names.push_back(line.substr(line.find_last_of(' ') + 1));
    }
  }
  return names;
}

void ExpectLhaReadsBack(const std::string& archive, const std::vector<ArchivedFile>& files) {
  std::vector<std::string> names;
  for (const ArchivedFile& file : files) names.push_back(file.name);
  EXPECT_EQ(ListedNames(archive), names);
  CommandResult test = RunCommand("lha t '" + archive + "'");
  EXPECT_EQ(test.status, 0) << test.output;
  TempDir out;
  // The w= option makes lhasa extract into the temporary folder, so each file can be read back at
  // out.file(name).
  CommandResult extract = RunCommand("lha xw='" + out.path() + "' '" + archive + "'");
  EXPECT_EQ(extract.status, 0) << extract.output;
  for (const ArchivedFile& file : files) {
    std::string extracted = ReadAll(out.file(file.name));
    EXPECT_TRUE(extracted == file.bytes) << file.name << ": " << extracted.size()
                                         << " bytes extracted, " << file.bytes.size() << " packed";
  }
}

