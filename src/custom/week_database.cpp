#include "custom/week_database.h"

#include "util/busy_cursor.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

extern "C" {
extern const char ostravel_week_schema_begin[], ostravel_week_schema_end[];
}

namespace {

// Builds the new database under a temporary name and links it into place, so that a failure
// leaves no half-made file and a file that appeared meanwhile is never replaced.
void CreateFromSchema(const std::string& path) {
  const std::string temp = path + ".new" + std::to_string(::getpid());
  ::unlink(temp.c_str());
  {
    SqliteDb db;
    db.Open(temp, true);
    try {
      SqliteTransaction transaction(db);
      db.Exec(std::string(WeekSchemaSql()).c_str());
      transaction.Commit();
    } catch (const SqliteError&) {
      db.Close();
      ::unlink(temp.c_str());
      throw;
    }
  }
  int linked = ::link(temp.c_str(), path.c_str());
  int error = errno;
  ::unlink(temp.c_str());
  if (linked != 0 && error != EEXIST) throw SqliteError(std::strerror(error));
}

// The tables of the week database that the file lacks, joined by ", "; empty when it has all.
// Throws when the file is not a database at all.
std::string MissingTables(SqliteDb& db) {
  std::set<std::string, std::less<>> present;
  SqliteStatement query(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
  while (query.Step()) present.emplace(query.Column(0));
  std::string missing;
  for (std::string_view table : kWeekTables) {
    if (present.contains(table)) continue;
    if (!missing.empty()) missing += ", ";
    missing += table;
  }
  return missing;
}

}  // namespace

std::string_view WeekSchemaSql() {
  return {ostravel_week_schema_begin,
          static_cast<std::size_t>(ostravel_week_schema_end - ostravel_week_schema_begin)};
}

bool TdtmdlMain::ConnectWeekDatabase(const std::string& dbDir) {
  BusyCursor busy(host_);
  path_ = dbDir + "/" + kWeekDbFileName;
  connWeek_.Close();
  std::string reason;
  try {
    std::error_code error;
    if (!fs::exists(path_, error)) CreateFromSchema(path_);
    connWeek_.Open(path_, false);
    std::string missing = MissingTables(connWeek_);
    if (missing.empty()) return true;
    reason = "テーブルがありません: " + missing;
  } catch (const SqliteError& e) {
    reason = e.what();
  }
  connWeek_.Close();
  host_.error("データベース初期化エラー\r\n\r\n" + path_ + "\r\n" + reason);
  return false;
}

int TdtmdlMain::ClearWeekDatabase() {
  try {
    SqliteTransaction transaction(connWeek_);
    for (const char* sql : {"delete from RACE", "delete from PAY", "delete from SEISEKI",
                            "delete from KAKO_RACE", "delete from KAKO_SEISEKI"}) {
      connWeek_.Exec(sql);
    }
    transaction.Commit();
    return kResultOk;
  } catch (const SqliteError&) {
    host_.error("データベースの初期化に失敗しました");
    return kResultCustomFailed;
  }
}
