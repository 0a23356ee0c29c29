// clear-output: "出力先ディレクトリのクリア", deleting the files directly in the representative
// output folder after the question (answered by --yes/--no).

#include "cli/cli_core.h"
#include "util/host.h"
#include "util/result_codes.h"

namespace {

int RunClearOutput(CliContext& context, const std::vector<std::string>& args) {
  if (!args.empty()) {
    context.host.warn("使い方: ostravel-cli clear-output");
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  return ExitStatus(core->ClearOutDir());
}

}  // namespace

REGISTER_CLI_COMMAND(clear_output, "clear-output", "",
                     "代表フォルダのファイルをすべて削除する（削除前に確認します）",
                     RunClearOutput);
