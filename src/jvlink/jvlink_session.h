#pragma once
// The JV-Link session: the only code that talks to JV-Link. It initialises JV-Link, runs one
// stored-data or real-time request at a time, waits for the download, reads every record into
// per-record files, and turns JV-Link's results into one request result.

#include "jvlink/jvlink.h"
#include "jvlink/jvlink_para.h"
#include "jvlink/record_file_writer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Host;

// Results of OpenStored and OpenRealtime besides JV-Link's own negative codes.
constexpr int kRequestDone = 0;
constexpr int kStillDownloading = -666;  // only inside the download wait
constexpr int kRequestCancelled = -777;
constexpr int kRequestNoData = -888;
constexpr int kRequestFailed = -999;

// A JV-Data record shorter than this cannot even hold its common header.
constexpr std::size_t kMinRecordBytes = 27;

// A download whose JVStatus count has not moved for this long has stalled: the request is
// cancelled, so that an unattended run ends instead of waiting for ever.
constexpr std::chrono::minutes kDownloadStallLimit{10};

class TJVLinkSession {
 public:
  // Monotonic time, for the stall limit; tests give one of their own.
  using Clock = std::function<std::chrono::milliseconds()>;

  TJVLinkSession(std::unique_ptr<JvLink> link, Host& host);

  int InitLink(const std::string& softwareId);
  int ShowLinkSetup();
  std::string LinkVersion() const;  // "4.8.0" for a version property "0480"

  int OpenStored(const JVLINK_PARA& request);
  int OpenRealtime(const JVLINK_PARA& request);
  // One poll of the download wait: kStillDownloading, or the request's result.
  int PollDownload();
  int ReadRecords();
  void CloseLink();

  bool SwitchRecordFile(const std::string& path);
  bool AddRecord(std::string_view record);
  std::string RecordFileName(std::string_view recordId) const;

  const std::string& LastFileTimeStamp() const { return lastFileTimeStamp_; }
  const std::string& RequestKey() const { return request_.Key; }
  void RequestCancel() { cancelled_ = true; }
  void ClearCancel() { cancelled_ = false; }
  bool IsCancelled() const { return cancelled_; }
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  // What went wrong when the last request failed (UTF-8), for the log: the session's own
  // failures, and JV-Link's errors where the component can explain them; empty otherwise.
  const std::string& LastFailure() const { return failure_; }
  // Notices about the per-record files of the last request (a broken last line put aside).
  std::vector<std::string> TakeFileNotices() { return records_.takeNotices(); }
  // The pause between two polls of the download wait (500 ms).
  void SetPollInterval(std::chrono::milliseconds interval) { pollInterval_ = interval; }
  void SetClock(Clock clock) { clock_ = std::move(clock); }

 private:
  enum class Mode : std::uint8_t { None = 0, Stored = 1, Realtime = 2 };

  void BeginRequest(const JVLINK_PARA& request, Mode mode);
  int ReadLoop();
  int ReadFailed(std::string failure);
  bool RecordWanted(std::string_view recordId) const;
  bool BeyondDateTo(std::string_view jvFileName) const;
  void ShowLinkError(const char* call, int code);
  void ExplainLinkFailure();

  std::unique_ptr<JvLink> link_;
  Host& host_;
  // Set by the cancel button, or by a signal handler of the command line; only a run clears it
  // (at its start, or once it has acted on it), so that a press between two requests is never
  // lost.
  std::atomic<bool> cancelled_{false};
  Mode mode_ = Mode::None;
  JVLINK_PARA request_;
  int readCount_ = 0;
  int downloadCount_ = 0;
  std::string lastFileTimeStamp_;
  bool quiet_ = false;
  RecordFileWriter records_;  // the current per-record file and its lines not yet written
  std::string failure_;
  std::chrono::milliseconds pollInterval_{500};
  Clock clock_;
  int lastDownloaded_ = 0;                  // JVStatus count at the last move
  std::chrono::milliseconds lastMoveAt_{0};  // when it moved, or the request opened
};
