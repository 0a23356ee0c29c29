/*
 * Imports text files of fixed-width JV-Data records into the week database. Each importer is one
 * row of ImporterDefs, naming the data spec, record type, table, key columns and import rule.
 * TJVTables finds the row, opens a transaction and builds a TableImporter, whose prepared
 * statements look up, write and delete rows by key. ImportRecordFile runs one file through
 * OpenTable, ImportLine per line, then CloseTable, rolling back when the file cannot be read to
 * the end. Failing records are logged and counted without stopping the file; only the first is
 * shown to the user.
 */
#include "custom/week_import.h"

#include "custom/sqlite_db.h"
#include "custom/week_database.h"
#include "run/run_context.h"
#include "util/code_converters.h"
#include "util/cp932.h"
#include "util/fixed_width.h"
#include "util/host.h"
#include "util/jvdata_layout.h"
#include "util/line_reader.h"
#include "util/result_codes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

// What a newer record does to a row, by importer.
enum class ImportRule {
  WeekRace,  // RA and SE of this week
  Payout,    // HR
  PastRace,  // RA and SE of past races
  Master,    // UM, KS, CH
};

// How a record that fails is described in its message.
enum class MessageForm { Master, Race, Runner, PastRunner };

struct ImportColumn {
  const char* name;
  // pos is a 1-based byte position and len a byte count, as CutField takes them.
  int pos;
  int len;
  bool arrivalKey = false;  // ArrivalSortKey of the placing (pos, len) and the abnormality code
};

struct ImporterDef {
  const char* dataSpec;
  const char* recordType;
  const char* table;
  ImportRule rule;
  std::size_t keyCount;  // the first keyCount columns form the primary key, in key order
  std::vector<ImportColumn> columns;
  // The table column that receives the whole record line.
  const char* recordColumn;
  MessageForm form;
  const char* title;      // first line of the message
  const char* codeLabel;  // masters: the code's label, the code at 12 with codeLength bytes
  int codeLength;
};

