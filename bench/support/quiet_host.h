#pragma once
// A Host for benchmarks: answers every question No, keeps the log panes in memory and prints
// only errors.

#include "util/host.h"
#include "util/memory_log_pane.h"

#include <cstdio>
#include <string>

class QuietHost : public Host {
 public:
  void info(const std::string&) override {}
  void warn(const std::string&) override {}
  void error(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  Answer ask(const std::string&, bool) override { return Answer::No; }
  void setBusy(bool) override {}
  void setStatus(const std::string&) override {}
  void setProgress(int, int) override {}
  void pump() override {}
  LogPane& mainLog() override { return log_; }
  LogPane& taskLog() override { return log_; }

 private:
  MemoryLogPane log_;
};
