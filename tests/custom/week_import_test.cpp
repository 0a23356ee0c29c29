// The importers on a real week database file: which record inserts, replaces, deletes or leaves
// a row, the columns cut from the records, and how a file's import fails.

#include "custom/sqlite_db.h"
#include "custom/week_import.h"
#include "util/cp932.h"
#include "util/fixed_width.h"
#include "util/jvdata_layout.h"
#include "util/result_codes.h"
#include "week_fixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Texts = std::vector<std::string>;

// Ties each data spec and record type to the table its import fills.
struct TableOf {
  const char* dataSpec;
  const char* type;
  const char* table;
};
constexpr TableOf kTables[] = {
    {"RACE", "RA", "RACE"},      {"RACE", "SE", "SEISEKI"},      {"RACE", "HR", "PAY"},
    {"RCVN", "RA", "KAKO_RACE"}, {"RCVN", "SE", "KAKO_SEISEKI"}, {"RCVN", "UM", "KYOSOBA"},
    {"RCVN", "KS", "KISHU"},     {"RCVN", "CH", "CHOKYOSHI"},
};

// An unknown pair gives an empty table name.
const char* TableFor(const std::string& dataSpec, const std::string& type) {
  for (const TableOf& t : kTables) {
    if (dataSpec == t.dataSpec && type == t.type) return t.table;
  }
  return "";
}

// A record of `type` with its data kind, creation date and a tag in its last bytes, so that two
// records of one key can be told apart.
std::string Keyed(const std::string& type, const std::string& kind, const std::string& made,
                  const std::string& tag) {
  // Key fields keep each builder's defaults, so two records of one type share a key and differ
  // only in kind, creation date and tag.
  std::string record;
  if (type == "SE") {
    record = SeRecord({.kind = kind, .made = made});
  } else if (type == "RA" || type == "HR") {
    record = RaceRecord(type, kind, made, "20260613", "05", "11");
  } else {
    record = MasterRecord(type, kind, made, type == "UM" ? "2020100001" : "01001");
  }
  // Position size - 3 with length 4 covers the last four bytes; in a 100-byte record, bytes 97 to
  // 100.
  PutField(record, static_cast<int>(record.size()) - 3, 4, tag);
  return record;
}

// Which record's row, if any, the table holds after both imports.
enum class Kept { None, First, Second };

// When firstKind is null, only the second record is imported.
struct RuleCase {
  const char* what;
  const char* dataSpec;
  const char* type;
  const char* firstKind;  // nullptr: no row stored before
  const char* firstMade;
  const char* kind;
  const char* made;
  Kept kept;
};

using WeekImportTest = WeekDbTest;

