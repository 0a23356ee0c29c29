#pragma once
// JV-Link's stand-in on machines without it: serves a store folder (docs/jvlink-store.md) and
// answers every call the program makes as JV-Link does, including a simulated download, a
// download cache and the faults store.ini asks for.

#include "jvlink/download_cache.h"
#include "jvlink/emulator_settings.h"
#include "jvlink/emulator_store.h"
#include "jvlink/jvlink.h"
#include "util/line_reader.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class JvLinkEmulator : public JvLink {
 public:
  // The version property of the emulator.
  static constexpr const char* kVersion = "0100";
  // The download goes on in the background, as JV-Link's does: "Pace" files in each such span
  // since the request opened, whether or not anyone asks JVStatus meanwhile.
  static constexpr std::chrono::milliseconds kPaceInterval{500};

  // Monotonic time; tests give one of their own.
  using Clock = std::function<std::chrono::milliseconds()>;

  // programDir holds the emulator's settings and download cache; storeOverride (--store DIR)
  // takes the place of the settings' store folder.
  explicit JvLinkEmulator(std::string programDir,
                          std::optional<std::string> storeOverride = std::nullopt);

  // The settings dialog JVSetUIProperties shows: edits the settings and returns true for OK.
  using SetupDialog = std::function<bool(EmulatorSettings& settings)>;
  void SetSetupDialog(SetupDialog dialog) { setupDialog_ = std::move(dialog); }

  const std::string& StoreDir() const { return settings_.storeDir; }
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  int JVInit(const std::string& softwareId) override;
  int JVSetUIProperties() override;
  int JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount,
             int& downloadCount, std::string& lastFileTimeStamp) override;
  int JVStatus() override;
  int JVRTOpen(const std::string& dataSpec, const std::string& key) override;
  int JVRead(std::string& record, int& size, std::string& fileName) override;
  void JVSkip() override;
  void JVCancel() override;
  int JVClose() override;
  int JVFileDelete(const std::string& fileName) override;
  std::string JVLinkVersion() const override { return kVersion; }
  std::string Explanation() const override { return explanation_; }

 private:
  void ApplySettings(EmulatorSettings settings);
  int CheckCanOpen();
  // kJvBadSettings, explained, when store.ini holds a refused value (of `onlyKey`, or of any key).
  int RefusedStoreSettings(const std::string& onlyKey = "");
  int MissingStoreFolder();
  void CatchUpDownload();
  void EndRequest();
  int OpenCurrentFile(std::string& fileName);

  std::string programDir_;
  EmulatorSettings settings_;
  SetupDialog setupDialog_;
  DownloadCache cache_;
  Clock clock_;
  bool initialised_ = false;
  std::string explanation_;  // of the last failed call

  // The open request.
  bool open_ = false;
  StoreSettings store_;
  std::string dataSpec_;
  std::vector<StoreFile> files_;           // delivered by JVRead, in order
  std::vector<std::string> toDownload_;    // names of the files not yet in the cache
  std::size_t downloaded_ = 0;
  std::chrono::milliseconds openedAt_{0};
  std::size_t current_ = 0;  // index into files_ of the file being read
  LineReader reader_;
};
