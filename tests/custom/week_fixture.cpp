/*
 * Builds fixed-width records and a ready week database for the import tests. JvRecord lays out
 * blanks of the record's length, writes the record type, then puts each text at its position.
 * SeRecord, RaceRecord and MasterRecord place their key and column fields at fixed positions
 * through JvRecord. WeekDb's constructor starts the emulated session, makes or opens the week
 * database in the configured folder and begins the run. Import then writes a record file into the
 * working folder and imports it, and Rows reads the table contents back as text.
 */
#include "week_fixture.h"

#include "custom/sqlite_db.h"
#include "custom/week_import.h"
#include "support/temp_dir.h"
#include "util/file_io.h"
#include "util/fixed_width.h"
#include "util/jvdata_layout.h"

// Positions count from 1 and the length excludes CR LF. Each text is put at its own length, so an
// empty text leaves blanks in place.
std::string JvRecord(const std::string& type,
                     const std::vector<std::pair<int, std::string>>& fields) {
  std::string record = BlankRecord(JvRecordLength(type) - 2);
  PutField(record, 1, 2, type);
  for (const auto& [pos, text] : fields) {
    PutField(record, pos, static_cast<int>(text.size()), text);
  }
  return record;
}

std::string SeRecord(const RunnerFields& f) {
  return JvRecord("SE", {{3, f.kind},
                         {4, f.made},
                         {12, f.date},
                         {20, f.course},
                         {26, f.race},
                         {29, f.number},
                         {31, f.horse},
                         {41, f.name},
                         {86, f.trainer},
                         {297, f.jockey},
                         {332, f.abnormality},
                         {335, f.placing}});
}

std::string RaceRecord(const std::string& type, const std::string& kind, const std::string& made,
                       const std::string& date, const std::string& course,
                       const std::string& race) {
  return JvRecord(type, {{3, kind}, {4, made}, {12, date}, {20, course}, {26, race}});
}

std::string MasterRecord(const std::string& type, const std::string& kind, const std::string& made,
                         const std::string& code) {
  return JvRecord(type, {{3, kind}, {4, made}, {12, code}});
}

// Members are built in declaration order, so store exists before config and session read it. The
// poll interval is set to zero, and InitLink and the database connection must both succeed before
// BeginRun.
WeekDb::WeekDb()
    : config(host, store.programDir),
      session(store.Emulator(), host),
      context(host, config, session),
      db(host) {
  session.SetPollInterval(std::chrono::milliseconds(0));
  EXPECT_EQ(session.InitLink("UNKNOWN"), 0);
  EXPECT_TRUE(db.ConnectWeekDatabase(config.DbDir));
  context.BeginRun();
}

void WeekDb::WriteTemp(const std::string& fileName, const std::vector<std::string>& records) {
  WriteAll(config.TempDir + "/" + fileName, JoinCrLf(records));
}

// The cells of each row are joined by "|", so a one-column count query gives a single text such as
// "1".
std::vector<std::string> WeekDb::Rows(const std::string& sql) {
  std::vector<std::string> rows;
  SqliteStatement query(db.connWeek(), sql);
  while (query.Step()) {
    std::string row;
    for (int i = 0; i < query.ColumnCount(); ++i) {
      if (i > 0) row += '|';
      row += query.Column(i);
    }
    rows.push_back(row);
  }
  return rows;
}

// "RACE" and "SE" give RACE_SE.txt. The importer gets only the name and reads the file from the
// working folder WriteTemp writes to.
int WeekDb::Import(const std::string& dataSpec, const std::string& type,
                   const std::vector<std::string>& records) {
  std::string file = dataSpec + "_" + type + ".txt";
  WriteTemp(file, records);
  return ImportRecordFile(context, db, dataSpec, type, file);
}