// A record changes a stored row only when its creation date is later; an equal or older date
// leaves the row. What a newer or first record does beyond that depends on its kind, data spec and
// record type, as the cases list, e.g. a newer kind 8 leaves a runner but replaces a payout.
TEST(WeekImportRules, NewerRecordsInsertReplaceDeleteOrLeaveTheRow) {
  const RuleCase cases[] = {
      {"new runner", "RACE", "SE", nullptr, "", "1", "20260602", Kept::Second},
      {"new runner of kind 8", "RACE", "SE", nullptr, "", "8", "20260602", Kept::Second},
      {"new runner of kind 9 is not inserted", "RACE", "SE", nullptr, "", "9", "20260602",
       Kept::None},
      {"new runner of kind 0 is not inserted", "RACE", "SE", nullptr, "", "0", "20260602",
       Kept::None},
      {"newer kind 9 deletes the runner", "RACE", "SE", "2", "20260601", "9", "20260602",
       Kept::None},
      {"newer kind 0 deletes the runner", "RACE", "SE", "2", "20260601", "0", "20260602",
       Kept::None},
      {"equal creation date leaves it", "RACE", "SE", "2", "20260601", "3", "20260601",
       Kept::First},
      {"older record leaves it", "RACE", "SE", "2", "20260602", "3", "20260601", Kept::First},
      {"newer kind 8 leaves the runner", "RACE", "SE", "2", "20260601", "8", "20260602",
       Kept::First},
      {"newer kind 7 replaces", "RACE", "SE", "2", "20260601", "7", "20260602", Kept::Second},
      {"newer kind that is no digit replaces", "RACE", "SE", "2", "20260601", "A", "20260602",
       Kept::Second},
      {"newer kind 8 leaves the race", "RACE", "RA", "1", "20260601", "8", "20260602", Kept::First},
      {"newer kind 9 deletes the race", "RACE", "RA", "1", "20260601", "9", "20260602", Kept::None},
      {"newer kind 8 replaces the payout", "RACE", "HR", "1", "20260601", "8", "20260602",
       Kept::Second},
      {"new payout of kind 9 is not inserted", "RACE", "HR", nullptr, "", "9", "20260602",
       Kept::None},
      {"new past race of kind 1 is not inserted", "RCVN", "RA", nullptr, "", "1", "20260602",
       Kept::None},
      {"newer kind 8 leaves the past race", "RCVN", "RA", "2", "20260601", "8", "20260602",
       Kept::First},
      {"new past run of kind 1 is not inserted", "RCVN", "SE", nullptr, "", "1", "20260602",
       Kept::None},
      {"newer kind 1 leaves the past run", "RCVN", "SE", "2", "20260601", "1", "20260602",
       Kept::First},
      {"new past run of kind 2", "RCVN", "SE", nullptr, "", "2", "20260602", Kept::Second},
      {"newer kind 7 replaces the past run", "RCVN", "SE", "2", "20260601", "7", "20260602",
       Kept::Second},
      {"newer kind 9 deletes the past run", "RCVN", "SE", "2", "20260601", "9", "20260602",
       Kept::None},
      {"new horse of kind 0 is not inserted", "RCVN", "UM", nullptr, "", "0", "20260602",
       Kept::None},
      {"new horse of kind 9", "RCVN", "UM", nullptr, "", "9", "20260602", Kept::Second},
      {"newer kind 9 replaces the horse", "RCVN", "UM", "1", "20260601", "9", "20260602",
       Kept::Second},
      {"newer kind 0 deletes the horse", "RCVN", "UM", "1", "20260601", "0", "20260602",
       Kept::None},
      {"newer kind 0 deletes the jockey", "RCVN", "KS", "1", "20260601", "0", "20260602",
       Kept::None},
      {"equal date leaves the trainer", "RCVN", "CH", "1", "20260601", "2", "20260601",
       Kept::First},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own database, so no row carries over between cases.
    WeekDb t;  // a fresh database for each case
    std::string first = c.firstKind ? Keyed(c.type, c.firstKind, c.firstMade, "AAAA") : "";
    std::string second = Keyed(c.type, c.kind, c.made, "BBBB");
    if (c.firstKind) {
      ASSERT_EQ(t.Import(c.dataSpec, c.type, {first}), kResultOk);
    }
    ASSERT_EQ(t.Import(c.dataSpec, c.type, {second}), kResultOk);
    Texts expected;
    if (c.kept == Kept::First) expected = {first};
    if (c.kept == Kept::Second) expected = {second};
    // The REC_ column holds the whole record, so its tag shows which import's row was kept.
    EXPECT_EQ(t.Rows(std::string("select REC_") + c.type + " from " + TableFor(c.dataSpec, c.type)),
              expected);
    // None of these outcomes counts as an error.
    EXPECT_TRUE(t.host.messages.empty());
  }
}