namespace {

// The positions of the meeting date, course and race number, shared by every importer keyed by
// race.
constexpr ImportColumn kMeetingDate{"KAISAIYMD", 12, 8};
constexpr ImportColumn kCourse{"JOCODE", 20, 2};
constexpr ImportColumn kRace{"RACENO", 26, 2};
constexpr ImportColumn kRunnerHorse{"UMACODE", 31, 10};
// Has no column of its own; it is read only beside the placing to build the arrival sort key.
constexpr ImportColumn kAbnormality{"", 332, 1};
constexpr ImportColumn kHorseName{"BAMEI", 41, 36};
constexpr ImportColumn kHorseNumber{"UMABAN", 29, 2};

// TImportRA, TImportSE, TImportHR, TImportKakoRA, TImportKakoSE, TImportUM, TImportKS and
// TImportCH, as data for the one importer below.
const std::vector<ImporterDef>& ImporterDefs() {
  // clang-format off
  static const std::vector<ImporterDef> defs = {
      {"RACE", "RA", "RACE", ImportRule::WeekRace, 3, {kMeetingDate, kCourse, kRace}, "REC_RA",
       MessageForm::Race, "レースデータ更新エラー", "", 0},
      {"RACE", "SE", "SEISEKI", ImportRule::WeekRace, 4,
       {kMeetingDate, kCourse, kRace, kRunnerHorse, kHorseNumber, kHorseName, {"CHCODE", 86, 5},
        {"KICODE", 297, 5}, {"KAKUTEI", 335, 2, true}},
       "REC_SE", MessageForm::Runner, "成績データ更新エラー", "", 0},
      {"RACE", "HR", "PAY", ImportRule::Payout, 3, {kMeetingDate, kCourse, kRace}, "REC_HR",
       MessageForm::Race, "払戻データ更新エラー", "", 0},
      {"RCVN", "RA", "KAKO_RACE", ImportRule::PastRace, 3, {kMeetingDate, kCourse, kRace},
       "REC_RA", MessageForm::Race, "過去レースデータ更新エラー", "", 0},
      {"RCVN", "SE", "KAKO_SEISEKI", ImportRule::PastRace, 2,
       {kRunnerHorse, kMeetingDate, kCourse, kRace}, "REC_SE", MessageForm::PastRunner,
       "過去成績データ更新エラー", "", 0},
      {"RCVN", "UM", "KYOSOBA", ImportRule::Master, 1, {{"UMACODE", 12, 10}}, "REC_UM",
       MessageForm::Master, "競走馬マスタ更新エラー", "馬コード", 10},
      {"RCVN", "KS", "KISHU", ImportRule::Master, 1, {{"KICODE", 12, 5}}, "REC_KS",
       MessageForm::Master, "騎手マスタ更新エラー", "騎手コード", 5},
      {"RCVN", "CH", "CHOKYOSHI", ImportRule::Master, 1, {{"CHCODE", 12, 5}}, "REC_CH",
       MessageForm::Master, "調教師マスタ更新エラー", "調教師コード", 5},
  };
  // clang-format on
  return defs;
}

const ImporterDef* FindImporter(std::string_view dataSpec, std::string_view recordType) {
  for (const ImporterDef& def : ImporterDefs()) {
    // The spec and record type together pick the importer; a pair with no row gives null.
    if (def.dataSpec == dataSpec && def.recordType == recordType) return &def;
  }
  return nullptr;
}

enum class Action { None, Write, Delete };

// The import rules: what a record of data kind `kind` does to its row, found or not.
Action Decide(ImportRule rule, bool found, char kind) {
  // Masters delete on kind '0'; the other rules delete on '0' or '9'.
  bool deleted = rule == ImportRule::Master ? kind == '0' : kind == '0' || kind == '9';
  if (!found) {
    // Deleting a row that is not there does nothing.
    if (deleted) return Action::None;
    if (rule == ImportRule::PastRace && kind == '1') return Action::None;
    return Action::Write;
  }
  if (deleted) return Action::Delete;
  // Kind '8' leaves an existing race row alone under both race rules, though it still writes a
  // missing one. For example, PastRace, found, kind '9' gives Delete, while Payout, found, kind
  // '8' gives Write.
  if ((rule == ImportRule::WeekRace || rule == ImportRule::PastRace) && kind == '8') {
    return Action::None;
  }
  // Past-race kind '1' never writes, whether or not the row exists.
  if (rule == ImportRule::PastRace && kind == '1') return Action::None;
  return Action::Write;
}

std::string Shown(std::string_view cp932) { return Utf8FromCp932Lossy(cp932); }

std::string RaceLines(std::string_view line) {
  return "開催日 = " + Shown(CutField(line, 12, 8)) +
         "\r\n場コード = " + Shown(CutField(line, 20, 2)) +
         "\r\nレース = " + Shown(CutField(line, 26, 2));
}

// The message of a record that failed with `what`; `writing` tells writing the row from
// searching for it.
std::string Describe(const ImporterDef& def, std::string_view line, const std::string& what,
                     bool writing) {
  // Every message starts with the importer's title and the failure text; the rest identifies the
  // record in the importer's form.
  std::string text = std::string(def.title) + "\r\n" + what + "\r\n";
  std::string kind = "データ区分 = " + Shown(CutField(line, 3, 1)) + "\r\n";
  std::string name = "馬名 = " + Shown(CutField(line, 41, 36));
  switch (def.form) {
    case MessageForm::Master:
      return text + def.codeLabel + " = " + Shown(CutField(line, 12, def.codeLength));
    case MessageForm::Race:
      return text + RaceLines(line);
    case MessageForm::Runner:
      // The data-kind line appears only when the failure came after the lookup.
      return text + (writing ? kind : "") + RaceLines(line) +
             "\r\n馬番 = " + Shown(CutField(line, 29, 2)) + "\r\n" + name;
    case MessageForm::PastRunner:
      return text + (writing ? kind : "") + name + "\r\n開催日 = " + Shown(CutField(line, 12, 8));
  }
  return text;
}

// For the week SE importer, this gives " WHERE KAISAIYMD = ?1 AND JOCODE = ?2 AND RACENO = ?3 AND
// UMACODE = ?4". The parameters are numbered in key order, so Bind(i + 1) fills the matching key
// column.
std::string KeyWhere(const ImporterDef& def) {
  std::string where;
  for (std::size_t i = 0; i < def.keyCount; ++i) {
    where += (i == 0 ? " WHERE " : " AND ") + std::string(def.columns[i].name) + " = ?" +
             std::to_string(i + 1);
  }
  return where;
}

std::string WriteSql(const ImporterDef& def) {
  // Parameters 1 to 3 are the record type, the data kind and the creation date; the defined
  // columns follow from 4, and the whole line comes last.
  std::string names = "REC_ASS, DATA_ASS, MAKEYMD";
  std::string values = "?1, ?2, ?3";
  int index = 3;
  for (const ImportColumn& column : def.columns) {
    names += std::string(", ") + column.name;
    values += ", ?" + std::to_string(++index);
  }
  names += std::string(", ") + def.recordColumn;
  values += ", ?" + std::to_string(++index);
  // INSERT OR REPLACE replaces a row that conflicts on a unique key, so one statement serves both
  // new and changed rows.
  return std::string("INSERT OR REPLACE INTO ") + def.table + " (" + names + ") VALUES (" + values +
         ")";
}

}  // namespace

