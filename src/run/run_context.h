#pragma once
// What a run's work is given: the user (Host), the settings, the two log writers, the output
// folder check, the two request steps, the cancel flag, the run figures and the clock. Features
// (sets, legacy, real-time, custom, timer) take a RunContext and a typed order; they never see
// the application core. The core owns one context for the program's life.

#include "config/tconfig.h"
#include "jvlink/jvlink_para.h"
#include "run/run_figures.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class Host;
class TJVLinkSession;

class RunContext {
 public:
  // Monotonic time; the elapsed times of a run are differences of it.
  using Clock = std::function<std::chrono::milliseconds()>;

  static constexpr int kLogLineLimit = 500;  // AddLog clears a pane holding more

  RunContext(Host& host, TConfig& config, TJVLinkSession& session);
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  Host& host() { return host_; }
  TConfig& config() { return config_; }

  // Log writers of the main log pane; both let pending window events run.
  void AddLog(const std::string& text, std::uint8_t before, std::uint8_t after);
  void AppendLog(const std::string& text);

  // 0 when output folder slot `slot` exists or was created on the user's Yes; 5 when declined,
  // 9 when it could not be created (reported).
  int EnsureOutDir(int slot);

  // The request steps: one JV-Link request with its log lines, its time added to DownloadTime.
  // 0 done (OkCount + 1), 5 cancelled, 6 no data, 9 failed.
  int Stored(const JVLINK_PARA& request);
  int Realtime(const JVLINK_PARA& request);
  // Saves the settings a run advanced (from-times); on failure logs a line naming the file and
  // returns false, and the run must fail, or its next run fetches the same records again.
  bool SaveSettings();
  // The time stamp JVOpen gave the last stored request.
  const std::string& LastFileTimeStamp() const;
  // The request of the last request step.
  const JVLINK_PARA& LastRequest() const { return lastRequest_; }

  // Lets pending window events run (the cancel button), then reads the cancel flag.
  bool CancelRequested();
  // The cancel button. BeginRun clears the flag.
  void RequestCancel();
  // For a run that has answered a cancel by ending one part of its work and goes on with a part
  // that runs whatever happened: the flag is cleared, so that a further press cancels that part.
  void ClearCancel();

  // A run starts: figures to zero, cancel flag cleared, Running() true until EndRun.
  void BeginRun();
  void EndRun() { running_ = false; }
  bool Running() const { return running_; }

  RunFigures& Figures() { return figures_; }
  const RunFigures& Figures() const { return figures_; }

  std::chrono::milliseconds Now() const { return clock_(); }
  void SetClock(Clock clock) { clock_ = std::move(clock); }

 private:
  int LogRequestOutcome(int code, const char* noDataText);
  // What the session had to do to the per-record files (a broken last line put aside).
  void LogFileNotices();

  Host& host_;
  TConfig& config_;
  TJVLinkSession& session_;
  RunFigures figures_;
  JVLINK_PARA lastRequest_;
  Clock clock_;
  bool running_ = false;
};
