/*
 * Runs a user's definition against the week database and fills a table of converted cells.
 * ShowCustomData stores the filters on the definition, loads the definition file, and has
 * BuildQuery open the query on its first row. It then adds the title row, and for each row calls
 * EditField for every output field in entry order, advancing with Next. EditField cuts the field's
 * bytes from its record column and converts them by field type and code form.
 */
#include "custom/custom_engine.h"

#include "custom/custom_definition.h"
#include "custom/custom_query.h"
#include "custom/field_conversion.h"
#include "custom/field_type.h"
#include "util/cp932.h"
#include "util/fixed_width.h"
#include "util/host.h"
#include "util/result_codes.h"

int EditField(Host& host, const TCustom& definition, const CustomQuery& query, int entry,
              std::string& result) {
  const CustomField& field = definition.Field(entry);
  std::optional<FieldType> type = FieldTypeFromName(field.FieldType);
  // FT_XX_BJCODE takes the whole REC_RA record instead of a cut, whatever the field's own record
  // type and positions.
  const bool wholeRace = type == FieldType::FT_XX_BJCODE;
  std::optional<std::string_view> record =
      query.Column(wholeRace ? "REC_RA" : "REC_" + field.RecordType);
  try {
    if (!record) throw FieldConversionError{};
    std::string_view value = wholeRace ? *record : CutField(*record, field.Start, field.Length);
    if (!type) {
      result = std::string(value);
      host.error("変換エラー (EditField関数)\r\n不正な項目タイプが渡されました   " +
                 field.FieldType);
      return kResultFailed;
    }
    // Trimming applies only when Trim is exactly 1; 0 and -1 both leave the value as cut.
    result = ConvertFieldValue(*type, value, field.CodeForm, field.Trim == 1);
    return kResultOk;
  } catch (const FieldConversionError&) {
    result = Sjis("（エラー）");
    host.error("項目変換中に例外エラーが発生\r\n\r\nレコード種別 = " + field.RecordType +
               "\r\n項目名 = " + field.ItemName + "\r\n開始桁 = " + std::to_string(field.Start) +
               "\r\n桁数 = " + std::to_string(field.Length));
    return kResultCustomFailed;
  }
}

int ShowCustomData(Host& host, TCustom& definition, TdtmdlMain& db, const std::string& userDefDir,
                   const std::string& name, const std::string& dateFilter,
                   const std::string& courseFilter, const std::string& raceFilter,
                   CustomTable& table) {
  definition.DateFilter = dateFilter;
  definition.CourseFilter = courseFilter;
  definition.RaceFilter = raceFilter;
  // The filters are set before loading because BuildQuery reads them from the definition.
  int result = definition.LoadDefinition(userDefDir + "/" + name + ".dat");
  if (result != kResultOk) return result;
  std::unique_ptr<CustomQuery> query;
  result = BuildQuery(host, db, definition, query);
  // No rows is not yet a failure: the title row is still built before the run returns 6.
  if (result != kResultOk && result != kResultNoData) return result;

  // The table is cleared only after loading and querying succeeded, so an earlier failure leaves
  // the caller's table as it was.
  table = CustomTable{};
  if (definition.TitleOut == 1) {
    table.HasTitleRow = true;
    auto& titles = table.Rows.emplace_back();
    for (int i = 1; i <= definition.FieldCount; ++i) {
      const CustomField& field = definition.Field(i);
      // Titles are UTF-8 in memory and are converted to code page 932 like the cells; the text the
      // conversion returns is used even when it reports failure.
      if (field.OutputFlag == 1) titles.push_back(Cp932FromUtf8(field.Title).text);
    }
  }
  if (result == kResultNoData) {
    host.info("抽出されたデータはありません");
    return kResultNoData;
  }

  try {
    // A do-while, because BuildQuery has already stepped to the first row.
    do {
      auto& cells = table.Rows.emplace_back();
      cells.reserve(definition.OutputCount);
      for (int i = 1; i <= definition.FieldCount; ++i) {
        if (definition.Field(i).OutputFlag != 1) continue;
        std::string cell;
        result = EditField(host, definition, *query, i, cell);
        // The first failing field stops the run, and the partly filled row stays in the table.
        if (result != kResultOk) return result;
        cells.push_back(std::move(cell));
      }
    } while (query->Next());
  } catch (const SqliteError& e) {
    // A row that cannot be read ends the run like a field that cannot be converted.
    host.error(std::string("項目変換中に例外エラーが発生\r\n\r\n") + e.what());
    return kResultCustomFailed;
  }
  return kResultOk;
}
