#pragma once
// The query of the custom output: one SQL statement over the week database per data type,
// narrowed by meeting date, course and race (each "*" for no restriction, bound as parameters),
// giving the rows in the order the output shows them.

#include "custom/sqlite_db.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Host;
class TCustom;
class TdtmdlMain;

// The rows of one query, read one after the other.
class CustomQuery {
 public:
  CustomQuery(SqliteDb& db, const std::string& sql, std::vector<std::string> columnNames);

  // Moves to the next row; false after the last. Throws SqliteError.
  bool Next();
  // The current row's column `name` ("REC_RA", …), or nullopt when the query has no such column.
  std::optional<std::string_view> Column(std::string_view name) const;

  SqliteStatement& Statement() { return statement_; }

 private:
  SqliteStatement statement_;
  std::vector<std::string> columnNames_;
};

// The statement text of a data type with its filters ("*" adds no clause), and the names of the
// columns it returns; nullopt for a data type the output does not know. Filter values are left
// to parameters ?1, ?2, … in the order date, course, race.
struct CustomQueryText {
  std::string sql;
  std::vector<std::string> columns;
};
std::optional<CustomQueryText> CustomQuerySql(std::string_view dataType, bool byDate, bool byCourse,
                                              bool byRace);

// Runs the query of the definition's data type with its filters. 0 with `query` on its first
// row; 6 when there are no rows; 90 when the data type is unknown (after its message) or the
// query failed (silently, as the caller's grid stays as it was).
int BuildQuery(Host& host, TdtmdlMain& db, const TCustom& definition,
               std::unique_ptr<CustomQuery>& query);
