// settings show | settings set Section.Key VALUE: the persisted settings, as the program's own
// start-up loads them (so the first use writes a complete "ostravel.ini").

#include "cli/command.h"
#include "config/app_dir.h"
#include "config/settings_rules.h"
#include "config/settings_table.h"
#include "config/tconfig.h"
#include "util/cp932.h"
#include "util/host.h"
#include "util/local_time.h"
#include "util/result_codes.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string FullName(const PersistedSetting& setting) { return setting.section + "." + setting.key; }

int ShowSettings(const std::vector<PersistedSetting>& settings) {
  for (const PersistedSetting& setting : settings) {
    std::cout << FullName(setting) << '=' << SettingValue(setting) << '\n';
  }
  return kResultOk;
}

// Refuses what the settings file could not hold or would not load back; sets the field otherwise.
std::string SetSetting(const PersistedSetting& setting, const std::string& value) {
  if (value.find_first_of("\r\n") != std::string::npos) return "値は1行で指定して下さい";
  if (!Cp932FromUtf8(value).ok) return "値に Shift-JIS（コードページ932）で表せない文字があります";
  switch (StoreSetting(setting, value)) {
    case SettingStatus::Ok:
      return "";
    case SettingStatus::NotNumber:
      return "値は10進数で指定して下さい";
    case SettingStatus::OutOfRange:
      break;
  }
  return "値がこの設定の範囲外です";
}

int RunSettings(CliContext& context, const std::vector<std::string>& args) {
  bool show = args.size() == 1 && args[0] == "show";
  bool set = args.size() == 3 && args[0] == "set";
  if (!show && !set) {
    context.host.warn("使い方: ostravel-cli settings show | ostravel-cli settings set セクション.キー 値");
    return kExitRefused;
  }
  TConfig config(context.host, ResolveAppDir(context.options.home));
  // A file that does not load is left alone: saving now would lose its later keys.
  if (!LoadOrCreateSettings(config)) return kResultFailed;
  std::vector<PersistedSetting> settings = PersistedSettings(config, LocalTimeStampDaysAgo(7));
  if (show) return ShowSettings(settings);

  auto found = std::find_if(settings.begin(), settings.end(), [&](const PersistedSetting& s) {
    return Lower(FullName(s)) == Lower(args[1]);
  });
  if (found == settings.end()) {
    context.host.warn("その設定はありません（ostravel-cli settings show で一覧を表示します）: " + args[1]);
    return kExitRefused;
  }
  std::string refusal = SetSetting(*found, args[2]);
  if (!refusal.empty()) {
    context.host.warn(FullName(*found) + ": " + refusal);
    return kExitRefused;
  }
  // The options dialog's rules, with its message; nothing is saved.
  if (std::optional<SettingRefusal> broken = FirstSettingRefusal(config)) {
    context.host.warn(broken->key + ": " + broken->message);
    return kExitRefused;
  }
  return config.SaveSettings() ? kResultOk : kResultFailed;
}

}  // namespace

REGISTER_CLI_COMMAND(settings, "settings", "show | set セクション.キー 値",
                     "show: 設定を「セクション.キー=値」の形で表示する\n"
                     "      set: 設定を1つ変更して保存する（オプション設定と同じ確認を行います）",
                     RunSettings);
