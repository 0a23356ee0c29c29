#pragma once
// A program folder with its settings, the JV-Link emulator on a store the test fills, a run
// context and the week database created from the schema; and JV-Data records built field by
// field at their layout positions.

#include "config/tconfig.h"
#include "custom/week_database.h"
#include "jvlink/jvlink_session.h"
#include "run/run_context.h"
#include "support/recording_host.h"
#include "support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A record of `type` at its full length without CR LF: blanks, then each (position, text) put in.
std::string JvRecord(const std::string& type,
                     const std::vector<std::pair<int, std::string>>& fields);

// Records of the week database's tables, with the fields its keys and columns come from.
struct RunnerFields {
  std::string kind = "1";
  std::string made = "20260601";
  std::string date = "20260613";
  std::string course = "05";
  std::string race = "11";
  std::string number = "01";
  std::string horse = "2020100001";
  std::string name = "";  // code page 932
  std::string trainer = "01001";
  std::string jockey = "00501";
  std::string abnormality = "0";
  std::string placing = "01";
};
std::string SeRecord(const RunnerFields& f);
std::string RaceRecord(const std::string& type, const std::string& kind, const std::string& made,
                       const std::string& date, const std::string& course,
                       const std::string& race);  // RA or HR
// UM, KS or CH with its code at position 12.
std::string MasterRecord(const std::string& type, const std::string& kind, const std::string& made,
                         const std::string& code);

struct WeekDb {
  WeekDb();

  // Writes a per-record file into the working folder (records joined with CR LF).
  void WriteTemp(const std::string& fileName, const std::vector<std::string>& records);
  // Rows of a query on the week database, cells joined by "|".
  std::vector<std::string> Rows(const std::string& sql);
  const std::vector<std::string>& Log() const { return host.mainPane.lines(); }

  // Writes the per-record file dataSpec_type.txt and imports it.
  int Import(const std::string& dataSpec, const std::string& type,
             const std::vector<std::string>& records);

  StoreFixture store;
  RecordingHost host;
  TConfig config;
  TJVLinkSession session;
  RunContext context;
  TdtmdlMain db;
};

class WeekDbTest : public ::testing::Test, public WeekDb {};
