#pragma once
// What the benchmarks share: running a program (the benchmark itself in a child role, or a
// baseline such as cat or sort) timed with its standard output in a file, and the peak resident
// memory of the running process.

#include <string>
#include <vector>

struct SpawnedRun {
  double seconds = 0;     // wall-clock time
  double cpuSeconds = 0;  // user and system time of the program (all its threads)
  bool ok = false;        // exited with 0
};

// Runs argv with its standard output sent to `stdoutPath`, timing it. On a machine busy with
// other work the wall-clock times of short runs say little; their CPU times still compare.
SpawnedRun Spawn(const std::vector<std::string>& args, const std::string& stdoutPath);

// The high-water mark of this process's resident memory (VmHWM), in KiB; a child prints it and
// the parent reads it, since the parent's figures for a spawned child would count the pages
// they shared until exec.
long PeakResidentKiB();
// Reads the figure a child printed with PrintPeakResident from its standard output file.
long ReadPeakResident(const std::string& stdoutPath);
void PrintPeakResident();
