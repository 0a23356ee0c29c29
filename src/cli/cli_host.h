#pragma once
// The command line's Host: messages on stderr, log lines on stdout, questions answered by
// --yes/--no, asked on a terminal, and answered No otherwise.

#include "util/host.h"
#include "util/memory_log_pane.h"

#include <optional>

// A log pane printed to stdout beside another one: a line written to it first prints the other's
// unfinished line, so that the two logs keep their order on the one output. Lines of the task
// log are never extended later, so they are printed at once.
class PrintedLogPane : public MemoryLogPane {
 public:
  PrintedLogPane(MemoryLogPane& other, bool printAtOnce)
      : other_(other), printAtOnce_(printAtOnce) {}
  void appendLine(const std::string& line) override {
    other_.flush();
    MemoryLogPane::appendLine(line);
    if (printAtOnce_) flush();
  }

 private:
  MemoryLogPane& other_;
  bool printAtOnce_;
};

class CliHost : public Host {
 public:
  explicit CliHost(std::optional<bool> answer);
  ~CliHost() override;

  void info(const std::string& text) override;
  void warn(const std::string& text) override;
  void error(const std::string& text) override;
  Answer ask(const std::string& text, bool withCancel) override;
  void setBusy(bool) override {}
  void setStatus(const std::string&) override {}
  void setProgress(int, int) override {}
  void pump() override;
  LogPane& mainLog() override { return mainLog_; }
  LogPane& taskLog() override { return taskLog_; }

 private:
  std::optional<bool> answer_;
  PrintedLogPane mainLog_{taskLog_, false};
  PrintedLogPane taskLog_{mainLog_, true};
};
