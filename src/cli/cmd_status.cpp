// status: the program's folders (and why that program folder), JV-Link's state, the emulator's
// store folder and the settings file, as the window shows them at start.

#include "cli/cli_core.h"
#include "config/app_dir.h"
#include "jvlink/jvlink_emulator.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <filesystem>
#include <iostream>

namespace {

// Refuses any argument, then prints the folders from the started core's configuration.
int RunStatus(CliContext& context, const std::vector<std::string>& args) {
  if (!args.empty()) {
    context.host.warn("使い方: ostravel-cli status");
    return kExitRefused;
  }
  // Resolved separately so that the rule that chose the program folder (home.source) can be
  // printed beside it.
  AppDirChoice home = ResolveAppDirChoice(context.options.home);
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  const TConfig& config = core->Config();
  std::string store = JvLinkEmulator(config.AppDir, context.options.store).StoreDir();
  std::error_code error;
  // The error_code overload makes a failing check count as a missing folder instead of throwing; a
  // missing store adds the hint to pass --store.
  bool storeThere = std::filesystem::is_directory(store, error);
  std::cout << "プログラムのフォルダ : " << config.AppDir << "（" << home.source << "）\n"
            << "作業フォルダ         : " << config.TempDir << '\n'
            << "データベースフォルダ : " << config.DbDir << '\n'
            << "テンプレートフォルダ : " << config.TemplateDir << '\n'
            << "ユーザー定義フォルダ : " << config.UserDefDir << '\n'
            << "ログ保存フォルダ     : " << config.LogSaveDir << '\n'
            << "設定ファイル         : " << config.IniPath << '\n'
            << "代表フォルダ         : " << config.OutDir[0] << '\n'
            << core->LinkStatus() << '\n'
            << "JV-Link エミュレーターのストアフォルダ : " << store
            << (storeThere ? "" : "（ありません。--store フォルダ で指定して下さい）") << '\n';
  return kResultOk;
}

}  // namespace

REGISTER_CLI_COMMAND(status, "status", "",
                     "プログラムのフォルダ、JV-Link の状態、エミュレーターのストアフォルダ、\n"
                     "      設定ファイルを表示する",
                     RunStatus);
