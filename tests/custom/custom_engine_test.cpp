// The custom output engine on a small week database filled through the importers: the rows and
// their order of every data type's query, the display run into a table, and its CSV form.

#include "custom/custom_csv.h"
#include "custom/custom_definition.h"
#include "custom/custom_engine.h"
#include "custom/custom_query.h"
#include "util/cp932.h"
#include "util/fixed_width.h"
#include "util/result_codes.h"
#include "week_fixture.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// The name comes from the horse code after its ninth character, so 202010000A gives Horse A;
// abnormality is 0 unless given.
RunnerFields Runner(const std::string& date, const std::string& course, const std::string& race,
                    const std::string& number, const std::string& horse, const std::string& jockey,
                    const std::string& placing, const std::string& abnormality = "0") {
  RunnerFields f;
  f.date = date;
  f.course = course;
  f.race = race;
  f.number = number;
  f.horse = horse;
  f.name = "Horse " + horse.substr(9);
  f.jockey = jockey;
  f.placing = placing;
  f.abnormality = abnormality;
  return f;
}

// Three races of the week and their five runners: A, B and C in the first race (B excluded from
// it, so unplaced), E in the second, D in a race of Sunday whose jockey has no master. A has two
// past runs, C one, B none. The second race has no payouts.
class CustomQueryTest : public WeekDbTest {
 protected:
  // Imports this week's races, runners, payouts and masters, then two races of 2025 and three past
  // runs given 7 where this week's records have 1; each import must return 0.
  CustomQueryTest() {
    auto race = [](const std::string& type, const std::string& date, const std::string& course,
                   const std::string& number) {
      return RaceRecord(type, "1", "20260612", date, course, number);
    };
    // Races and runners arrive out of order, so the tests below show the queries sorting them.
    EXPECT_EQ(Import("RACE", "RA",
                     {race("RA", "20260614", "06", "01"), race("RA", "20260613", "05", "02"),
                      race("RA", "20260613", "05", "01")}),
              0);
    EXPECT_EQ(
        Import("RACE", "SE",
               {SeRecord(Runner("20260613", "05", "01", "03", "202010000C", "00502", "02")),
                SeRecord(Runner("20260613", "05", "01", "02", "202010000A", "00501", "01")),
                SeRecord(Runner("20260614", "06", "01", "01", "202010000D", "00509", "01")),
                SeRecord(Runner("20260613", "05", "02", "01", "202010000E", "00501", "03")),
                SeRecord(Runner("20260613", "05", "01", "01", "202010000B", "00502", "00", "4"))}),
        0);
    EXPECT_EQ(Import("RACE", "HR",
                     {race("HR", "20260614", "06", "01"), race("HR", "20260613", "05", "01")}),
              0);
    std::vector<std::string> horses;
    for (const char* h : {"202010000A", "202010000B", "202010000C", "202010000D", "202010000E"}) {
      horses.push_back(MasterRecord("UM", "1", "20260612", h));
    }
    EXPECT_EQ(Import("RCVN", "UM", horses), 0);
    EXPECT_EQ(Import("RCVN", "KS",
                     {MasterRecord("KS", "1", "20260612", "00501"),
                      MasterRecord("KS", "1", "20260612", "00502")}),
              0);
    // The only trainer master; the combined rows below show each runner joined to it.
    EXPECT_EQ(Import("RCVN", "CH", {MasterRecord("CH", "1", "20260612", "01001")}), 0);
    EXPECT_EQ(Import("RCVN", "RA",
                     {RaceRecord("RA", "7", "20260612", "20251201", "06", "09"),
                      RaceRecord("RA", "7", "20260612", "20250105", "05", "11")}),
              0);
    auto past = [](const std::string& date, const std::string& course, const std::string& race,
                   const std::string& horse) {
      // Each past run has horse number 05, jockey 00501 and placing 01, so past rows differ only
      // by race and horse.
      RunnerFields f = Runner(date, course, race, "05", horse, "00501", "01");
      f.kind = "7";
      return SeRecord(f);
    };
    EXPECT_EQ(Import("RCVN", "SE",
                     {past("20251201", "06", "09", "202010000A"),
                      past("20250105", "05", "11", "202010000A"),
                      past("20250105", "05", "11", "202010000C")}),
              0);
  }

