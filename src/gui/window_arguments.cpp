/*
 * Parses the window program's command line and decides whether there is a display to show the
 * window on. TakeValue consumes the three options that carry a folder. Any other word starting
 * with "--" stops parsing with an error, and all remaining words are kept in order for the window.
 */
#include "gui/window_arguments.h"

#include "util/command_options.h"

WindowArguments ParseWindowArguments(const std::vector<std::string>& args) {
  WindowArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The first of the three options that TakeValue accepts settles this word, and the loop moves
    // on.
    if (TakeValue(args, i, "--home", parsed.home) || TakeValue(args, i, "--store", parsed.store) ||
        TakeValue(args, i, "--screenshots", parsed.screenshots)) {
      continue;
    }
    // An unknown option ends parsing at once: the words after it are not examined, and `window`
    // holds only the words before it.
    if (arg.rfind("--", 0) == 0) {
      parsed.error = "不明なオプションか、値が指定されていません: " + arg;
      return parsed;
    }
    // Words such as "AUTO", "2" or "FTP=ON" are kept in the order given.
    parsed.window.push_back(arg);
  }
  return parsed;
}

const char* const kWindowUsage =
    "使い方: ostravel [--home フォルダ] [--store フォルダ] [AUTO [一括番号 [開催日番号]] | FTP=ON]\n"
    "        ostravel --screenshots フォルダ [--home フォルダ]\n"
    "\n"
    "Ostravel のウィンドウを開きます。\n"
    "\n"
    "  --home フォルダ         プログラムのフォルダ（設定ファイル、作業フォルダ）。省略時は\n"
    "                          $OSTRAVEL_HOME、次に $XDG_DATA_HOME/ostravel\n"
    "                          （ostravel.ini のあるプログラムのフォルダが優先）\n"
    "  --store フォルダ        JV-Link エミュレーターのストアフォルダ\n"
    "                          （ウィンドウでは「設定 → JV-Linkの設定」）\n"
    "  AUTO [1～3 [n]]         旧仕様変換を一括1～3の指定と n 番目の開催日で実行し、\n"
    "                          成功したら終了する\n"
    "  FTP=ON                  タイマーページと手動FTP転送を使えるようにする\n"
    "  --screenshots フォルダ  画面なしで、各画面の画像をフォルダに保存して終了する\n"
    "\n"
    "画面なしで処理を実行するには ostravel-cli を使います（ostravel-cli --help）。\n";

const char* const kNoDisplayMessage =
    "ostravel: ウィンドウを表示する画面（ディスプレイ）がありません。\n"
    "画面のある環境（DISPLAY または WAYLAND_DISPLAY）で起動して下さい。\n"
    "画面なしで処理を実行するには ostravel-cli を使います（ostravel-cli --help）。\n";

bool DisplayMissing(const std::string& platform, const std::string& display,
                    const std::string& waylandDisplay) {
  // With no platform named, either kind of display will do, so a display is missing only when both
  // variables are empty.
  if (platform.empty()) return display.empty() && waylandDisplay.empty();
  // Prefix matching also covers platform names with a suffix; for example, "wayland-egl" is
  // checked against $WAYLAND_DISPLAY.
  if (platform.starts_with("xcb")) return display.empty();
  if (platform.starts_with("wayland")) return waylandDisplay.empty();
  return false;
}
