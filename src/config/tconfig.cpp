#include "config/tconfig.h"

#include "config/profile_file.h"
#include "config/settings_rules.h"
#include "config/settings_table.h"
#include "util/atomic_file.h"
#include "util/busy_cursor.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/host.h"
#include "util/local_time.h"
#include "util/result_codes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kReadError = "SYSTEM-ERROR\r\nINIファイル読込エラー";
constexpr const char* kWriteError = "SYSTEM-ERROR\r\nINIファイル書込エラー";

// Appended to the error box text so that the user can find the broken key or file.
std::string Detail(const std::string& where) { return "\r\n\r\n" + where; }

std::string KeyName(const PersistedSetting& setting) {
  return "[" + setting.section + "] " + setting.key;
}

// Nothing but blanks and line ends: a file with nothing to lose.
bool HoldsNothing(const std::string& bytes) {
  std::vector<std::string> lines = SplitEditedLines(bytes);
  return std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
  });
}

}  // namespace

TConfig::TConfig(Host& host, const std::string& appDir) : host_(host) {
  LogDay = LocalToday();
  AutoDateSpan = 7;
  AppDir = appDir;
  while (AppDir.size() > 1 && AppDir.back() == '/') AppDir.pop_back();
  std::pair<std::string*, const char*> folders[] = {
      {&TempDir, "Temp"}, {&DbDir, "db"}, {&TemplateDir, "Template"},
      {&UserDefDir, "UserDef"}, {&LogSaveDir, "LogSave"}};
  for (auto [field, name] : folders) {
    *field = AppDir + "/" + name;
    // A folder that cannot be created fails the first run that needs it, with its own message.
    std::error_code ignored;
    fs::create_directories(*field, ignored);
  }
  IniPath = AppDir + "/" + kIniFileName;
}

bool TConfig::LoadSettings() {
  std::string weekAgo = LocalTimeStampDaysAgo(7);
  BusyCursor busy(host_);
  fileUnreadable_ = false;

  // A missing file reads as empty: every key takes its default.
  std::string bytes;
  std::error_code error;
  if (fs::status(IniPath, error).type() != fs::file_type::not_found) {
    std::optional<std::string> read = ReadFileBytes(IniPath);
    if (!read) return Unreadable(std::strerror(errno));
    bytes = std::move(*read);
  }

  ProfileReader file(bytes);
  std::vector<PersistedSetting> settings = PersistedSettings(*this, weekAgo);
  bool ours = std::any_of(settings.begin(), settings.end(),
                          [&](const PersistedSetting& s) { return file.hasSection(s.section); });
  if (!ours && !HoldsNothing(bytes)) return Unreadable("設定ファイルの形式ではありません");

  bool imported = false;
  bool importTried = false;
  for (const PersistedSetting& setting : settings) {
    if (!importTried && setting.section == kCustomSection) {
      importTried = true;
      imported = ImportLegacySettings() == kResultOk;
    }
    std::optional<std::string> raw = file.value(setting.section, setting.key);
    if (!raw) {
      StoreSetting(setting, setting.fallback);
      continue;
    }
    CodecResult value = Utf8FromCp932(*raw);
    SettingStatus stored = value.ok ? StoreSetting(setting, value.text) : SettingStatus::OutOfRange;
    if (stored == SettingStatus::NotNumber) {
      StoreSetting(setting, setting.fallback);
    } else if (stored != SettingStatus::Ok) {
      // A set run or the options dialog saves the settings later: keep the unread keys somewhere.
      std::optional<std::string> kept = KeepUnreadCopy(IniPath);
      host_.error(kReadError + Detail(KeyName(setting) + "=" + Utf8FromCp932Lossy(*raw)) +
                  UnreadCopyNote(kept));
      return false;
    }
  }
  RepairLoadedSettings(*this, host_, weekAgo);
  // The older file's values exist only in memory until saved: it goes only once they are in
  // "ostravel.ini", whatever the command does next.
  if (imported && SaveSettings()) {
    std::error_code ignored;
    fs::remove(AppDir + "/" + kLegacyIniFileName, ignored);
  }
  return true;
}

bool TConfig::Unreadable(const std::string& reason) {
  fileUnreadable_ = true;
  std::optional<std::string> kept = KeepUnreadCopy(IniPath);
  host_.error(kReadError + Detail(IniPath + " (" + reason + ")") + UnreadCopyNote(kept));
  return false;
}

bool TConfig::SaveSettings() {
  if (fileUnreadable_) {
    host_.error(kWriteError + Detail(IniPath + " (読み込めなかったファイルは上書きしません)"));
    return false;
  }
  BusyCursor busy(host_);
  ProfileWriter file;
  for (const PersistedSetting& setting : PersistedSettings(*this, /*weekAgo, unused here*/ {})) {
    CodecResult value = Cp932FromUtf8(SettingValue(setting));
    if (!value.ok || !file.add(setting.section, setting.key, value.text)) {
      host_.error(kWriteError + Detail(KeyName(setting)));
      return false;
    }
  }
  // Owner-only: the file holds the FTP password.
  if (!WriteFileAtomic(IniPath, file.bytes(), 0600)) {
    host_.error(kWriteError + Detail(IniPath + " (" + std::strerror(errno) + ")"));
    return false;
  }
  return true;
}

std::string TConfig::GetOutDir(int slot) const {
  const std::string& folder = OutDir.at(static_cast<std::size_t>(slot));
  return folder.empty() ? OutDir[0] : folder;
}

bool LoadOrCreateSettings(TConfig& config) {
  RemoveStaleTemporaryFiles(config.AppDir);
  std::error_code error;
  // When in doubt the file counts as present, so that it is never overwritten by defaults.
  bool existed = fs::exists(config.IniPath, error) || error;
  if (!config.LoadSettings()) return false;
  return existed || config.SaveSettings();
}
