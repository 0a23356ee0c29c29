/*
 * Builds a started core on the fixture's own store, program folder and recording window, then
 * empties the records start-up left behind.
 */
#include "support/core_fixture.h"

#include <chrono>

CoreTest::CoreTest(const RunKindTable& runKinds)
    : core(host, store.programDir, store.Emulator(), runKinds) {
  core.SetEvents(events);
  EXPECT_TRUE(core.Start());
  // With a zero poll interval, waits on the emulator cost no real time; its clock advances at each
  // look instead.
  core.Session().SetPollInterval(std::chrono::milliseconds{0});
  core.Config().OutDir[0] = store.outDir;
  ClearRecords();
}

void CoreTest::ClearRecords() {
  // Assigns new objects in place rather than rebinding, so the core, built on these same members,
  // keeps talking to them while their records start empty.
  host = RecordingHost();
  events = RecordingEvents();
}
