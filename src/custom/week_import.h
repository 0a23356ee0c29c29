#pragma once
// The importers of the week database: per-record files of the working folder ("RACE_SE.txt",
// "S_0B12_RA.txt", …) into their tables, by the rules of each record type and data kind. A row is
// only ever changed by a record made later than the one it holds.

#include <memory>
#include <string>
#include <string_view>

class RunContext;
class SqliteDb;
class TdtmdlMain;
struct ImporterDef;
class TableImporter;
class SqliteTransaction;

// The importer tables of one per-record file. One table is open at a time: opening it begins the
// file's transaction, closing it commits or rolls back.
class TJVTables {
 public:
  explicit TJVTables(SqliteDb& db);
  ~TJVTables();
  TJVTables(const TJVTables&) = delete;
  TJVTables& operator=(const TJVTables&) = delete;

  // RACE takes RA, SE and HR; RCVN takes RA, SE, UM, KS and CH. 0 (also for a pair that has no
  // table, which then imports nothing), or 90 with the reason in `error`.
  int OpenTable(std::string_view dataSpec, std::string_view recordType, std::string& error);
  // One record line. 0 (also for a line skipped by the rules, or of a type that is not open), or
  // 90 with the record's error message in `error`.
  int ImportLine(std::string_view dataSpec, std::string_view line, std::string& error);
  // 0, or 90 with the reason in `error` (the transaction is then rolled back).
  int CloseTable(bool commit, std::string& error);

 private:
  SqliteDb& db_;
  const ImporterDef* def_ = nullptr;
  std::unique_ptr<SqliteTransaction> transaction_;
  std::unique_ptr<TableImporter> importer_;
};

// Imports the working folder's per-record file `fileName` in one transaction and logs
// "> SE …… 1234件". A missing or empty file imports nothing and logs nothing. Records that fail
// are logged one by one; the first one's message is also shown, and the count of failures
// follows the file's line. The file is rolled back whole when its import cannot go on. Its time
// is added to the run's UpdateTime. 0, or 90.
int ImportRecordFile(RunContext& context, TdtmdlMain& db, std::string_view dataSpec,
                     std::string_view recordType, const std::string& fileName);
