/*
 * Builds and runs the SQL query for each custom data type. For each data type, QueryDefs holds a
 * base select with its join conditions, the alias of the filtered columns, the order clause and
 * the returned column names. CustomQuerySql appends an "and" clause with a numbered parameter for
 * each active filter, then the order. BuildQuery opens the statement on the week connection, binds
 * the filter values in the same date, course and race order, and steps to the first row.
 * CustomQuery then finds columns by their position in the given name list.
 */
#include "custom/custom_query.h"

#include "custom/custom_definition.h"
#include "custom/week_database.h"
#include "util/host.h"
#include "util/result_codes.h"

namespace {

struct QueryDef {
  const char* dataType;
  const char* base;
  // Every base already has a where clause, so the filters are appended with "and".
  const char* prefix;  // of the filtered columns
  const char* order;
  // These names must be in the select's column order, since Column maps a name to its position.
  std::vector<std::string> columns;
};

// Shared by the runner-based types, so their rows come by meeting date, course, race and horse
// number.
constexpr const char* kRunnerOrder = " order by S.KAISAIYMD, S.JOCODE, S.RACENO, S.UMABAN";
constexpr const char* kRunnersWithMasters =
    "select R.REC_RA, S.REC_SE, U.REC_UM, K.REC_KS, C.REC_CH"
    " from RACE R, SEISEKI S, KYOSOBA U, KISHU K, CHOKYOSHI C"
    " where R.KAISAIYMD = S.KAISAIYMD and R.JOCODE = S.JOCODE and R.RACENO = S.RACENO"
    " and S.UMACODE = U.UMACODE and S.KICODE = K.KICODE and S.CHCODE = C.CHCODE";

const std::vector<QueryDef>& QueryDefs() {
  // For KAKOSEISEKI the filters apply to the current runner's S columns, while the past races come
  // from the KAKO tables, ordered by past date within each runner.
  static const std::vector<QueryDef> defs = {
      {"RA",
       "select REC_RA from RACE where REC_ASS = 'RA'",
       "",
       " order by KAISAIYMD, JOCODE, RACENO",
       {"REC_RA"}},
      {"SE",
       "select REC_SE from SEISEKI where REC_ASS = 'SE'",
       "",
       " order by KAISAIYMD, JOCODE, RACENO, UMABAN",
       {"REC_SE"}},
      {"UM",
       "select K.REC_UM, S.REC_SE from KYOSOBA K, SEISEKI S where K.UMACODE = S.UMACODE",
       "S.",
       kRunnerOrder,
       {"REC_UM", "REC_SE"}},
      {"KS",
       "select K.REC_KS, S.REC_SE from KISHU K, SEISEKI S where K.KICODE = S.KICODE",
       "S.",
       kRunnerOrder,
       {"REC_KS", "REC_SE"}},
      {"CH",
       "select C.REC_CH, S.REC_SE from CHOKYOSHI C, SEISEKI S where C.CHCODE = S.CHCODE",
       "S.",
       kRunnerOrder,
       {"REC_CH", "REC_SE"}},
      {"DENMA",
       kRunnersWithMasters,
       "S.",
       kRunnerOrder,
       {"REC_RA", "REC_SE", "REC_UM", "REC_KS", "REC_CH"}},
      {"CHART",
       kRunnersWithMasters,
       "S.",
       " order by S.KAISAIYMD, S.JOCODE, S.RACENO, S.KAKUTEI, S.UMABAN",
       {"REC_RA", "REC_SE", "REC_UM", "REC_KS", "REC_CH"}},
      {"HARAIMODOSHI",
       "select R.REC_RA, H.REC_HR from RACE R, PAY H where R.KAISAIYMD = H.KAISAIYMD"
       " and R.JOCODE = H.JOCODE and R.RACENO = H.RACENO",
       "H.",
       " order by H.KAISAIYMD, H.JOCODE, H.RACENO",
       {"REC_RA", "REC_HR"}},
      {"KAKOSEISEKI",
       "select S.KAISAIYMD, S.JOCODE, S.RACENO, S.UMABAN, KR.REC_RA, KS.REC_SE"
       " from SEISEKI S, KAKO_RACE KR, KAKO_SEISEKI KS where KR.KAISAIYMD = KS.KAISAIYMD"
       " and KR.JOCODE = KS.JOCODE and KR.RACENO = KS.RACENO and KS.UMACODE = S.UMACODE",
       "S.",
       " order by S.KAISAIYMD, S.JOCODE, S.RACENO, S.UMABAN, KS.KAISAIYMD",
       {"KAISAIYMD", "JOCODE", "RACENO", "UMABAN", "REC_RA", "REC_SE"}},
  };
  return defs;
}

}  // namespace

CustomQuery::CustomQuery(SqliteDb& db, const std::string& sql, std::vector<std::string> columnNames)
    : statement_(db, sql), columnNames_(std::move(columnNames)) {}

bool CustomQuery::Next() { return statement_.Step(); }

std::optional<std::string_view> CustomQuery::Column(std::string_view name) const {
  for (std::size_t i = 0; i < columnNames_.size(); ++i) {
    // A name's position in columnNames_ is used as the result column index, and the first matching
    // name wins.
    if (columnNames_[i] == name) return statement_.Column(static_cast<int>(i));
  }
  return std::nullopt;
}

std::optional<CustomQueryText> CustomQuerySql(std::string_view dataType, bool byDate, bool byCourse,
                                              bool byRace) {
  for (const QueryDef& def : QueryDefs()) {
    if (def.dataType != dataType) continue;
    CustomQueryText text{def.base, def.columns};
    int parameter = 0;
    auto filter = [&](bool on, const char* column) {
      if (!on) return;
      // Example: date and race filters with prefix "S." give " and S.KAISAIYMD = ?1 and S.RACENO =
      // ?2"; only active filters are numbered, so here the race filter is ?2.
      text.sql += std::string(" and ") + def.prefix + column + " = ?" + std::to_string(++parameter);
    };
    filter(byDate, "KAISAIYMD");
    filter(byCourse, "JOCODE");
    filter(byRace, "RACENO");
    text.sql += def.order;
    return text;
  }
  return std::nullopt;
}

int BuildQuery(Host& host, TdtmdlMain& db, const TCustom& definition,
               std::unique_ptr<CustomQuery>& query) {
  // The previous query is released first, so on any failure `query` stays empty.
  query.reset();
  const std::string* filters[] = {&definition.DateFilter, &definition.CourseFilter,
                                  &definition.RaceFilter};
  std::optional<CustomQueryText> text = CustomQuerySql(definition.DataType, *filters[0] != "*",
                                                       *filters[1] != "*", *filters[2] != "*");
  if (!text) {
    host.error("クエリ生成で不正なデータタイプが指定された\r\n\r\nデータタイプ = " +
               definition.DataType);
    return kResultCustomFailed;
  }
  try {
    auto opened = std::make_unique<CustomQuery>(db.connWeek(), text->sql, text->columns);
    int parameter = 0;
    for (const std::string* filter : filters) {
      // Active filters are counted as in CustomQuerySql, so the nth filter that is not "*" is
      // bound to ?n.
      if (*filter != "*") opened->Statement().Bind(++parameter, *filter);
    }
    // The first Next moves to the first row, and the query is handed over even when there are no
    // rows.
    bool rows = opened->Next();
    query = std::move(opened);
    return rows ? kResultOk : kResultNoData;
  } catch (const SqliteError&) {
    return kResultCustomFailed;
  }
}