TEST_F(WeekImportTest, CutsTheKeyAndOtherColumnsFromTheRecord) {
  RunnerFields runner{.kind = "7",
                      .made = "20260612",
                      .number = "03",
                      .horse = "2021104321",
                      .name = Sjis("テストホース"),
                      .trainer = "01122",
                      .jockey = "05339",
                      .abnormality = "4",
                      .placing = "00"};
  ASSERT_EQ(Import("RACE", "SE", {SeRecord(runner)}), kResultOk);
  // KAKUTEI is not the placing as given: abnormality "4" with placing "00" is stored as "92".
  // Every other column is the field as written.
  EXPECT_EQ(Rows("select REC_ASS, DATA_ASS, MAKEYMD, KAISAIYMD, JOCODE, RACENO, UMACODE, UMABAN,"
                 " CHCODE, KICODE, KAKUTEI from SEISEKI"),
            Texts{"SE|7|20260612|20260613|05|11|2021104321|03|01122|05339|92"});
  // The horse name keeps its blanks: the column is the field's bytes.
  EXPECT_EQ(Rows("select BAMEI from SEISEKI"), Texts{Sjis("テストホース") + std::string(24, ' ')});

  // A past run is stored under the horse code and the meeting date, here the default horse with
  // the date 20250105.
  ASSERT_EQ(Import("RCVN", "SE", {SeRecord({.kind = "7", .date = "20250105"})}), kResultOk);
  EXPECT_EQ(Rows("select UMACODE, KAISAIYMD, JOCODE, RACENO from KAKO_SEISEKI"),
            Texts{"2020100001|20250105|05|11"});
  ASSERT_EQ(Import("RCVN", "KS", {MasterRecord("KS", "1", "20260601", "05339")}), kResultOk);
  EXPECT_EQ(Rows("select REC_ASS, KICODE from KISHU"), Texts{"KS|05339"});
}

// The empty line and the two skipped records count too, so the log says 4. A horse code of all
// zeros is not stored, and a new record of kind 9 is not inserted.
TEST_F(WeekImportTest, CountsEveryLineAndSkipsUnregisteredHorses) {
  std::vector<std::string> records = {
      SeRecord({.horse = "2020100001"}),
      SeRecord({.horse = "0000000000"}),
      SeRecord({.kind = "9", .horse = "2020100002"}),
      "",
  };
  ASSERT_EQ(Import("RACE", "SE", records), kResultOk);
  EXPECT_EQ(Rows("select UMACODE from SEISEKI"), Texts{"2020100001"});
  EXPECT_EQ(Log().back(), "> SE …… 4件");
}

TEST_F(WeekImportTest, MissingOrEmptyFileImportsNothingAndLogsNothing) {
  // RACE_HR.txt was never written, so this imports from a file that does not exist.
  EXPECT_EQ(ImportRecordFile(context, db, "RACE", "HR", "RACE_HR.txt"), kResultOk);
  WriteTemp("RACE_RA.txt", {});
  EXPECT_EQ(ImportRecordFile(context, db, "RACE", "RA", "RACE_RA.txt"), kResultOk);
  // Neither file adds a line to the log, not even a count of zero.
  EXPECT_TRUE(Log().empty());
}

