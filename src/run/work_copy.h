#pragma once
// Copies of the per-record files a request left in the working folder into an output folder, as
// the real-time runs place them.

#include <string>

class RunContext;

// Copies every file of the working folder into output folder slot `slot`, replacing files of the
// same name. 0, or 9 after a log line naming the folder when a file could not be copied;
// `copied`, when given, receives the number of files copied.
int CopyWorkFiles(RunContext& context, int slot, int* copied = nullptr);

// Copies the file `path` into output folder slot `slot` under its own name, replacing one of the
// same name: 0, or 9 after the same log line.
int CopyWorkFile(RunContext& context, const std::string& path, int slot);
