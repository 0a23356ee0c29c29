/*
 * Implements the RunContext that a run's work goes through. Log lines go to the host's main pane,
 * and output folders are checked and created only with the user's consent. Each stored or
 * real-time request is logged, timed into the run figures and turned from the session's outcome
 * code into a result code. The request steps share lastRequest_ and figures_. BeginRun resets both
 * the figures and the cancel flag, so it must come before a run's requests for OkCount and
 * DownloadTime to count that run alone.
 */
#include "run/run_context.h"

#include "jvlink/data_kind_catalogue.h"
#include "jvlink/jvlink_session.h"
#include "jvlink/result_text.h"
#include "util/host.h"
#include "util/local_time.h"
#include "util/result_codes.h"

#include <filesystem>

namespace fs = std::filesystem;

RunContext::RunContext(Host& host, TConfig& config, TJVLinkSession& session)
    : host_(host), config_(config), session_(session), clock_(MonotonicNow) {}

// Clears the pane once it holds more than kLogLineLimit lines, so with 501 lines the next call
// empties it before writing. `before` and `after` add blank lines around the text, and the pump
// lets the pane repaint.
void RunContext::AddLog(const std::string& text, std::uint8_t before, std::uint8_t after) {
  LogPane& log = host_.mainLog();
  if (log.lineCount() > kLogLineLimit) log.clear();
  for (int i = 0; i < before; ++i) log.appendLine("");
  log.appendLine(text);
  for (int i = 0; i < after; ++i) log.appendLine("");
  host_.pump();
}

// Extends the last line instead of adding one, so an outcome such as "…… OK" lands on the same
// line as the request line written before it.
void RunContext::AppendLog(const std::string& text) {
  LogPane& log = host_.mainLog();
  log.replaceLastLine(log.lastLine() + " " + text);
  host_.pump();
}

int RunContext::EnsureOutDir(int slot) {
  const std::string folder = config_.GetOutDir(slot);
  std::error_code error;
  if (fs::is_directory(folder, error)) return kResultOk;
  // The question is asked only for a missing folder; an existing one returned 0 above.
  if (host_.ask("出力用に指定された以下のフォルダが存在しません。\r\n\r\n" + folder +
                "\r\n\r\n\r\n新しく作成しますか？") != Answer::Yes) {
    return kResultCancelled;
  }
  // An empty path skips creation and falls through to the error report below.
  if (!folder.empty()) fs::create_directories(folder, error);
  // Success is judged by the folder existing afterwards, whatever create_directories reported.
  if (fs::is_directory(folder, error)) return kResultOk;
  host_.error("フォルダを作成できませんでした。\r\n\r\n" + folder);
  return kResultFailed;
}

int RunContext::Stored(const JVLINK_PARA& request) {
  // The timed span starts before the log line and ends after the open, so DownloadTime also
  // includes the log write and its event pumping.
  std::chrono::milliseconds start = Now();
  // Recorded before the open, so LastRequest names this request even when it fails.
  lastRequest_ = request;
  AddLog("> 蓄積(" + request.DataSpec + ")", 0, 0);
  int code = session_.OpenStored(request);
  figures_.DownloadTime += Now() - start;
  int result = LogRequestOutcome(code, "データなし");
  LogFileNotices();
  return result;
}

int RunContext::Realtime(const JVLINK_PARA& request) {
  std::chrono::milliseconds start = Now();
  lastRequest_ = request;
  AddLog("> " + RealTimeSpecName(request.DataSpec) + "(" + request.DataSpec + ")", 0, 0);
  AddLog("> " + request.Key, 0, 0);
  int code = session_.OpenRealtime(request);
  figures_.DownloadTime += Now() - start;
  int result = LogRequestOutcome(code, "…… 該当データなし");
  // On a rejected key the key is logged again below the error lines, so it sits next to the error
  // text.
  if (code == kJvBadKey) AddLog("> " + request.Key, 1, 0);
  LogFileNotices();
  return result;
}

void RunContext::LogFileNotices() {
  for (const std::string& notice : session_.TakeFileNotices()) AddLog("> " + notice, 0, 0);
}

bool RunContext::SaveSettings() {
  if (config_.SaveSettings()) return true;
  AddLog("> 設定ファイルを保存できませんでした : " + config_.IniPath, 1, 0);
  return false;
}

const std::string& RunContext::LastFileTimeStamp() const { return session_.LastFileTimeStamp(); }

// Done counts into OkCount and appends "…… OK" to the request line, no data appends the caller's
// text, and cancel writes its own line. Any other code is an error: "…… ERROR", then the error
// text and the session's last failure detail when there is one.
int RunContext::LogRequestOutcome(int code, const char* noDataText) {
  switch (code) {
    case kRequestDone:
      ++figures_.OkCount;
      AppendLog("…… OK");
      return kResultOk;
    case kRequestNoData:
      AppendLog(noDataText);
      return kResultNoData;
    case kRequestCancelled:
      AddLog("> キャンセルされました", 1, 0);
      return kResultCancelled;
    default:
      break;
  }
  AppendLog("…… ERROR");
  AddLog("> " + ErrorText(code), 1, 0);
  if (!session_.LastFailure().empty()) AddLog("> " + session_.LastFailure(), 0, 0);
  return kResultFailed;
}

bool RunContext::CancelRequested() {
  // Pumping first lets a press of the cancel button reach the session before the flag is read.
  host_.pump();
  return session_.IsCancelled();
}

void RunContext::RequestCancel() { session_.RequestCancel(); }

void RunContext::ClearCancel() { session_.ClearCancel(); }

void RunContext::BeginRun() {
  figures_ = RunFigures{};
  // Clears any cancel left from the previous run so that it does not stop this one.
  session_.ClearCancel();
  running_ = true;
}
