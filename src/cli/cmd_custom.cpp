// custom: the page "カスタム出力" and its display sheet without the window.
//   custom update [--refetch]      run kind 11, the week database from stored data
//   custom update-realtime         run kind 12, from the real-time results of the race days
//   custom show NAME [--date yyyymmdd|*] [--course CC|*] [--race RR|*] [--csv FILE]
//               [--xlsx FILE]      the display run of the user definition NAME, printed as tab-
//                                  separated lines, or written as a CSV file (code page 932)
//                                  and/or an Excel workbook, as the sheet's two buttons do
//   custom templates               the catalogue of data types and their templates
//   custom new NAME --template CODE  a user definition copied from a data type's template

#include "cli/cli_core.h"
#include "config/app_dir.h"
#include "config/tconfig.h"
#include "custom/custom_csv.h"
#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "custom/custom_engine.h"
#include "custom/custom_xlsx.h"
#include "custom/template_files.h"
#include "custom/week_database.h"
#include "custom/week_update.h"
#include "util/command_options.h"
#include "util/cp932.h"
#include "util/date_text.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <iostream>

namespace {

// The argument summary serves both the usage warning and the registered command's argument line.
constexpr const char* kArguments =
    "update [--refetch] | update-realtime | show NAME [--date yyyymmdd|*] [--course CC|*] "
    "[--race RR|*] [--csv FILE] [--xlsx FILE] | templates | new NAME --template CODE";
const std::string kUsage = std::string("使い方: ostravel-cli custom ") + kArguments;

// Every refusal warns and exits with kExitRefused. With no text given, the full usage line is
// shown.
int Refuse(CliContext& context, const std::string& text = kUsage) {
  context.host.warn(text);
  return kExitRefused;
}

// "*", or a number low..high written with two digits.
std::optional<std::string> TwoDigitFilter(const std::string& text, int low, int high) {
  // "*" passes through unchanged. Otherwise the parsed number must lie in low..high and is
  // rewritten with two digits: "3" gives "03", while "11" for a course gives nullopt.
  if (text == "*") return text;
  std::optional<int> number = ParseInteger(text);
  if (!number || *number < low || *number > high) return std::nullopt;
  return DecimalMinDigits(*number, 2);
}

// The settings of the program folder, loaded as the window loads them; nullopt after the
// message.
std::unique_ptr<TConfig> LoadConfig(CliContext& context) {
  auto config = std::make_unique<TConfig>(context.host, ResolveAppDir(context.options.home));
  // When the settings cannot be loaded, the caller gets null and the command exits with
  // kResultFailed.
  if (!LoadOrCreateSettings(*config)) return nullptr;
  return config;
}

int UpdateCommand(CliContext& context, const std::vector<std::string>& args) {
  CustomUpdateOrder order;
  for (const std::string& arg : args) {
    // Any argument other than --refetch refuses the whole command; repeating --refetch only sets
    // the flag again.
    if (arg != "--refetch") return Refuse(context);
    order.refetch = true;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  // The order is wrapped as a CustomUpdateOrder, the type that kind 11's work casts to.
  // RunCliOrder also closes the core.
  return RunCliOrder(*core, kRunCustomUpdate, order);
}

int UpdateRealtimeCommand(CliContext& context, const std::vector<std::string>& args) {
  if (!args.empty()) return Refuse(context);
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  // Kind 12's work ignores its order, so an empty RunOrder is enough.
  return RunCliOrder(*core, kRunCustomRealtime, RunOrder{});
}

void PrintTable(const CustomTable& table) {
  for (const std::vector<std::string>& row : table.Rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) std::cout << '\t';
      // Each cell is converted from code page 932 to UTF-8 separately, and cells are joined with
      // tabs.
      std::cout << Utf8FromCp932Lossy(row[i]);
    }
    std::cout << '\n';
  }
}