  // Each row of the query as its record columns' keys: a race by date, course and race number,
  // a runner by its horse number and horse, a master by its code.
  Texts QueryRows(const std::string& dataType, const std::string& date = "*",
                  const std::string& course = "*", const std::string& race = "*") {
    // A throwaway definition carries the data type and the three filters, with * standing for no
    // filter in these tests.
    TCustom definition(host);
    definition.DataType = dataType;
    definition.DateFilter = date;
    definition.CourseFilter = course;
    definition.RaceFilter = race;
    std::unique_ptr<CustomQuery> query;
    int result = BuildQuery(host, db, definition, query);
    Texts rows;
    // A failed build becomes a single row naming its result code, so failures compare like rows.
    if (result != kResultOk) return {"result " + std::to_string(result)};
    // A successful build leaves the query on its first row, so each row is read before Next is
    // called.
    do {
      std::string row;
      for (const char* type : {"RA", "SE", "HR", "UM", "KS", "CH"}) {
        // Record columns the data type's query lacks give nullopt and are left out of the row.
        std::optional<std::string_view> record = query->Column(std::string("REC_") + type);
        if (!record) continue;
        // A runner's key is date, race number, horse number and last character of the horse code,
        // e.g. SE:20260613/01#02A; races and payouts join date, course and race, e.g.
        // 202606130501; a master takes ten columns, so a five-character jockey code keeps five
        // trailing blanks.
        std::string key =
            std::string(type) == "SE"
                ? std::string(CutField(*record, 12, 8)) + "/" +
                      std::string(CutField(*record, 26, 2)) + "#" +
                      std::string(CutField(*record, 29, 2)) + std::string(CutField(*record, 40, 1))
            : type[0] == 'R' || type[0] == 'H'
                ? std::string(CutField(*record, 12, 8)) + std::string(CutField(*record, 20, 2)) +
                      std::string(CutField(*record, 26, 2))
                : std::string(CutField(*record, 12, 10));
        row += (row.empty() ? "" : " ") + std::string(type) + ":" + key;
      }
      rows.push_back(row);
    } while (query->Next());
    return rows;
  }
};

TEST_F(CustomQueryTest, RaceAndRunnerTypesInMeetingOrderNarrowedByTheFilters) {
  // Races come sorted by date, course and race number.
  EXPECT_EQ(QueryRows("RA"), (Texts{"RA:202606130501", "RA:202606130502", "RA:202606140601"}));
  EXPECT_EQ(QueryRows("RA", "20260613", "*", "02"), Texts{"RA:202606130502"});
  EXPECT_EQ(QueryRows("SE"),
            (Texts{"SE:20260613/01#01B", "SE:20260613/01#02A", "SE:20260613/01#03C",
                   "SE:20260613/02#01E", "SE:20260614/01#01D"}));
  // Runners follow the same order with horse number last; course filter 06 keeps only Sunday's
  // runner.
  EXPECT_EQ(QueryRows("SE", "*", "06"), Texts{"SE:20260614/01#01D"});
  // A filter that matches nothing gives result 6 instead of an empty list.
  EXPECT_EQ(QueryRows("SE", "20260615"), Texts{"result 6"});
}

TEST_F(CustomQueryTest, MasterTypesGiveOneRowPerRunOfThisWeek) {
  // Each master row comes with the run that named it, in run order, so a master can appear more
  // than once.
  EXPECT_EQ(QueryRows("UM"),
            (Texts{"SE:20260613/01#01B UM:202010000B", "SE:20260613/01#02A UM:202010000A",
                   "SE:20260613/01#03C UM:202010000C", "SE:20260613/02#01E UM:202010000E",
                   "SE:20260614/01#01D UM:202010000D"}));
  // Jockey 00501 rides twice; D's jockey has no master and gives no row.
  EXPECT_EQ(QueryRows("KS"),
            (Texts{"SE:20260613/01#01B KS:00502     ", "SE:20260613/01#02A KS:00501     ",
                   "SE:20260613/01#03C KS:00502     ", "SE:20260613/02#01E KS:00501     "}));
  EXPECT_EQ(QueryRows("CH", "*", "*", "02"), Texts{"SE:20260613/02#01E CH:01001     "});
}

TEST_F(CustomQueryTest, CombinedTypesJoinTheRaceAndOrderTheChartByArrival) {
  const std::string race = "RA:202606130501 ";
  // DENMA joins the race with each runner and its horse, jockey and trainer masters, in horse
  // number order.
  EXPECT_EQ(QueryRows("DENMA", "20260613", "05", "01"),
            (Texts{race + "SE:20260613/01#01B UM:202010000B KS:00502      CH:01001     ",
                   race + "SE:20260613/01#02A UM:202010000A KS:00501      CH:01001     ",
                   race + "SE:20260613/01#03C UM:202010000C KS:00502      CH:01001     "}));
  // Placed horses first, the excluded B (its key 92) after them.
  EXPECT_EQ(QueryRows("CHART", "20260613", "05", "01"),
            (Texts{race + "SE:20260613/01#02A UM:202010000A KS:00501      CH:01001     ",
                   race + "SE:20260613/01#03C UM:202010000C KS:00502      CH:01001     ",
                   race + "SE:20260613/01#01B UM:202010000B KS:00502      CH:01001     "}));
  // Only races with payouts give rows, so the second race of 20260613 is missing.
  EXPECT_EQ(QueryRows("HARAIMODOSHI"),
            (Texts{"RA:202606130501 HR:202606130501", "RA:202606140601 HR:202606140601"}));
}

