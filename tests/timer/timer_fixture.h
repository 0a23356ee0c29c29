#pragma once
// What timer tasks run against in tests: a program folder with its settings, the JV-Link
// emulator on a store the test builds, the run context, and the task log, all over fake clocks.
// OutDir[0] is an existing folder.

#include "config/tconfig.h"
#include "jvlink/jvlink_session.h"
#include "run/run_context.h"
#include "support/recording_host.h"
#include "support/store_fixture.h"
#include "timer/task_log.h"

#include <gtest/gtest.h>

class TimerTest : public ::testing::Test {
 protected:
  TimerTest();

  const std::vector<std::string>& Log() const { return host.mainPane.lines(); }
  const std::vector<std::string>& TaskLog() const { return host.taskPane.lines(); }
  // Lines of the main log equal to `line`.
  int LogCount(const std::string& line) const;

  StoreFixture store;
  RecordingHost host;
  TConfig config{host, store.programDir};
  TJVLinkSession session{store.Emulator(), host};
  RunContext run{host, config, session};
  TaskTime now;  // the wall clock
  TTaskLog taskLog{host, config, [this] { return now; }};
};