// One importer: its record length and its three prepared statements.
class TableImporter {
 public:
  // The three statements are prepared once here and reused for every line of the file.
  explicit TableImporter(SqliteDb& db, const ImporterDef& def)
      : def_(def),
        recordBytes_(static_cast<std::size_t>(JvRecordLength(def.recordType)) - 2),
        find_(db, std::string("SELECT MAKEYMD FROM ") + def.table + KeyWhere(def)),
        write_(db, WriteSql(def)),
        delete_(db, std::string("DELETE FROM ") + def.table + KeyWhere(def)) {}

  // 0, or 90 with the message in `error`.
  int Import(std::string_view line, std::string& error) {
    // A short line fails before any statement runs, and its message leaves out the data kind.
    if (line.size() < recordBytes_) {
      error = Describe(def_, line,
                       "レコード長が不足しています（" + std::to_string(line.size()) + " バイト）",
                       false);
      return kResultCustomFailed;
    }
    const bool runner = def_.form == MessageForm::Runner || def_.form == MessageForm::PastRunner;
    if (runner && CutField(line, 31, 10) == "0000000000") return kResultOk;

    bool writing = false;
    try {
      // Keys are cut through Cut, just as WriteRow cuts its columns, so a key always matches the
      // value that was stored.
      for (std::size_t i = 0; i < def_.keyCount; ++i) find_.Bind(int(i) + 1, Cut(line, i));
      bool found = find_.Step();
      std::string stored = found ? std::string(find_.Column(0)) : std::string();
      // The lookup is reset right after the stored date is copied, so its column view is never
      // read after the reset and the statement is ready for the next line.
      find_.Reset();
      std::string_view made = CutField(line, 4, 8);
      // Creation dates compare as 8-digit text, and only a strictly newer record goes on. A record
      // made 20240301 is ignored against a stored 20240302, and so is one with an equal date.
      if (found && !(made > std::string_view(stored))) return kResultOk;

      writing = true;
      // Byte 3 of the record is the data kind.
      switch (Decide(def_.rule, found, line[2])) {
        case Action::None:
          return kResultOk;
        case Action::Delete:
          for (std::size_t i = 0; i < def_.keyCount; ++i) delete_.Bind(int(i) + 1, Cut(line, i));
          delete_.Step();
          delete_.Reset();
          return kResultOk;
        case Action::Write:
          WriteRow(line);
          return kResultOk;
      }
    } catch (const SqliteError& e) {
      // Any of the three statements may have thrown mid-run, so all are reset to be ready for the
      // next line.
      find_.Reset();
      write_.Reset();
      delete_.Reset();
      error = Describe(def_, line, e.what(), writing);
    }
    return kResultCustomFailed;
  }

 private:
  std::string Cut(std::string_view line, std::size_t column) const {
    const ImportColumn& c = def_.columns[column];
    if (c.arrivalKey) {
      // Combines the placing with the abnormality code at position 332.
      return ArrivalSortKey(CutField(line, c.pos, c.len),
                            CutField(line, kAbnormality.pos, kAbnormality.len));
    }
    return std::string(CutField(line, c.pos, c.len));
  }

  void WriteRow(std::string_view line) {
    write_.Bind(1, CutField(line, 1, 2));
    write_.Bind(2, CutField(line, 3, 1));
    write_.Bind(3, CutField(line, 4, 8));
    int index = 3;
    for (std::size_t i = 0; i < def_.columns.size(); ++i) write_.Bind(++index, Cut(line, i));
    // The whole line goes into the record column beside the cut values.
    write_.Bind(++index, line);
    write_.Step();
    write_.Reset();
  }

  const ImporterDef& def_;
  std::size_t recordBytes_;
  SqliteStatement find_;
  SqliteStatement write_;
  SqliteStatement delete_;
};

TJVTables::TJVTables(SqliteDb& db) : db_(db) {}

TJVTables::~TJVTables() = default;

int TJVTables::OpenTable(std::string_view dataSpec, std::string_view recordType,
                         std::string& error) {
  const ImporterDef* def = FindImporter(dataSpec, recordType);
  // A pair with no importer is not an error: nothing is opened, and ImportLine then passes every
  // line over.
  if (def == nullptr) return kResultOk;
  try {
    // The transaction is held locally until the importer is built. If a prepare throws, the local
    // owner dies and rolls the transaction back.
    auto transaction = std::make_unique<SqliteTransaction>(db_);
    importer_ = std::make_unique<TableImporter>(db_, *def);
    transaction_ = std::move(transaction);
    def_ = def;
    return kResultOk;
  } catch (const SqliteError& e) {
    importer_.reset();
    error = e.what();
    return kResultCustomFailed;
  }
}

