// The one-time import of the older settings file "vexlegacy.ini": plain "Key=Value" lines, keys
// matched exactly, nothing trimmed.

#include "config/tconfig.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Heading of the error box. ImportLegacySettings adds a blank line, the file's path and, after a
// failed read, the system's reason.
constexpr const char* kImportError = "SYSTEM-ERROR\r\n設定ファイル読込エラー";

// A one-click check pattern of the older program is two digits short.
struct CheckPattern {
  // This is a type of its own, so std::visit in TakeValue picks the padding overload and not the
  // plain string one.
  std::string* field;
};

struct LegacyKey {
  std::string key;
  std::variant<bool*, std::uint8_t*, std::string*, CheckPattern> field;
};

// The older file's keys of the output folder slots 0 to 19.
constexpr const char* kOutDirKeys[] = {
    "DataOutDir",      "DIR_S_ALL",          "DIR_K_DENMA",         "DIR_K_KISHU",
    "DIR_K_CHOKYOSHI", "DIR_K_CHIHO",        "DIR_K_HATSU",         "DIR_K_SEISEKI",
    "DIR_K_MAS_KYOSOBA", "DIR_K_MAS_KISHU",  "DIR_K_MAS_CHOKYOSHI", "DIR_K_TOKU_UMA",
    "DIR_K_TOKU_KYOSOBA", "DIR_K_SCHEDULE",  "DIR_KK_DENMA",        "DIR_KK_SEISEKI",
    "DIR_O_NEW",       "DIR_O_OLD",          "DIR_I_CHIKUSEKI",     "DIR_I_SOKUHO"};

// The pointers point into `c`, so the table is valid only while `c` lives. "FuncIndividual" is
// listed twice. The lookup loop in ImportLegacySettings does not stop at the first match, so one
// line sets both FuncKobetsuChikuseki and FuncKobetsuSokuho.
std::vector<LegacyKey> LegacyKeys(TConfig& c) {
  std::vector<LegacyKey> keys = {
      {"FuncSet", &c.FuncSet},
      {"FuncLegacy", &c.FuncLegacy},
      {"FuncRtd", &c.FuncRtd},
      {"FuncIndividual", &c.FuncKobetsuChikuseki},
      {"FuncIndividual", &c.FuncKobetsuSokuho},
      {"RealTime Default", &c.RealTimeDefault},
      {"Lzh Out", &c.LegLzhOut},
      {"DenmaType", &c.LegDenmaType},
      {"SeisekiType", &c.LegSeisekiType},
      {"ChihoType", &c.LegChihoType},
      {"ChihoFromTime", &c.LegChihoFromTime},
      {"HuseigoYokusei", &c.LegChihoHuseigoYokusei},
      {"LegKyuKyu", &c.LegKyuKyu},
  };
  // Only FromTime1 to FromTime8 are read, so FromTime[9..13] keep their values.
  for (int kind = 1; kind <= 8; ++kind) {
    keys.push_back({"FromTime" + std::to_string(kind), &c.FromTime[kind]});
  }
  // The twenty keys fill OutDir[0..19]. OutDir[20] has no key and is left as it was.
  for (std::size_t slot = 0; slot < std::size(kOutDirKeys); ++slot) {
    keys.push_back({kOutDirKeys[slot], &c.OutDir[slot]});
  }
  for (int set = 0; set < kLegSets; ++set) {
    keys.push_back({"LegSetName" + std::to_string(set), &c.LegSetName[set]});
    keys.push_back({"LegSetCheck" + std::to_string(set), CheckPattern{&c.LegSetCheck[set]}});
  }
  return keys;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). A 14-digit ASCII pattern
// counts 14, and a three-byte character counts 1.
std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Stores one value; false when it cannot be taken (not code page 932, or a byte out of range).
bool TakeValue(const LegacyKey& key, std::string_view raw) {
  struct Take {
    std::string_view raw;
    // Only the exact text "False" gives false. "false", "0", "False " and an empty value all give
    // true.
    bool operator()(bool* field) const {
      *field = raw != "False";
      return true;
    }
    bool operator()(std::uint8_t* field) const {
      // Not a number counts as 0; a number too large for an int is out of range.
      std::optional<int> parsed = ParseInteger(raw);
      if (!parsed && IsIntegerText(raw)) return false;
      int number = parsed.value_or(0);
      // "256" and "-1" stop the import, and "abc" stores 0.
      if (number < 0 || number > 255) return false;
      *field = static_cast<std::uint8_t>(number);
      return true;
    }
    bool operator()(std::string* field) const {
      CodecResult text = Utf8FromCp932(raw);
      if (text.ok) *field = std::move(text.text);
      return text.ok;
    }
    bool operator()(CheckPattern check) const {
      // check.field is a std::string*, so this call decodes the value through the string overload
      // above before any padding.
      if (!(*this)(check.field)) return false;
      // A 14-digit pattern becomes 16 characters. A pattern of 16 or more characters is left as
      // read.
      if (CharacterCount(*check.field) < 16) *check.field += "00";
      return true;
    }
  };
  return std::visit(Take{raw}, key.field);
}

}  // namespace

int TConfig::ImportLegacySettings() {
  std::string path = AppDir + "/" + kLegacyIniFileName;
  std::error_code error;
  // Only a clean "does not exist" means no data. When exists() itself fails, the read below is
  // tried and reports the failure.
  if (!std::filesystem::exists(path, error) && !error) return kResultNoData;

  std::optional<std::string> bytes = ReadFileBytes(path);
  // errno is read at once, before later calls can change it.
  std::string reason = bytes ? "" : " (" + std::string(std::strerror(errno)) + ")";
  bool ok = bytes.has_value();
  if (ok) {
    std::vector<LegacyKey> keys = LegacyKeys(*this);
    std::vector<std::string> lines = SplitEditedLines(*bytes);
    // A later line with the same key overwrites the earlier value. The loop ends at the first
    // value that cannot be taken.
    for (auto line = lines.begin(); ok && line != lines.end(); ++line) {
      std::size_t equals = line->find('=');
      if (equals == std::string::npos) continue;
      // The name is everything before the first '=', so a value may itself contain '='. "FuncSet
      // =1" matches no key.
      std::string_view name = std::string_view(*line).substr(0, equals);
      std::string_view value = std::string_view(*line).substr(equals + 1);
      for (const LegacyKey& key : keys) {
        if (key.key == name && !TakeValue(key, value)) {
          ok = false;
          break;
        }
      }
    }
  }
  // Fields filled before the failing line keep their new values in memory. Only the result code
  // tells the caller that the import was not whole.
  if (!ok) {
    host_.error(kImportError + std::string("\r\n\r\n") + path + reason);
    return kResultFailed;
  }
  return kResultOk;
}