int ShowCommand(CliContext& context, const std::vector<std::string>& args) {
  // NAME must come first and must not start with "--"; rfind with position 0 tests for that
  // prefix.
  if (args.empty() || args[0].rfind("--", 0) == 0) {
    return Refuse(context, "出力定義ファイル名が指定されていません");
  }
  const std::string name = args[0];
  // Unset filters default to "*" so they match everything. --csv and --xlsx have no default, so
  // count() tells whether they were given.
  std::map<std::string, std::string> values{{"--date", "*"}, {"--course", "*"}, {"--race", "*"}};
  if (!ParseCommandOptions({args.begin() + 1, args.end()},
                           {"--date", "--course", "--race", "--csv", "--xlsx"}, values)) {
    return Refuse(context);
  }
  const std::string& date = values["--date"];
  // The date is only validated; unlike course and race, it is passed on as written.
  if (date != "*" && !ParseDate8(date))
    return Refuse(context, "--date には yyyymmdd か * を指定して下さい: " + date);
  std::optional<std::string> course = TwoDigitFilter(values["--course"], 1, 10);
  if (!course) {
    return Refuse(context, "--course には 01 から 10 か * を指定して下さい: " + values["--course"]);
  }
  std::optional<std::string> race = TwoDigitFilter(values["--race"], 1, 12);
  if (!race) {
    return Refuse(context, "--race には 01 から 12 か * を指定して下さい: " + values["--race"]);
  }

  // Settings are loaded only after every argument has passed, so a bad argument never reads or
  // creates the settings file.
  std::unique_ptr<TConfig> config = LoadConfig(context);
  if (!config) return kResultFailed;
  TdtmdlMain db(context.host);
  db.ConnectWeekDatabase(config->DbDir);
  TCustom definition(context.host);
  CustomTable table;
  int result = ShowCustomData(context.host, definition, db, config->UserDefDir, name, date, *course,
                              *race, table);
  // kResultNoData still goes on: without file options it prints the empty table and returns that
  // code.
  if (result != kResultOk && result != kResultNoData) return result;
  if (!values.count("--csv") && !values.count("--xlsx")) {
    PrintTable(table);
    return result;
  }
  // An empty table with file options requested warns and writes neither file.
  if (table.Rows.empty()) {
    context.host.warn("データ行がありません");
    return kResultNoData;
  }
  const std::string rows = " (" + std::to_string(table.Rows.size()) + " 行)\n";
  // The CSV file is written before the workbook, so a CSV failure returns before any workbook is
  // written.
  if (values.count("--csv")) {
    if (!ExportCustomCsv(context.host, values["--csv"], table)) return kResultFailed;
    std::cout << "CSV ファイル出力: " << values["--csv"] << rows;
  }
  if (values.count("--xlsx")) {
    if (!ExportCustomXlsx(context.host, values["--xlsx"], table)) return kResultFailed;
    std::cout << "Excel ファイル出力: " << values["--xlsx"] << rows;
  }
  return result;
}

int TemplatesCommand(CliContext& context, const std::vector<std::string>& args) {
  if (!args.empty()) return Refuse(context);
  TCustomDataType types;
  for (int i = 0; i < types.Count(); ++i) {
    const CustomDataTypeEntry& entry = types.At(i);
    std::string recordTypes;
    for (const std::string& type : entry.RecordTypes) {
      if (type.empty()) continue;
      // Empty record types are skipped and the rest are joined by single spaces; {"A", "", "B"}
      // gives "A B".
      recordTypes += (recordTypes.empty() ? "" : " ") + type;
    }
    std::cout << entry.Code << '\t' << entry.Name << '\t' << recordTypes << '\t'
              << types.TemplateFileName(i) << '\n';
  }
  return kResultOk;
}

int NewCommand(CliContext& context, const std::vector<std::string>& args) {
  std::map<std::string, std::string> values;
  if (args.empty() || args[0].rfind("--", 0) == 0 ||
      !ParseCommandOptions({args.begin() + 1, args.end()}, {"--template"}, values) ||
      !values.count("--template")) {
    return Refuse(context);
  }
  std::unique_ptr<TConfig> config = LoadConfig(context);
  if (!config) return kResultFailed;
  // The supplied templates are installed into the template folder before the new definition is
  // copied from it.
  InstallCustomTemplates(config->TemplateDir, kSuppliedTemplateDir);
  TCustomDataType types;
  TCustom definition(context.host);
  int result = NewCustomDefinition(context.host, types, definition, config->TemplateDir,
                                   config->UserDefDir, args[0], values["--template"]);
  if (result == kResultOk) {
    // The message names the definition as NAME plus ".dat" under the user definition folder.
    std::cout << "出力定義ファイルを作成しました: " << config->UserDefDir << "/" << args[0]
              << ".dat\n";
  }
  return result;
}

// Dispatches on the first word and passes the remaining words to the subcommand. A missing or
// unknown word gets the usage refusal.
int RunCustom(CliContext& context, const std::vector<std::string>& args) {
  if (args.empty()) return Refuse(context);
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "update") return UpdateCommand(context, rest);
  if (args[0] == "update-realtime") return UpdateRealtimeCommand(context, rest);
  if (args[0] == "show") return ShowCommand(context, rest);
  if (args[0] == "templates") return TemplatesCommand(context, rest);
  if (args[0] == "new") return NewCommand(context, rest);
  return Refuse(context);
}

}  // namespace

REGISTER_CLI_COMMAND(custom, "custom", kArguments,
                     "update: 週間データベースを蓄積系データで更新する（--refetch: 取得し直す）\n"
                     "      update-realtime: 週間データベースを開催日の速報系データで更新する\n"
                     "      show: 出力定義 NAME の出力を表示する（--csv・--xlsx でファイルに出力する）\n"
                     "      templates: データタイプとテンプレートの一覧を表示する\n"
                     "      new: データタイプのテンプレートから出力定義 NAME を作成する",
                     RunCustom);
