#pragma once
// Runs the built ostravel-cli as a separate program and collects what it printed.

#include <string>
#include <vector>

struct CliRun {
  int status = -1;  // exit status, -1 when the program did not exit normally
  int signal = 0;   // the signal that ended it, 0 when it exited
  std::string out;
  std::string err;
};

// Runs `program` with `args` (no shell interpretation of the arguments); stdout and stderr go
// through files in `scratchDir`. Standard input is not a terminal.
CliRun RunCli(const std::string& program, const std::vector<std::string>& args,
              const std::string& scratchDir);

// Runs the program as RunCli does and, once its standard output holds `marker`, sends it each of
// `signals` in turn.
CliRun RunCliInterrupted(const std::string& program, const std::vector<std::string>& args,
                         const std::string& scratchDir, const std::string& marker,
                         const std::vector<int>& signals);
