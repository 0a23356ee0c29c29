#pragma once
// A TLegacy over a run context of its own program folder (JV-Link is the emulator on an empty
// store, never asked), with OutDir[0] set, settings as a test wants them, and helpers that
// write per-record files into the working folder and spell expected bytes.

#include "jvlink/jvlink_session.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "support/recording_host.h"
#include "support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class LegacyTest : public ::testing::Test {
 protected:
  LegacyTest();

  // Writes "Temp/<name>.txt" with the records (each built with its CR LF).
  void WriteRecords(const std::string& name, const std::vector<std::string>& records);
  std::string Temp(const std::string& name) const { return config.TempDir + "/" + name; }
  std::string Out(const std::string& name) const { return store.outDir + "/" + name; }
  const std::vector<std::string>& Log() const { return host.mainPane.lines(); }

  StoreFixture store;
  RecordingHost host;
  TConfig config;
  TJVLinkSession session;
  RunContext run;
  TLegacy legacy;
};

// Expected bytes, spelled out: CP932 of a UTF-8 literal, `n` full-width spaces, `n` times a
// character, text padded with spaces to `len` bytes.
std::string Sj(const std::string& utf8);
std::string Fw(int n);
std::string Rep(char c, int n);
std::string Pad(const std::string& text, int len);

// The records of an old-layout file, each without its CR LF; the test fails when a line does
// not have `length` bytes with its CR LF.
std::vector<std::string> FileRecords(const std::string& path, int length);
