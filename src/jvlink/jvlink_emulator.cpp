#include "jvlink/jvlink_emulator.h"

#include "util/cp932.h"
#include "util/integer_text.h"
#include "util/jvdata_layout.h"
#include "util/local_time.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace {

// The limit is counted in code page 932 bytes after conversion, not in UTF-8 bytes.
constexpr std::size_t kMaxSoftwareIdBytes = 64;

// The data kind and option combinations JVOpen refuses.
bool OptionRefused(const std::string& dataSpec, int option) {
  auto among = [&](std::initializer_list<const char*> kinds) {
    return std::any_of(kinds.begin(), kinds.end(),
                       [&](const char* kind) { return dataSpec == kind; });
  };
  // JVOpen has already refused options outside 1–4, so the default case covers options 3 and 4.
  switch (option) {
    case 1:
      return among({"TCVN", "RCVN"});
    case 2:
      return among({"DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "COMM"});
    default:
      return among({"TOKU", "TCVN", "RCVN"});
  }
}

bool Selected(const StoreFile& file, const std::string& fromTime, int option,
              const std::string& thisWeekFrom) {
  // Time stamps and data dates are fixed-length digit strings, so string comparison orders them in
  // time. Option 2 selects nothing while ThisWeekFrom is empty, and options 3 and 4 compare only
  // the date part of fromTime.
  switch (option) {
    case 1:
      return file.timeStamp > fromTime;
    case 2:
      return !thisWeekFrom.empty() && file.timeStamp > fromTime && file.dataDate >= thisWeekFrom;
    default:
      return file.dataDate >= fromTime.substr(0, 8);
  }
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

JvLinkEmulator::JvLinkEmulator(std::string programDir, std::optional<std::string> storeOverride)
    : programDir_(std::move(programDir)),
      cache_(programDir_ + "/" + kDownloadCacheFile),
      clock_(MonotonicNow) {
  EmulatorSettings settings = LoadEmulatorSettings(programDir_);
  // A --store folder takes precedence over the saved one; it is not written to the settings file.
  if (storeOverride) settings.storeDir = *storeOverride;
  ApplySettings(std::move(settings));
}

void JvLinkEmulator::ApplySettings(EmulatorSettings settings) {
  // After this line settings_.storeDir is never empty.
  if (settings.storeDir.empty()) settings.storeDir = programDir_ + "/store";
  settings_ = std::move(settings);
}

int JvLinkEmulator::JVInit(const std::string& softwareId) {
  // Cleared first, so a failed JVInit leaves the emulator uninitialised even after an earlier
  // success.
  initialised_ = false;
  explanation_.clear();
  if (softwareId.empty()) return kJvSidMissing;
  CodecResult sid = Cp932FromUtf8(softwareId);
  if (!sid.ok) return kJvSidInvalid;
  // An id that cannot be converted is invalid, and its length is measured in the converted bytes.
  if (sid.text.size() > kMaxSoftwareIdBytes) return kJvSidTooLong;
  store_ = ReadStoreSettings(settings_.storeDir);
  // Only its own key: the others are read afresh at every request, so mending them needs no restart.
  if (int refused = RefusedStoreSettings("InitResult"); refused != kJvOk) return refused;
  if (store_.initResult && *store_.initResult != kJvOk) return *store_.initResult;
  initialised_ = true;
  return kJvOk;
}

int JvLinkEmulator::JVSetUIProperties() {
  // With no dialog installed, or when the dialog is cancelled, nothing changes and the call still
  // returns success.
  if (!setupDialog_) return kJvOk;
  EmulatorSettings edited = settings_;
  if (!setupDialog_(edited)) return kJvOk;
  // The settings are saved before they are applied, so a failed save leaves the running settings
  // untouched.
  if (!SaveEmulatorSettings(programDir_, edited)) return kJvBadParameter;
  ApplySettings(std::move(edited));
  return kJvOk;
}

// Common to JVOpen and JVRTOpen; also reads store.ini afresh, so that faults apply from the next
// request on.
int JvLinkEmulator::CheckCanOpen() {
  explanation_.clear();
  if (!initialised_) return kJvNotInitialised;
  // A second open without JVClose fails and leaves the current request intact.
  if (open_) return kJvNotClosed;
  store_ = ReadStoreSettings(settings_.storeDir);
  return RefusedStoreSettings();
}

// A fault asked for with a value out of its range is not quietly left out: the request fails
// and says which.
int JvLinkEmulator::RefusedStoreSettings(const std::string& onlyKey) {
  std::string values;
  for (const StoreSettings::Refusal& refusal : store_.refused) {
    // With `onlyKey` empty, every refusal is listed; each adds a text such as " [Faults]
    // OpenResult=5（-9999～0）".
    if (onlyKey.empty() || refusal.key == onlyKey) values += " " + refusal.text;
  }
  if (values.empty()) return kJvOk;
  explanation_ = settings_.storeDir + "/store.ini の値が範囲外です :" + values;
  return kJvBadSettings;
}

int JvLinkEmulator::MissingStoreFolder() {
  explanation_ = "JV-Link エミュレーターのストアフォルダがありません : " + settings_.storeDir +
                 "（--store フォルダ または「設定 → JV-Linkの設定」で指定して下さい）";
  return kJvBadSettings;
}

int JvLinkEmulator::JVOpen(const std::string& dataSpec, const std::string& fromTime, int option,
                           int& readCount, int& downloadCount, std::string& lastFileTimeStamp) {
  // The outputs are zeroed first, so every failure returns them empty.
  readCount = downloadCount = 0;
  lastFileTimeStamp.clear();
  if (int refused = CheckCanOpen(); refused != kJvOk) return refused;
  const JvDataSpec* kind = FindJvDataSpec(dataSpec);
  if (kind == nullptr || kind->realtime) return kJvBadDataSpec;
  if (!IsDigits(fromTime, 14)) return kJvBadFromTime;
  if (option < 1 || option > 4) return kJvBadOption;
  if (OptionRefused(dataSpec, option)) return kJvBadDataSpecOption;
  // The folder is checked after the parameters, so a bad parameter is reported even when there is
  // no store.
  if (!IsFolder(settings_.storeDir)) return MissingStoreFolder();
  // The OpenResult fault applies only to a request that would otherwise have been accepted.
  if (store_.openResult && *store_.openResult != kJvOk) return *store_.openResult;

  files_.clear();
  toDownload_.clear();
  for (StoreFile& file : ListStoredFiles(settings_.storeDir, dataSpec)) {
    if (!Selected(file, fromTime, option, store_.thisWeekFrom)) continue;
    // Files already in the cache are counted for reading but not for downloading.
    if (!cache_.contains(dataSpec, file.name)) toDownload_.push_back(file.name);
    // The maximum of equal-length digit strings is the latest time stamp; the empty start loses to
    // any of them.
    lastFileTimeStamp = std::max(lastFileTimeStamp, file.timeStamp);
    files_.push_back(std::move(file));
  }
  // When nothing is selected, open_ stays false, so another open may follow without JVClose.
  if (files_.empty()) return kJvNoData;
  dataSpec_ = dataSpec;
  downloaded_ = current_ = 0;
  openedAt_ = clock_();
  readCount = static_cast<int>(files_.size());
  downloadCount = static_cast<int>(toDownload_.size());
  open_ = true;
  return kJvOk;
}

// The files downloaded by now enter the download cache: all of them at once for a pace of 0.
void JvLinkEmulator::CatchUpDownload() {
  std::size_t all = toDownload_.size();
  int pace = store_.pace.value_or(settings_.pace);
  std::size_t target = all;
  if (pace > 0) {
    // The maximum with 0 guards against a clock reading earlier than openedAt_. For example, at a
    // pace of 20 after three whole intervals, the target is 60 files, or all of them if fewer than
    // 60 remain.
    std::int64_t spans = std::max<std::int64_t>(0, (clock_() - openedAt_) / kPaceInterval);
    // Compared first, so that a request open for long cannot overflow the product.
    if (static_cast<std::size_t>(spans) < all) {
      target = std::min(all, static_cast<std::size_t>(spans) * static_cast<std::size_t>(pace));
    }
  }
  // The target never moves backwards, and each file is added to the cache exactly once.
  if (target <= downloaded_) return;
  cache_.add(dataSpec_, std::vector<std::string>(toDownload_.begin() + static_cast<long>(downloaded_),
                                                 toDownload_.begin() + static_cast<long>(target)));
  downloaded_ = target;
}

int JvLinkEmulator::JVStatus() {
  if (!open_) return kJvNotOpened;
  // The StatusResult fault is checked before catching up, so no file enters the cache while it
  // holds.
  if (store_.statusResult && *store_.statusResult != kJvOk) return *store_.statusResult;
  CatchUpDownload();
  // For example, 5 files downloaded with StatusOverCount=3 reports 8, more than the downloadCount
  // JVOpen gave.
  return static_cast<int>(downloaded_) + store_.statusOverCount;
}

int JvLinkEmulator::JVRTOpen(const std::string& dataSpec, const std::string& key) {
  if (int refused = CheckCanOpen(); refused != kJvOk) return refused;
  const JvDataSpec* kind = FindJvDataSpec(dataSpec);
  if (kind == nullptr || !kind->realtime) return kJvBadDataSpec;
  // Race-level kinds take a 12-digit key; the others take 8 digits.
  if (!IsDigits(key, kind->keyLevel == "race" ? 12 : 8)) return kJvBadKey;
  if (!IsFolder(settings_.storeDir)) return MissingStoreFolder();
  if (store_.rtOpenResult && *store_.rtOpenResult != kJvOk) return *store_.rtOpenResult;
  std::optional<StoreFile> answer = FindRealtimeAnswer(settings_.storeDir, dataSpec, key);
  // With no answer the request is not opened, and files_ keeps its earlier contents.
  if (!answer) return kJvNoData;
  dataSpec_ = dataSpec;
  files_ = {std::move(*answer)};
  // A real-time answer needs no download, so JVStatus counts only StatusOverCount.
  toDownload_.clear();
  downloaded_ = current_ = 0;
  open_ = true;
  return kJvOk;
}

// Opens files_[current_]; a file that cannot be read, or the file store.ini names for a read
// fault, gives an error instead of its first record.
int JvLinkEmulator::OpenCurrentFile(std::string& fileName) {
  const StoreFile& file = files_[current_];
  fileName = file.name;
  // current_ moves past the unreadable file, so the next JVRead goes on to the following file.
  if (!reader_.open(file.path)) {
    ++current_;
    return kJvFileNotFound;
  }
  // The read fault leaves the file open with its first line consumed, so the next JVRead delivers
  // the second record.
  if (store_.readErrorCode && file.name == store_.readErrorFile) {
    std::string_view dropped;
    reader_.next(dropped);
    return *store_.readErrorCode;
  }
  return kJvOk;
}

// The caller's buffer size is not needed: no record the emulator delivers is longer.
int JvLinkEmulator::JVRead(std::string& record, int& /*size*/, std::string& fileName) {
  if (!open_) return kJvNotOpened;
  while (true) {
    if (!reader_.isOpen()) {
      // All files are read; 0 tells the caller the request is finished.
      if (current_ >= files_.size()) return 0;
      if (int error = OpenCurrentFile(fileName); error != kJvOk) return error;
    }
    // Set on every call, because OpenCurrentFile sets it only when a file is opened.
    fileName = files_[current_].name;
    std::string_view line;
    switch (reader_.next(line)) {
      case LineReader::Result::Line:
        if (line.empty()) continue;  // blank lines of hand-made stores
        // A record with CR LF must fit the buffer: a 109999-byte line becomes 110001 bytes, more
        // than 110000, and is reported as corrupt.
        if (line.size() + 2 > static_cast<std::size_t>(kJvReadBufferSize)) return kJvFileCorrupt;
        record.assign(line.data(), line.size());
        record.append("\r\n", 2);
        return static_cast<int>(record.size());
      case LineReader::Result::End:
        reader_.close();
        ++current_;
        // The next call opens the following file.
        return kJvNoData;
      case LineReader::Result::TooLong:
        return kJvFileCorrupt;
      case LineReader::Result::Error:
        return kJvInternalError;
    }
  }
}

void JvLinkEmulator::JVSkip() {
  // Without an open request or an open file there is nothing to skip.
  if (!open_ || !reader_.isOpen()) return;
  reader_.close();
  ++current_;
}

// Files already added to the cache stay there.
void JvLinkEmulator::EndRequest() {
  open_ = false;
  reader_.close();
  files_.clear();
  toDownload_.clear();
}

// The download stops and the request is over; files JVStatus has not yet reported stay out of the
// cache.
void JvLinkEmulator::JVCancel() { EndRequest(); }

int JvLinkEmulator::JVClose() {
  explanation_.clear();
  EndRequest();
  // The request has already ended when the CloseResult fault is returned, so the emulator is
  // closed either way.
  return store_.closeResult.value_or(kJvOk);
}

int JvLinkEmulator::JVFileDelete(const std::string& fileName) {
  return cache_.remove(fileName) ? kJvOk : kJvFileNotFound;
}
