// ftp upload: the timer page's "手動FTP転送": every file of the representative folder to the FTP
// account of the settings, each deleted once uploaded.

#include "cli/cli_core.h"
#include "util/host.h"
#include "util/result_codes.h"

namespace {

int RunFtp(CliContext& context, const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0] != "upload") {
    context.host.warn("使い方: ostravel-cli ftp upload");
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  core->Config().FtpEnabled = true;  // the command is the window's "FTP=ON" and button at once
  RunOutcome outcome = core->UploadByFtp();
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

}  // namespace

REGISTER_CLI_COMMAND(ftp, "ftp", "upload",
                     "代表フォルダのファイルを FTP で転送し、転送したファイルを削除する",
                     RunFtp);
