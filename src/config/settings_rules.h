#pragma once
// The rules a settings value must keep whoever sets it: the options dialog, `settings set` of the
// command line, and loading "ostravel.ini". Each rule names the key it refuses and gives the
// dialog's message.

#include <optional>
#include <string>

class Host;
class TConfig;

inline constexpr const char* kAllPagesHidden = "全てのページを非表示とすることはできません";
inline constexpr const char* kProgramFolderRefused = "プログラム本体のあるフォルダは指定できません";
inline constexpr const char* kUnsuitableDirectory =
    "ふさわしくないディレクトリが指定されました\r\n指定し直して下さい。";
inline constexpr const char* kFolderNotAbsolute =
    "フォルダは「/」から始まる絶対パスで指定して下さい。";
inline constexpr const char* kSwitchTimeRefused =
    "週の切替時刻が正しくありません。\r\n\r\n時は 0～23、分は 0～59 の数値で指定して下さい。";
inline constexpr const char* kSwitchWeekdayRefused =
    "週の切替基準曜日が正しくありません。\r\n\r\n1（日曜日）～7（土曜日）の数値で指定して下さい。";
inline constexpr const char* kChoiceRefused = "選択肢にない値です（0 または 1）";

inline constexpr int kMaxSwitchHour = 23;
inline constexpr int kMaxSwitchMinute = 59;

struct SettingRefusal {
  std::string key;      // "Section.Key" as the settings file and `settings show` name it
  std::string message;  // the dialog's text
};

// Why `folder` may not be an output folder (not an absolute path, such as a Windows folder taken
// over from an older settings file; the program's folder; its work folder), or nullopt. An empty
// folder is allowed: its slot falls back to the representative folder.
std::optional<std::string> OutputFolderRefusal(const TConfig& config, const std::string& folder);

// The first rule `config` breaks, in the options dialog's order: the pages, the output folders,
// the switch time and weekday, the two-way choices. nullopt when it keeps every rule.
std::optional<SettingRefusal> FirstSettingRefusal(const TConfig& config);

// After loading: each value that breaks a rule is warned about (naming its key) and goes back to
// its default, so the program never runs on it.
void RepairLoadedSettings(TConfig& config, Host& host, const std::string& weekAgo);
