#pragma once
// The data module: the one connection to the week database "db/week.db" that the importers and
// the custom output share. A missing file is created from the schema shipped with the program; a
// file that is there but is not a week database is reported and left exactly as it is.

#include "custom/sqlite_db.h"

#include <string>
#include <string_view>

class Host;

constexpr const char* kWeekDbFileName = "week.db";

// The eight tables, in the order of the schema.
inline constexpr std::string_view kWeekTables[] = {"RACE",         "SEISEKI", "PAY",   "KAKO_RACE",
                                                   "KAKO_SEISEKI", "KYOSOBA", "KISHU", "CHOKYOSHI"};

// The schema (data/week_schema.sql), built into the program.
std::string_view WeekSchemaSql();

class TdtmdlMain {
 public:
  explicit TdtmdlMain(Host& host) : host_(host) {}
  TdtmdlMain(const TdtmdlMain&) = delete;
  TdtmdlMain& operator=(const TdtmdlMain&) = delete;

  // Start-up: opens dbDir/week.db, creating it from the schema when it is missing. A failure is
  // reported (the path and the reason) and leaves the connection closed; the program goes on.
  // True when connected.
  bool ConnectWeekDatabase(const std::string& dbDir);
  bool Connected() const { return connWeek_.IsOpen(); }
  const std::string& Path() const { return path_; }

  // Empties the five tables of the week (the masters stay), all or nothing. 0, or 90 after the
  // error message.
  int ClearWeekDatabase();

  SqliteDb& connWeek() { return connWeek_; }

 private:
  Host& host_;
  std::string path_;
  SqliteDb connWeek_;
};
