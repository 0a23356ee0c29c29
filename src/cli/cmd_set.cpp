// set N: the set page's run (run kind 1) for set N, as its start button starts it.

#include "cli/cli_core.h"
#include "sets/set_def.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

namespace {

int RunSetCommand(CliContext& context, const std::vector<std::string>& args) {
  std::optional<int> number = args.size() == 1 ? ParseInteger(args[0]) : std::nullopt;
  if (!number || *number < 1 || *number > kSetCount) {
    context.host.warn("使い方: ostravel-cli set N（N はセット番号 1～13）");
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  return RunCliOrder(*core, kRunSet, *number);
}

}  // namespace

REGISTER_CLI_COMMAND(set, "set", "N",
                     "セット N のデータ種別を、前回の最終タイムスタンプ以降について取得する\n"
                     "      （出力先: セット取得のフォルダ）",
                     RunSetCommand);