TEST_F(CustomQueryTest, PastResultsGivePastRunsOfTheFilteredRunnersOldestFirst) {
  // Race filter 01 selects A, B, C and D; A's two past runs come first, the older one leading,
  // then C's one, while B and D add none.
  EXPECT_EQ(QueryRows("KAKOSEISEKI", "*", "*", "01"),
            (Texts{"RA:202501050511 SE:20250105/11#05A", "RA:202512010609 SE:20251201/09#05A",
                   "RA:202501050511 SE:20250105/11#05C"}));
  // E, the only runner of race 02, has no past runs, so the query has no rows.
  EXPECT_EQ(QueryRows("KAKOSEISEKI", "*", "*", "02"), Texts{"result 6"});
}

TEST_F(CustomQueryTest, AnUnknownDataTypeIsRefusedWithItsMessage) {
  // An unknown data type returns 90 and names the type in an error.
  EXPECT_EQ(QueryRows("XX"), Texts{"result 90"});
  EXPECT_EQ(host.texts(HostMessage::Error),
            Texts{"クエリ生成で不正なデータタイプが指定された\r\n\r\nデータタイプ = XX"});
}

TEST(CustomQuerySql, FiltersAreParametersInDateCourseRaceOrder) {
  // The three flags pick the date, course and race filters; parameters are numbered only for the
  // chosen ones, so the race is ?2 when the course is skipped.
  std::optional<CustomQueryText> text = CustomQuerySql("SE", true, false, true);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->sql,
            "select REC_SE from SEISEKI where REC_ASS = 'SE' and KAISAIYMD = ?1 and RACENO = ?2"
            " order by KAISAIYMD, JOCODE, RACENO, UMABAN");
  text = CustomQuerySql("HARAIMODOSHI", false, true, false);
  ASSERT_TRUE(text);
  EXPECT_NE(text->sql.find(" and H.JOCODE = ?1 order by H.KAISAIYMD"), std::string::npos);
}

// The item name doubles as the title; reserved members and the item number keep their defaults.
CustomField Field(const std::string& type, int start, int length, const std::string& fieldType,
                  int trim, int form, const std::string& title) {
  CustomField field;
  field.OutputFlag = 1;
  field.RecordType = type;
  field.ItemName = title;
  field.Title = title;
  field.Start = static_cast<std::uint16_t>(start);
  field.Length = static_cast<std::uint16_t>(length);
  field.FieldType = fieldType;
  field.Trim = trim;
  field.CodeForm = form;
  return field;
}

class ShowCustomDataTest : public CustomQueryTest {
 protected:
  // Saves through a definition of its own into mine.dat under the user directory, so the run must
  // load the file rather than reuse this object.
  void SaveDefinition(const std::string& dataType, int titleOut,
                      const std::vector<CustomField>& fields) {
    TCustom definition(host);
    definition.DataType = dataType;
    definition.ResetDefinition(static_cast<std::uint16_t>(fields.size()),
                               static_cast<std::uint8_t>(titleOut));
    for (std::size_t i = 0; i < fields.size(); ++i) definition.Field(int(i) + 1) = fields[i];
    ASSERT_EQ(definition.SaveDefinition(config.UserDefDir + "/mine.dat"), kResultOk);
  }
  int Show(const std::string& date, const std::string& course, const std::string& race) {
    // The name mine is passed without extension, and the fixture's custom is the object the run
    // loads into; the results land in table.
    return ShowCustomData(host, custom, db, config.UserDefDir, "mine", date, course, race, table);
  }

  TCustom custom{host};
  CustomTable table;
};