int TJVTables::ImportLine(std::string_view dataSpec, std::string_view line, std::string& error) {
  // A line of another spec or record type is accepted without import, so a mixed file writes only
  // the opened type.
  if (def_ == nullptr || def_->dataSpec != dataSpec || line.substr(0, 2) != def_->recordType) {
    return kResultOk;
  }
  return importer_->Import(line, error);
}

int TJVTables::CloseTable(bool commit, std::string& error) {
  int result = kResultOk;
  // The importer's statements are finalized before the COMMIT or ROLLBACK runs.
  importer_.reset();
  def_ = nullptr;
  if (transaction_) {
    try {
      if (commit) {
        transaction_->Commit();
      } else {
        transaction_->Rollback();
      }
    } catch (const SqliteError& e) {
      error = e.what();
      result = kResultCustomFailed;
    }
    // The transaction is dropped even after a failed commit; open_ is still set then, so its
    // destructor tries a rollback.
    transaction_.reset();
  }
  return result;
}

namespace {

// Why the line loop of a file cannot go on; the file is then rolled back.
struct ImportAborted {
  std::string reason;
};

std::string OneLine(std::string text) {
  // Each CR LF becomes " / " so a multi-line message fits one log line. The search resumes at the
  // replacement, which holds no CR LF.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.replace(at, 2, " / ");
  }
  return text;
}

}  // namespace

int ImportRecordFile(RunContext& context, TdtmdlMain& db, std::string_view dataSpec,
                     std::string_view recordType, const std::string& fileName) {
  const std::chrono::milliseconds start = context.Now();
  const std::string path = context.config().TempDir + "/" + fileName;
  struct stat info {};
  // A missing or empty file has nothing to import and counts as success. No time is added for it.
  if (::stat(path.c_str(), &info) != 0 || info.st_size == 0) return kResultOk;

  Host& host = context.host();
  TJVTables tables(db.connWeek());
  int result = kResultOk;
  std::string error;
  try {
    LineReader reader;
    if (!reader.open(path)) throw ImportAborted{fileName + ": " + std::strerror(errno)};
    // OpenTable fails only when starting the transaction or preparing a statement fails, and that
    // failure is shown before the abort.
    if (tables.OpenTable(dataSpec, recordType, error) != kResultOk) {
      host.error("テーブルOPEN例外\r\n" + error);
      throw ImportAborted{error};
    }
    int lines = 0;
    int failures = 0;
    std::string_view line;
    for (LineReader::Result read = reader.next(line); read != LineReader::Result::End;
         read = reader.next(line)) {
      if (read != LineReader::Result::Line) {
        // lines + 1 is the 1-based number of the line that could not be read.
        throw ImportAborted{fileName + ": " + std::to_string(lines + 1) + " 行目が読めません"};
      }
      ++lines;
      if (tables.ImportLine(dataSpec, line, error) == kResultOk) continue;
      // Only the first failure of the file is shown to the user; every failure is logged.
      if (++failures == 1) host.error(error);
      context.AddLog("> " + OneLine(error), 0, 0);
      // SQLite ends the transaction itself after some failures (a full disk, an I/O error):
      // what follows would no longer be one file's all-or-nothing import.
      if (!db.connWeek().InTransaction()) throw ImportAborted{"トランザクションが中断されました"};
    }
    // A failed commit also aborts, and the catch below then rolls back.
    if (tables.CloseTable(true, error) != kResultOk) throw ImportAborted{error};
    context.AddLog("> " + std::string(recordType) + " …… " + std::to_string(lines) + "件", 0, 0);
    if (failures > 0) context.AddLog("> " + std::to_string(failures) + " 件エラー", 0, 0);
  } catch (const ImportAborted& aborted) {
    // The rollback's own error is left unreported, since the file has already failed.
    tables.CloseTable(false, error);
    context.AddLog("> WEEKデータベース更新で例外エラー発生", 0, 0);
    if (!aborted.reason.empty()) context.AddLog("> " + OneLine(aborted.reason), 0, 0);
    result = kResultCustomFailed;
  }
  // The time is counted for each file that was opened, whether it succeeded or failed.
  context.Figures().UpdateTime += context.Now() - start;
  return result;
}
