// ostravel-cli: the program's run kinds without the window, for servers, cron and tests.

#include "cli/cancel_signals.h"
#include "cli/cli_host.h"
#include "cli/command.h"
#include "util/command_options.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Prints the fixed global-option text, then for each registered command its name, its usage when
// non-empty and its summary, and finally the exit codes.
void PrintUsage(std::ostream& out) {
  out << "使い方: ostravel-cli [--home フォルダ] [--store フォルダ] [--yes|--no] コマンド [引数]\n"
         "\n"
         "ウィンドウ（ostravel）の処理を、画面なしで実行します。\n"
         "\n"
         "  --home フォルダ   プログラムのフォルダ（設定ファイル、作業フォルダ）。省略時は\n"
         "                    $OSTRAVEL_HOME、次に $XDG_DATA_HOME/ostravel\n"
         "                    （ostravel.ini のあるプログラムのフォルダが優先）\n"
         "  --store フォルダ  JV-Link エミュレーターのストアフォルダ\n"
         "  --yes, --no       確認のすべてに「はい」／「いいえ」で答える\n"
         "\n"
         "コマンド:\n";
  for (const CliCommand& command : CliCommands()) {
    std::string head = command.name + (command.usage.empty() ? "" : " " + command.usage);
    out << "  " << head << "\n      " << command.summary << '\n';
  }
  out << "\n"
         "終了コード: 0 正常、2 実行前に中止、5 キャンセル、6 データなし、9 失敗\n";
}

}  // namespace

// Global options are read left to right up to the first argument not starting with "--". That
// argument is the command name, and everything after it goes to the command unparsed.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  GlobalOptions options;
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --help or -h anywhere before the command prints to stdout and ends with 0.
    if (arg == "--help" || arg == "-h") {
      PrintUsage(std::cout);
      return 0;
    }
    if (arg == "--yes" || arg == "--no") {
      // When both are given, the later of --yes and --no wins.
      options.answer = arg == "--yes";
    } else if (TakeValue(args, i, "--home", options.home) ||
               TakeValue(args, i, "--store", options.store)) {
      continue;
    } else if (arg.rfind("--", 0) == 0) {
      std::cerr << "不明なオプションか、値が指定されていません: " << arg << "\n"
                << "使い方は ostravel-cli --help で表示します。\n";
      return kExitRefused;
    } else {
      break;
    }
  }
  // Without a command name, the usage goes to stderr and the run is refused.
  if (i >= args.size()) {
    PrintUsage(std::cerr);
    return kExitRefused;
  }
  const std::string& name = args[i];
  std::vector<std::string> commandArgs(args.begin() + static_cast<long>(i) + 1, args.end());
  // The first command with a matching name runs. Signal handlers and the host are set up only
  // then, so usage errors install nothing.
  for (const CliCommand& command : CliCommands()) {
    if (command.name != name) continue;
    InstallCancelSignals();
    CliHost host(options.answer);
    CliContext context{options, host};
    return command.run(context, commandArgs);
  }
  // An unknown name gets the message followed by the full usage on stderr.
  std::cerr << "不明なコマンドです: " << name << "\n\n";
  PrintUsage(std::cerr);
  return kExitRefused;
}
