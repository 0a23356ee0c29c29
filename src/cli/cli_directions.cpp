/*
 * Rewrites window-only directions in core messages into command-line ones. It does plain substring
 * replacement from a fixed table, applied entry by entry in table order to the whole text.
 */
#include "cli/cli_directions.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kChooseOutDir = "「ostravel-cli settings set FOLDER.OutDir0 フォルダ」";

// A window direction as the core's messages word it, and the command line's way instead.
const std::pair<std::string_view, std::string> kDirections[] = {
    {"起動後、メニュー［データ｜スケジュール・データの更新］を実行し、",
     "「ostravel-cli schedule update」を実行し、"},
    {"起動後、「オプション設定」にて、\r\n「データ出力先フォルダ」を設定して下さい。",
     std::string(kChooseOutDir) + "で\r\n「データ出力先フォルダ」を設定して下さい。"},
    {"「オプション設定」で指定を行って下さい。", std::string(kChooseOutDir) + "で指定して下さい。"},
    {"「オプション設定」で専用のフォルダを指定し直して下さい。",
     std::string(kChooseOutDir) + "で\r\n専用のフォルダを指定し直して下さい。"},
    {"「オプション設定」の「自動日付提示」で設定し直して下さい。",
     "「ostravel-cli settings set AUTODATE.KijunYobi 1～7」で設定し直して下さい。"},
    // The real-time odds page's boxes are options of "ostravel-cli realtime".
    {"データ種別が選択されていません",
     "データ種別が選択されていません（--odds、--series1、--series2 で指定して下さい）"},
    {"競馬場が選択されていません",
     "競馬場が選択されていません（--courses 1,2,3 か --all-courses で指定して下さい）"},
    {"レース番号が選択されていません",
     "レース番号が選択されていません（--races 1-12 のように指定して下さい）"},
};

}  // namespace

std::string ForCommandLine(std::string text) {
  for (const auto& [window, commandLine] : kDirections) {
    // The search resumes after the inserted text, so a replacement that contains its own window
    // phrase is not rewritten again. For example, "データ種別が選択されていません" becomes a longer text that
    // starts with the same words, and it is replaced once, not endlessly.
    for (std::size_t at = text.find(window); at != std::string::npos;
         at = text.find(window, at + commandLine.size())) {
      text.replace(at, window.size(), commandLine);
    }
  }
  return text;
}
