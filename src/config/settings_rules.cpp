/*
 * FirstSettingRefusal checks the rules in a fixed order and returns only the first one broken.
 * OutputFolderRefusal is its check for each output folder slot. RepairLoadedSettings repeats that
 * check, looks up the refused "Section.Key" in the settings table, warns, and puts that key back
 * to its default text until no rule is broken.
 */
#include "config/settings_rules.h"

#include "config/folder_helpers.h"
#include "config/settings_table.h"
#include "config/tconfig.h"
#include "util/host.h"

#include <algorithm>

namespace {

SettingRefusal Refusal(const std::string& key, const std::string& message) {
  return {key, message};
}

}  // namespace

std::optional<std::string> OutputFolderRefusal(const TConfig& config, const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  // A relative path would be resolved against whatever the current folder happens to be.
  if (folder.front() != '/') return kFolderNotAbsolute;
  if (SameFolder(folder, config.AppDir)) return kProgramFolderRefused;
  if (SameFolder(folder, config.TempDir)) return kUnsuitableDirectory;
  return std::nullopt;
}

std::optional<SettingRefusal> FirstSettingRefusal(const TConfig& c) {
  // At least one page must stay shown.
  if (!c.FuncSet && !c.FuncLegacy && !c.FuncRtd && !c.FuncCustom && !c.FuncKobetsuChikuseki &&
      !c.FuncKobetsuSokuho) {
    return Refusal("FUNCTION.FuncSet", kAllPagesHidden);
  }
  for (int slot = 0; slot < kOutDirSlots; ++slot) {
    if (std::optional<std::string> refusal = OutputFolderRefusal(c, c.OutDir[slot])) {
      return Refusal("FOLDER.OutDir" + std::to_string(slot), *refusal);
    }
  }
  if (c.KijunHH > kMaxSwitchHour) return Refusal("AUTODATE.KijunHH", kSwitchTimeRefused);
  if (c.KijunNN > kMaxSwitchMinute) return Refusal("AUTODATE.KijunNN", kSwitchTimeRefused);
  // KijunHH and KijunNN are unsigned, so only their upper bounds are checked. KijunYobi needs both
  // ends.
  if (c.KijunYobi < 1 || c.KijunYobi > 7) {
    return Refusal("AUTODATE.KijunYobi", kSwitchWeekdayRefused);
  }
  const std::pair<const char*, std::uint8_t> choices[] = {
      {"SOKUHO.RealTimeDefault", c.RealTimeDefault}, {"TIMER.NamingPattern", c.NamingPattern},
      {"LEGACY.LegDenmaType", c.LegDenmaType},       {"LEGACY.LegSeisekiType", c.LegSeisekiType},
      {"LEGACY.LegChihoType", c.LegChihoType}};
  for (auto [key, value] : choices) {
    if (value > 1) return Refusal(key, kChoiceRefused);
  }
  return std::nullopt;
}

void RepairLoadedSettings(TConfig& config, Host& host, const std::string& weekAgo) {
  std::vector<PersistedSetting> settings = PersistedSettings(config, weekAgo);
  // Every repair puts one key back to its default, which keeps its rule: one pass per key at most.
  for (std::size_t pass = 0; pass < settings.size(); ++pass) {
    std::optional<SettingRefusal> refusal = FirstSettingRefusal(config);
    if (!refusal) return;
    auto setting = std::find_if(settings.begin(), settings.end(), [&](const PersistedSetting& s) {
      // The refusal names keys as "Section.Key", for example "AUTODATE.KijunHH", which must match
      // the table's section and key.
      return s.section + "." + s.key == refusal->key;
    });
    // A refused key with no table entry cannot be reset, so the repair stops there.
    if (setting == settings.end()) return;
    // The warning shows the refused value before StoreSetting replaces it.
    host.warn(config.IniPath + "\r\n" + refusal->key + "=" + SettingValue(*setting) + "\r\n\r\n" +
              refusal->message + "\r\n\r\n既定値（" + setting->fallback + "）を使用します。");
    StoreSetting(*setting, setting->fallback);
  }
}
