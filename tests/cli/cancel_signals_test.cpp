// The command line's signal handling, in a child process that signals itself: the first signal
// sets the cancel flag (again after a run cleared it), the second ends the process.

#include "cli/cancel_signals.h"
#include "jvlink/jvlink_emulator.h"
#include "jvlink/jvlink_session.h"
#include "run/run_context.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// Exit codes of the child, one per expectation it checks.
enum ChildFailure { kNotCancelled = 10, kNotSignalled, kNotReapplied, kSurvivedTheSecond };

[[noreturn]] void SignalTwice(const std::string& home) {
  RecordingHost host;
  TConfig config(host, home);
  TJVLinkSession session(std::make_unique<JvLinkEmulator>(home), host);
  RunContext context(host, config, session);
  InstallCancelSignals();
  SetCancelTarget(&context);

  std::raise(SIGTERM);
  if (!context.CancelRequested()) _exit(kNotCancelled);
  if (!CancelSignalled()) _exit(kNotSignalled);
  context.BeginRun();  // a run starting after the signal clears the flag …
  ReapplyCancelSignal();  // … and the next pump sets it again
  if (!session.IsCancelled()) _exit(kNotReapplied);
  std::raise(SIGTERM);
  _exit(kSurvivedTheSecond);
}

TEST(CancelSignals, TheFirstCancelsTheRunTheSecondEndsTheProcess) {
  TempDir home;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) SignalTwice(home.path());
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_FALSE(WIFEXITED(status)) << "exit code " << WEXITSTATUS(status);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
