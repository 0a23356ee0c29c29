#pragma once
// A Host for programs without a user (generators, benchmarks): messages go to stderr, every
// question is answered No, and the log panes are kept in memory.

#include "util/host.h"
#include "util/memory_log_pane.h"

#include <cstdio>
#include <string>

class StderrHost : public Host {
 public:
  void info(const std::string& text) override { Print(text); }
  void warn(const std::string& text) override { Print(text); }
  void error(const std::string& text) override { Print(text); }
  Answer ask(const std::string&, bool) override { return Answer::No; }
  void setBusy(bool) override {}
  void setStatus(const std::string&) override {}
  void setProgress(int, int) override {}
  void pump() override {}
  LogPane& mainLog() override { return log_; }
  LogPane& taskLog() override { return log_; }

 private:
  static void Print(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
  MemoryLogPane log_;
};
