#pragma once
// The custom output's display run: loads a user's definition, runs its query with the chosen
// filters and converts each output field of each row into a table of texts, which the display
// sheet shows, the command line prints and the CSV writer saves.

#include <memory>
#include <string>
#include <vector>

class CustomQuery;
class Host;
class TCustom;
class TdtmdlMain;

// Rows of cells in code page 932: the title row first when the definition asks for one, then one
// row per result row with one cell per output field.
struct CustomTable {
  std::vector<std::vector<std::string>> Rows;
  bool HasTitleRow = false;
};

// Cuts field `entry` (1-based) of the definition out of the query's current row and converts it.
// 0; 9 for a field type the output does not know (after its message, with the cut value as the
// result); 90 when the value cannot be converted or its record is not in the query (after the
// message naming the field, with "（エラー）" as the result).
int EditField(Host& host, const TCustom& definition, const CustomQuery& query, int entry,
              std::string& result);

// The display run of the definition `name` of the folder `userDefDir` with the filters ("*" for
// none). 0 when rows were shown; 6 when the query found none (after the message, the title row
// alone in the table); else the non-zero result of loading, querying or converting, the table
// holding what was written before the failure.
int ShowCustomData(Host& host, TCustom& definition, TdtmdlMain& db, const std::string& userDefDir,
                   const std::string& name, const std::string& dateFilter,
                   const std::string& courseFilter, const std::string& raceFilter,
                   CustomTable& table);