TEST_F(ShowCustomDataTest, ConvertsTheOutputFieldsOfEveryRowUnderTheirTitles) {
  // A field with output flag 0 is no column at all, neither in the title row nor in the data rows.
  CustomField hidden = Field("SE", 31, 10, "X", -1, -1, "hidden");
  hidden.OutputFlag = 0;
  SaveDefinition(
      "DENMA", 1,
      {Field("RA", 20, 2, "FT_JOCODE", -1, 1, "場"), Field("SE", 29, 2, "9", 1, -1, "馬番"), hidden,
       Field("SE", 41, 36, "X", 1, -1, "馬名, 欧字"), Field("KS", 12, 5, "X", -1, -1, "騎手")});
  EXPECT_EQ(Show("20260613", "*", "01"), kResultOk);
  EXPECT_TRUE(table.HasTitleRow);
  // Horse number 01 as type 9 with trim 1 gives 1, the 36-column name trims to Horse B, and the
  // untrimmed five-column jockey code stays 00502.
  EXPECT_EQ(table.Rows,
            (std::vector<Texts>{{Sjis("場"), Sjis("馬番"), Sjis("馬名, 欧字"), Sjis("騎手")},
                                {Sjis("東京"), "1", "Horse B", "00502"},
                                {Sjis("東京"), "2", "Horse A", "00501"},
                                {Sjis("東京"), "3", "Horse C", "00502"}}));
  EXPECT_EQ(CustomCsvText(table), Sjis("場,馬番,\"馬名, 欧字\",騎手\r\n東京,1,Horse B,00502\r\n"
                                       "東京,2,Horse A,00501\r\n東京,3,Horse C,00502\r\n"));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ShowCustomDataTest, NoRowsLeaveTheTitleRowAndSaySo) {
  SaveDefinition("SE", 1, {Field("SE", 29, 2, "9", 1, -1, "馬番")});
  // Date 20260615 has no races, so the run reports no data but keeps the title row.
  EXPECT_EQ(Show("20260615", "*", "*"), kResultNoData);
  EXPECT_EQ(table.Rows, std::vector<Texts>{{Sjis("馬番")}});
  EXPECT_EQ(host.texts(HostMessage::Info), Texts{"抽出されたデータはありません"});
}

TEST_F(ShowCustomDataTest, NoOutputFieldsGiveEmptyRows) {
  CustomField hidden = Field("SE", 29, 2, "9", 1, -1, "馬番");
  hidden.OutputFlag = 0;
  // The hidden SE field is never converted, so it does not fail this RA run as the visible SE
  // field does further down.
  SaveDefinition("RA", 0, {hidden});
  EXPECT_EQ(Show("*", "*", "*"), kResultOk);
  // Titles are off and no field is output, so each of the three races gives an empty row.
  EXPECT_EQ(table.Rows, (std::vector<Texts>{{}, {}, {}}));
}

TEST_F(ShowCustomDataTest, AFieldThatCannotBeConvertedStopsTheRunThere) {
  // The horse name read as a number fails in the first row, after its horse number.
  SaveDefinition("SE", 0,
                 {Field("SE", 29, 2, "9", 1, -1, "馬番"), Field("SE", 41, 7, "9", 1, -1, "馬名")});
  EXPECT_EQ(Show("*", "*", "*"), kResultCustomFailed);
  // The first row keeps the cell converted before the failure, and no later row is added.
  EXPECT_EQ(table.Rows, std::vector<Texts>{{"1"}});
  EXPECT_EQ(host.texts(HostMessage::Error),
            Texts{"項目変換中に例外エラーが発生\r\n\r\nレコード種別 = SE\r\n項目名 = 馬名\r\n"
                  "開始桁 = 41\r\n桁数 = 7"});
}

TEST_F(ShowCustomDataTest, ARecordTheQueryDoesNotReturnOrAnUnknownTypeStopsTheRun) {
  SaveDefinition("RA", 0, {Field("RA", 20, 2, "FT_ZAIKYU_FLG", -1, 1, "場")});
  // An unknown field type returns failed, not custom failed, and quotes the type in its error.
  EXPECT_EQ(Show("*", "*", "*"), kResultFailed);
  EXPECT_EQ(host.texts(HostMessage::Error),
            Texts{"変換エラー (EditField関数)\r\n不正な項目タイプが渡されました   FT_ZAIKYU_FLG"});
  // The row begun for the first race stays in the table, empty.
  EXPECT_EQ(table.Rows, std::vector<Texts>{{}});

  SaveDefinition("RA", 0, {Field("SE", 29, 2, "9", 1, -1, "馬番")});
  // The RA query returns no SE record, so the visible SE field fails with the custom failure code.
  EXPECT_EQ(Show("*", "*", "*"), kResultCustomFailed);
}

TEST_F(ShowCustomDataTest, AMissingDefinitionEndsTheRunWithItsWarning) {
  EXPECT_EQ(Show("*", "*", "*"), kResultNoData);
  EXPECT_EQ(host.texts(HostMessage::Warn), Texts{"指定された定義ファイルが存在しません"});
  // Without a definition not even a title row is written.
  EXPECT_TRUE(table.Rows.empty());
}

TEST(CustomCsv, QuotesCellsThatHoldASeparatorAQuoteOrALineBreak) {
  CustomTable table;
  table.Rows = {{"a", "", "b,c"}, {"say \"x\"", "two\r\nlines", "\n"}, {}};
  // Empty cells stay bare, a lone LF is quoted too, an empty row becomes an empty line, and every
  // row ends in CR LF.
  EXPECT_EQ(CustomCsvText(table),
            "a,,\"b,c\"\r\n\"say \"\"x\"\"\",\"two\r\nlines\",\"\n\"\r\n\r\n");
}

}  // namespace
