// The week database file: made from the schema when missing, refused and left alone when it is
// not a week database, and the clearing of the week's tables.

#include "custom/sqlite_db.h"
#include "custom/week_database.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "util/result_codes.h"
#include "week_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

TEST(WeekDatabaseConnect, CreatesAMissingFileWithEveryTableAndKeepsItsRowsNextTime) {
  TempDir dir;
  RecordingHost host;
  {
    // The inner scope closes the first connection before the second one opens the same file.
    TdtmdlMain db(host);
    ASSERT_TRUE(db.ConnectWeekDatabase(dir.path()));
    EXPECT_EQ(db.Path(), dir.file("week.db"));
    db.connWeek().Exec("insert into KISHU (KICODE, REC_KS) values ('00501', 'x')");
  }
  // The second connection opens the existing file rather than making a new one, so the row
  // inserted before is still there.
  TdtmdlMain again(host);
  ASSERT_TRUE(again.ConnectWeekDatabase(dir.path()));
  SqliteStatement count(again.connWeek(), "select count(*) from KISHU");
  ASSERT_TRUE(count.Step());
  EXPECT_EQ(count.Column(0), "1");
  // Each table in kWeekTables can be queried, showing that the schema made all of them.
  for (std::string_view table : kWeekTables) {
    EXPECT_NO_THROW(SqliteStatement(again.connWeek(), "select * from " + std::string(table)))
        << table;
  }
  EXPECT_TRUE(host.messages.empty());
  // Nothing but the database is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WeekDatabaseConnect, RefusesAFileThatIsNoWeekDatabaseAndLeavesItAsItIs) {
  struct Case {
    const char* what;
    std::string bytes;  // written as week.db; empty: a database lacking two tables
    const char* reason;
  };
  const Case cases[] = {
      {"not a database", std::string(4096, 'x'), "file is not a database"},
      {"tables missing", "", "テーブルがありません: PAY, KISHU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    RecordingHost host;
    std::string path = dir.file("week.db");
    // Empty bytes stand for a real week database made here and then stripped of PAY and KISHU.
    if (c.bytes.empty()) {
      TdtmdlMain made(host);
      ASSERT_TRUE(made.ConnectWeekDatabase(dir.path()));
      made.connWeek().Exec("drop table PAY; drop table KISHU");
    } else {
      WriteAll(path, c.bytes);
    }
    std::string before = ReadAll(path);

    TdtmdlMain db(host);
    // Either file is refused: no connection, one error giving the path and the reason (naming the
    // missing tables in the second case), and the file's bytes unchanged.
    EXPECT_FALSE(db.ConnectWeekDatabase(dir.path()));
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(host.texts(HostMessage::Error),
              Texts{"データベース初期化エラー\r\n\r\n" + path + "\r\n" + c.reason});
    EXPECT_EQ(ReadAll(path), before);
    // Clearing without a connection fails.
    EXPECT_EQ(db.ClearWeekDatabase(), kResultCustomFailed);
  }
}

TEST(WeekDatabaseConnect, AFolderThatCannotHoldTheFileIsReported) {
  TempDir dir;
  RecordingHost host;
  TdtmdlMain db(host);
  // The file cannot be made under a folder that does not exist, and the single error names the
  // full path of week.db.
  EXPECT_FALSE(db.ConnectWeekDatabase(dir.file("missing/db")));
  ASSERT_EQ(host.texts(HostMessage::Error).size(), 1u);
  EXPECT_EQ(host.texts(HostMessage::Error)[0].rfind(
                "データベース初期化エラー\r\n\r\n" + dir.file("missing/db/week.db") + "\r\n", 0),
            0u);
}

TEST_F(WeekDbTest, ClearingEmptiesTheWeekAndKeepsTheMasters) {
  ASSERT_EQ(Import("RACE", "RA", {RaceRecord("RA", "1", "20260601", "20260613", "05", "01")}), 0);
  ASSERT_EQ(Import("RACE", "SE", {SeRecord({})}), 0);
  ASSERT_EQ(Import("RACE", "HR", {RaceRecord("HR", "1", "20260601", "20260613", "05", "01")}), 0);
  ASSERT_EQ(Import("RCVN", "RA", {RaceRecord("RA", "2", "20260601", "20250105", "05", "01")}), 0);
  ASSERT_EQ(Import("RCVN", "SE", {SeRecord({.kind = "2", .date = "20250105"})}), 0);
  ASSERT_EQ(Import("RCVN", "UM", {MasterRecord("UM", "1", "20260601", "2020100001")}), 0);
  ASSERT_EQ(Import("RCVN", "KS", {MasterRecord("KS", "1", "20260601", "00501")}), 0);
  ASSERT_EQ(Import("RCVN", "CH", {MasterRecord("CH", "1", "20260601", "01001")}), 0);

  // Clearing empties every table except KYOSOBA, KISHU and CHOKYOSHI, which keep their one row
  // each.
  EXPECT_EQ(db.ClearWeekDatabase(), kResultOk);
  for (std::string_view table : kWeekTables) {
    bool master = table == "KYOSOBA" || table == "KISHU" || table == "CHOKYOSHI";
    EXPECT_EQ(Rows("select count(*) from " + std::string(table)), Texts{master ? "1" : "0"})
        << table;
  }
}

}  // namespace
