/*
 * Reads the emulator's store folder. It lists the stored JV-Link files of one data kind from
 * stored/<dataSpec> in delivery order, finds the file answering a real-time request under
 * realtime/<dataSpec>, and parses store.ini, range-checking each numeric key. Nothing here writes
 * to the store, and a missing folder or file gives an empty result rather than an error.
 */
#include "jvlink/emulator_store.h"

#include "config/profile_file.h"
#include "util/file_io.h"
#include "util/integer_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAlnum(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// 4 letters or digits, the data date (8 digits), the time stamp (14 digits), ".jvd".
bool IsStoredFileName(const std::string& name) {
  // 4 + 8 + 14 + 4 = 30 characters; checking the length first keeps the substrings below within
  // bounds.
  if (name.size() != 30 || !name.ends_with(".jvd")) return false;
  return std::all_of(name.begin(), name.begin() + 4, IsAlnum) &&
         IsDigits(std::string_view(name).substr(4, 22), 22);
}

}  // namespace

std::vector<StoreFile> ListStoredFiles(const std::string& storeDir, const std::string& dataSpec) {
  std::vector<StoreFile> files;
  std::error_code error;
  std::filesystem::directory_iterator entries(storeDir + "/stored/" + dataSpec, error);
  // A missing or unreadable folder gives an empty list, which JVOpen reports as no data.
  if (error) return files;
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    // The error_code form of is_regular_file means an entry that cannot be examined is skipped
    // instead of throwing.
    if (!IsStoredFileName(name) || !entry.is_regular_file(error)) continue;
    // Characters 5–12 give the data date and characters 13–26 the time stamp.
    files.push_back({name, entry.path().string(), name.substr(4, 8), name.substr(12, 14)});
  }
  std::sort(files.begin(), files.end(), [](const StoreFile& a, const StoreFile& b) {
    // Equal time stamps fall back on the name, so the order never depends on the order in which
    // the folder is listed.
    return a.timeStamp != b.timeStamp ? a.timeStamp < b.timeStamp : a.name < b.name;
  });
  return files;
}

std::optional<StoreFile> FindRealtimeAnswer(const std::string& storeDir,
                                            const std::string& dataSpec, const std::string& key) {
  std::string path = storeDir + "/realtime/" + dataSpec + "/" + key + ".txt";
  struct stat st {};
  // An empty answer file is treated the same as a missing one.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) {
    return std::nullopt;
  }
  // Named like a stored file so that characters 5 to 10 hold the key's year and month.
  return StoreFile{dataSpec + key + ".txt", path, {}, {}};
}

StoreSettings ReadStoreSettings(const std::string& storeDir) {
  // A missing store.ini reads as empty text, which leaves every setting unset with nothing
  // refused.
  ProfileReader file(ReadFileBytes(storeDir + "/store.ini").value_or(""));
  StoreSettings settings;
  auto text = [&](const char* section, const char* key) {
    return file.value(section, key).value_or("");
  };
  // Ranges wide enough for any store and JV-Link's codes, narrow enough that no sum overflows.
  auto number = [&](const char* section, const char* key, int low, int high) -> std::optional<int> {
    std::string value = text(section, key);
    // An empty value counts as unset, not as refused.
    if (value.empty()) return std::nullopt;
    std::optional<int> parsed = ParseInteger(value);
    if (parsed && *parsed >= low && *parsed <= high) return parsed;
    // For example, Pace=-5 is refused with the text "[Store] Pace=-5（0～100000）".
    settings.refused.push_back({key, "[" + std::string(section) + "] " + key + "=" + value + "（" +
                                         std::to_string(low) + "～" + std::to_string(high) + "）"});
    return std::nullopt;
  };
  constexpr int kMostFiles = 100000;
  constexpr int kLowestCode = -9999;
  settings.thisWeekFrom = text("Store", "ThisWeekFrom");
  settings.pace = number("Store", "Pace", 0, kMostFiles);
  settings.initResult = number("Faults", "InitResult", kLowestCode, 0);
  settings.openResult = number("Faults", "OpenResult", kLowestCode, 0);
  settings.rtOpenResult = number("Faults", "RtOpenResult", kLowestCode, 0);
  settings.statusResult = number("Faults", "StatusResult", kLowestCode, 0);
  // This value is added to JVStatus's count; the range ±100000 keeps that sum within int, and an
  // unset value adds 0.
  settings.statusOverCount = number("Faults", "StatusOverCount", -kMostFiles, kMostFiles).value_or(0);
  settings.readErrorFile = text("Faults", "ReadErrorFile");
  // The top of the range is -2 because -1 and 0 already mean "end of one file" and "everything
  // read" in JVRead, so the injected value is always an error.
  settings.readErrorCode = number("Faults", "ReadErrorCode", kLowestCode, -2);
  settings.closeResult = number("Faults", "CloseResult", kLowestCode, 0);
  return settings;
}
