// individual-stored: the "[個] 蓄積" page's run (one stored-data request into output folder
// slot 18), with the page's inputs taken from the options.

#include "run/individual_acquisition.h"
#include "cli/cli_core.h"
#include "util/command_options.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

namespace {

// Every option in this usage line is required.
constexpr const char* kUsage =
    "使い方: ostravel-cli individual-stored --dataspec 種別 --from yyyymmddhhnnss --option N";

int RunIndividualStoredCommand(CliContext& context, const std::vector<std::string>& args) {
  std::map<std::string, std::string> values;
  // All three options must be present; any parse failure or fewer than three values is refused
  // with the usage text.
  if (!ParseCommandOptions(args, {"--dataspec", "--from", "--option"}, values) || values.size() != 3) {
    context.host.warn(kUsage);
    return kExitRefused;
  }
  // Kind, date and option are all parsed here but checked in that order, so only the first failing
  // one is reported.
  int kindIndex = DataSpecIndex(kIndividualStoredKinds, values["--dataspec"]);
  const std::string& from = values["--from"];
  std::optional<int> option = ParseInteger(values["--option"]);
  if (kindIndex < 0) {
    context.host.warn("蓄積系のデータ種別ではありません（TOKU, RACE, … MING）: " + values["--dataspec"]);
    return kExitRefused;
  }
  // Fourteen digits are required; the date and time are not checked for validity.
  if (!IsDigits(from, 14)) {
    context.host.warn("--from は14桁の yyyymmddhhnnss で指定して下さい: " + from);
    return kExitRefused;
  }
  // The bound is the entry count of kIndividualOptions; the message spells it out as 1～4.
  if (!option || *option < 1 || *option > static_cast<int>(kIndividualOptions.size())) {
    context.host.warn("--option は 1～4 で指定して下さい: " + values["--option"]);
    return kExitRefused;
  }

  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  // The order carries the kind's name as given, not its index.
  return RunCliOrder(*core, kRunIndividualStored,
                     StoredOrder{values["--dataspec"], from, *option});
}

}  // namespace

REGISTER_CLI_COMMAND(individual_stored, "individual-stored",
                     "--dataspec 種別 --from yyyymmddhhnnss --option N",
                     "蓄積系のデータ種別を1つ、開始日時とオプション 1～4 を指定して取得する\n"
                     "      （出力先: 個別取得 蓄積系のフォルダ）",
                     RunIndividualStoredCommand);
