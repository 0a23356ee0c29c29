#pragma once
// lhasa (`lha`) as the independent reader of the LZH archives the program writes.

#include <string>
#include <vector>

struct CommandResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

CommandResult RunCommand(const std::string& command);

// Names in the order `lha l` lists them (the last column between the two rules).
std::vector<std::string> ListedNames(const std::string& archive);

struct ArchivedFile {
  std::string name;
  std::string bytes;
};

// lhasa lists exactly these files in this order, finds every CRC right and extracts the same
// bytes.
void ExpectLhaReadsBack(const std::string& archive, const std::vector<ArchivedFile>& files);