TEST_F(WeekImportTest, FailingRecordsShowTheFirstMessageAndLogEveryOne) {
  // The trigger aborts only the inserts of runners 02 and 03, and the rest of the file goes on.
  db.connWeek().Exec(
      "create trigger refuse before insert on SEISEKI when new.UMABAN in ('02', '03') "
      "begin select raise(abort, 'refused'); end");
  ASSERT_EQ(Import("RACE", "SE",
                   {SeRecord({.number = "01", .horse = "2020100001"}),
                    SeRecord({.number = "02", .horse = "2020100002", .name = Sjis("ニバン")}),
                    SeRecord({.number = "03", .horse = "2020100003"}),
                    SeRecord({.number = "04", .horse = "2020100004"})}),
            kResultOk);
  EXPECT_EQ(Rows("select UMABAN from SEISEKI order by UMABAN"), (Texts{"01", "04"}));
  // Only the first failing record is shown as a message, and the import still returns kResultOk.
  std::vector<std::string> errors = host.texts(HostMessage::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The name field is 36 bytes: "ニバン" takes 6 in code page 932, and the 30 blanks after it stay in
  // the message. Runner 03, with no name, shows 36 blanks.
  std::string name = "ニバン" + std::string(30, ' ');
  EXPECT_EQ(errors[0],
            "成績データ更新エラー\r\nrefused\r\nデータ区分 = 1\r\n開催日 = 20260613\r\n"
            "場コード = 05\r\nレース = 11\r\n馬番 = 02\r\n馬名 = " +
                name);
  // Each failure is logged with the parts of its message joined by " / ", followed by the line
  // count and then the error count.
  EXPECT_EQ(Log(), (Texts{"> 成績データ更新エラー / refused / データ区分 = 1 / 開催日 = 20260613 / "
                          "場コード = 05 / レース = 11 / 馬番 = 02 / 馬名 = " +
                              name,
                          "> 成績データ更新エラー / refused / データ区分 = 1 / 開催日 = 20260613 / "
                          "場コード = 05 / レース = 11 / 馬番 = 03 / 馬名 = " +
                              std::string(36, ' '),
                          "> SE …… 4件", "> 2 件エラー"}));
}

TEST_F(WeekImportTest, AShortRecordFailsAloneWithItsKey) {
  // Cut to 100 bytes, the record still holds its horse code, which the message names along with
  // the length found.
  std::string shortRecord = MasterRecord("UM", "1", "20260601", "2020100009").substr(0, 100);
  ASSERT_EQ(Import("RCVN", "UM", {shortRecord, MasterRecord("UM", "1", "20260601", "2020100001")}),
            kResultOk);
  // Only the short record fails; the record after it is stored.
  EXPECT_EQ(Rows("select UMACODE from KYOSOBA"), Texts{"2020100001"});
  EXPECT_EQ(host.texts(HostMessage::Error),
            Texts{"競走馬マスタ更新エラー\r\nレコード長が不足しています（100 バイト）\r\n"
                  "馬コード = 2020100009"});
}

TEST_F(WeekImportTest, AFileThatCannotGoOnIsRolledBackWhole) {
  ASSERT_EQ(Import("RCVN", "CH", {MasterRecord("CH", "1", "20260601", "01001")}), kResultOk);
  // RAISE(ROLLBACK) ends the transaction itself, as a full disk would.
  db.connWeek().Exec(
      "create trigger fail before insert on CHOKYOSHI when new.CHCODE = '01003' "
      "begin select raise(rollback, 'disk full'); end");
  // 01002 went in before 01003 failed, but the whole file's transaction is rolled back. Only the
  // row from the earlier import remains, and the import returns kResultCustomFailed.
  EXPECT_EQ(Import("RCVN", "CH",
                   {MasterRecord("CH", "1", "20260601", "01002"),
                    MasterRecord("CH", "1", "20260601", "01003"),
                    MasterRecord("CH", "1", "20260601", "01004")}),
            kResultCustomFailed);
  EXPECT_EQ(Rows("select CHCODE from CHOKYOSHI"), Texts{"01001"});
  // The log ends with the exception line followed by the abort line.
  EXPECT_EQ(Log().back(), "> トランザクションが中断されました");
  EXPECT_EQ(Log()[Log().size() - 2], "> WEEKデータベース更新で例外エラー発生");
}

TEST_F(WeekImportTest, AMissingTableStopsTheFileWithTheOpenError) {
  // With KISHU dropped the table cannot be opened, so the file stops before any record. One
  // "テーブルOPEN例外" message is shown, and the exception line comes first in the log.
  db.connWeek().Exec("drop table KISHU");
  EXPECT_EQ(Import("RCVN", "KS", {MasterRecord("KS", "1", "20260601", "00501")}),
            kResultCustomFailed);
  ASSERT_EQ(host.texts(HostMessage::Error).size(), 1u);
  EXPECT_EQ(host.texts(HostMessage::Error)[0].rfind("テーブルOPEN例外\r\n", 0), 0u);
  EXPECT_EQ(Log()[0], "> WEEKデータベース更新で例外エラー発生");
}

TEST_F(WeekImportTest, ImportTimeIsAddedToTheRunsUpdateTime) {
  std::chrono::milliseconds now{1000};
  // Each clock read is 250 ms after the last. An update time of 250 ms therefore means the import
  // reads the clock once before and once after, with no read in between, and adds the difference.
  context.SetClock([&now] { return now += std::chrono::milliseconds(250); });
  ASSERT_EQ(Import("RACE", "RA", {RaceRecord("RA", "1", "20260601", "20260613", "05", "01")}),
            kResultOk);
  EXPECT_EQ(context.Figures().UpdateTime, std::chrono::milliseconds(250));
}

}  // namespace
