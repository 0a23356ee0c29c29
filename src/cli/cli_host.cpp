#include "cli/cli_host.h"

#include "cli/cancel_signals.h"
#include "cli/cli_directions.h"

#include <unistd.h>

#include <iostream>
#include <string>

namespace {

// Messages are the window's box texts: their directions become commands, and their CR LF the LF a
// terminal wants.
std::string ForTerminal(const std::string& text) {
  std::string out;
  for (char c : ForCommandLine(text)) {
    if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

CliHost::CliHost(std::optional<bool> answer) : answer_(answer) {
  auto print = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
  mainLog_.setSink(print);
  taskLog_.setSink(print);
}

CliHost::~CliHost() {
  mainLog_.flush();
  taskLog_.flush();
}

void CliHost::info(const std::string& text) { std::cerr << ForTerminal(text) << '\n'; }

void CliHost::warn(const std::string& text) {
  std::cerr << "警告: " << ForTerminal(text) << '\n';
}

void CliHost::error(const std::string& text) { std::cerr << "エラー: " << ForTerminal(text) << '\n'; }

Answer CliHost::ask(const std::string& text, bool withCancel) {
  mainLog_.flush();
  std::cerr << ForTerminal(text) << '\n';
  if (answer_) {
    std::cerr << (*answer_ ? "-> はい（--yes）" : "-> いいえ（--no）") << '\n';
    return *answer_ ? Answer::Yes : Answer::No;
  }
  if (!::isatty(STDIN_FILENO)) {
    std::cerr << "-> いいえ（確認する端末がありません。--yes で「はい」と答えます）\n";
    return Answer::No;
  }
  while (true) {
    std::cerr << (withCancel ? "y：はい / n：いいえ / c：キャンセル > " : "y：はい / n：いいえ > ")
              << std::flush;
    std::string reply;
    if (!std::getline(std::cin, reply)) return Answer::No;
    if (reply == "y" || reply == "yes") return Answer::Yes;
    if (reply == "n" || reply == "no") return Answer::No;
    if (withCancel && (reply == "c" || reply == "cancel")) return Answer::Cancel;
  }
}

// No window events here; a cancel signal is what the cancel button would have been.
void CliHost::pump() { ReapplyCancelSignal(); }
