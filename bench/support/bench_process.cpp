/*
 * Runs a program as a child through posix_spawnp with its standard output redirected to a file,
 * measuring wall-clock time around the spawn and wait, and the child's CPU time through wait4. The
 * peak-memory helpers read the VmHWM line, either from this process's /proc status or from the
 * output file of a child that printed it.
 */
#include "bench_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

extern char** environ;

SpawnedRun Spawn(const std::vector<std::string>& args, const std::string& stdoutPath) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // O_TRUNC keeps an earlier run's output from lingering in the same file.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  SpawnedRun run;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // If the spawn fails, ok stays false and cpuSeconds stays 0, but seconds is still filled in.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    // A child killed by a signal counts as not ok.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // For "VmHWM:   123456 kB", stol skips the leading spaces and stops at the space before kB,
    // giving 123456.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

void PrintPeakResident() { std::printf("VmHWM: %ld kB\n", PeakResidentKiB()); }

long ReadPeakResident(const std::string& stdoutPath) {
  std::ifstream out(stdoutPath);
  for (std::string line; std::getline(out, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}
