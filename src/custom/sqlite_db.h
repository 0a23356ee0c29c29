#pragma once
// Thin owners of an SQLite connection, a prepared statement and a transaction. Values go in as
// bound parameters only, never pasted into SQL text. Failures throw SqliteError carrying
// SQLite's own message; the week database code catches it where a message or a result code is
// due.

#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteDb {
 public:
  SqliteDb() = default;
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens an existing file for reading and writing; `create` also makes a missing one. Throws
  // when the file cannot be opened. Whether it is a database shows at the first statement.
  void Open(const std::string& path, bool create);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Runs one or more statements without parameters (schema, transaction control).
  void Exec(const char* sql);
  // False when no transaction is active, also after SQLite rolled one back by itself.
  bool InTransaction() const;

  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteDb& db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1. The text is copied, so it may die before Step().
  void Bind(int index, std::string_view text);
  // True while a row is available.
  bool Step();
  // Ready to run again with new parameters.
  void Reset();

  int ColumnCount() const;
  // The current row's column as bytes; valid until the next Step() or Reset().
  std::string_view Column(int index) const;

 private:
  [[noreturn]] void Fail(int code) const;

  sqlite3_stmt* stmt_ = nullptr;
  sqlite3* db_ = nullptr;
};

// Begins a transaction; the destructor rolls it back unless Commit() ran.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDb& db);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void Commit();
  void Rollback();

 private:
  SqliteDb& db_;
  bool open_ = true;
};
