/*
 * Wraps the SQLite C API in three owners. SqliteDb holds a connection, SqliteStatement a statement
 * prepared on that connection's handle, and SqliteTransaction a BEGIN that is rolled back unless
 * committed. Each failure becomes a SqliteError carrying SQLite's message.
 */
#include "custom/sqlite_db.h"

#include <sqlite3.h>

namespace {

// A locked file is waited for this long before a statement fails (another Ostravel process).
constexpr int kBusyTimeoutMs = 5000;

std::string ErrorText(sqlite3* db, int code) {
  // With a handle, the connection's last message is more specific; without one, only the code can
  // be described.
  return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

}  // namespace

SqliteDb::~SqliteDb() { Close(); }

void SqliteDb::Open(const std::string& path, bool create) {
  // Reopening drops any previous connection first.
  Close();
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    std::string text = ErrorText(db, code);
    // sqlite3_open_v2 can return a handle even on failure, and that handle must still be closed.
    sqlite3_close(db);
    throw SqliteError(text);
  }
  // The timeout is set before db_ is published, so every statement on this connection waits on a
  // locked file.
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  db_ = db;
}

void SqliteDb::Close() {
  if (db_ == nullptr) return;
  // sqlite3_close_v2 defers the real close until the connection's statements are finalized.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteDb::Exec(const char* sql) {
  if (db_ == nullptr) throw SqliteError("データベースが開かれていません");
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // SQLite allocates the message itself, so it is copied before sqlite3_free releases it.
    std::string text = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw SqliteError(text);
  }
}

// Autocommit being off means a transaction is open; SQLite turns it back on when it rolls a
// transaction back by itself.
bool SqliteDb::InTransaction() const { return db_ != nullptr && sqlite3_get_autocommit(db_) == 0; }

SqliteStatement::SqliteStatement(SqliteDb& db, std::string_view sql) : db_(db.Handle()) {
  if (db_ == nullptr) throw SqliteError("データベースが開かれていません");
  int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (code != SQLITE_OK) Fail(code);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::Fail(int code) const { throw SqliteError(ErrorText(db_, code)); }

void SqliteStatement::Bind(int index, std::string_view text) {
  int code =
      sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) Fail(code);
}

bool SqliteStatement::Step() {
  int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The step's own error; reset so the statement can run again.
  std::string text = ErrorText(db_, code);
  sqlite3_reset(stmt_);
  throw SqliteError(text);
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  // Reset alone would keep the old bindings; clearing sets every parameter back to NULL.
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string_view SqliteStatement::Column(int index) const {
  const unsigned char* text = sqlite3_column_text(stmt_, index);
  // A NULL column gives an empty view, which looks the same here as an empty text.
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))};
}

SqliteTransaction::SqliteTransaction(SqliteDb& db) : db_(db) { db_.Exec("BEGIN"); }

SqliteTransaction::~SqliteTransaction() {
  if (!open_) return;
  try {
    Rollback();
  } catch (const SqliteError&) {
    // Nothing more can be done in a destructor; SQLite ends the transaction on close.
  }
}

void SqliteTransaction::Commit() {
  db_.Exec("COMMIT");
  open_ = false;
}

void SqliteTransaction::Rollback() {
  // open_ is cleared before the ROLLBACK, so a throwing ROLLBACK is not tried again by the
  // destructor.
  open_ = false;
  if (db_.InTransaction()) db_.Exec("ROLLBACK");
}
