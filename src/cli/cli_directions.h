#pragma once
// The core's messages tell the window's user where to go ("メニュー［データ｜…］",
// 「オプション設定」); on the command line the same message names the command that does it.

#include <string>

// `text` with every window direction replaced by its command line.
std::string ForCommandLine(std::string text);
