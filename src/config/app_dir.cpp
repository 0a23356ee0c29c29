/*
 * Picks the program folder that holds the settings file and working folders. ResolveAppDirChoice
 * gathers the inputs into AppDirSources: the --home option, the executable's folder read through
 * /proc/self/exe and whether it holds the settings file, and three environment variables.
 * ChooseAppDir applies a fixed priority to them and returns the folder with a label saying which
 * rule won, which `status` prints. ResolveAppDir keeps only the folder.
 */
#include "config/app_dir.h"

#include "config/tconfig.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// If fs::absolute fails, the text is used as given. Trailing slashes are stripped, but a lone "/"
// is kept, so "/data/ost/" becomes "/data/ost".
std::string Absolute(const std::string& folder) {
  std::error_code error;
  fs::path path = fs::absolute(folder, error);
  if (error) path = folder;
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

// The order is: a non-empty --home, the program folder when it already holds the settings file,
// $OSTRAVEL_HOME, an absolute $XDG_DATA_HOME plus "/ostravel", $HOME plus
// "/.local/share/ostravel", and finally the program folder. An empty --home is treated as absent.
AppDirChoice ChooseAppDir(const AppDirSources& sources) {
  if (sources.homeOption && !sources.homeOption->empty()) {
    return {Absolute(*sources.homeOption), "--home"};
  }
  if (sources.programFolderHoldsSettings) {
    return {Absolute(sources.programFolder), "プログラムのフォルダ（ostravel.ini があります）"};
  }
  if (!sources.ostravelHome.empty()) return {Absolute(sources.ostravelHome), "$OSTRAVEL_HOME"};
  // The XDG rules ignore a relative $XDG_DATA_HOME.
  if (!sources.xdgDataHome.empty() && sources.xdgDataHome.front() == '/') {
    return {Absolute(sources.xdgDataHome + "/ostravel"), "$XDG_DATA_HOME/ostravel"};
  }
  if (!sources.home.empty()) {
    return {Absolute(sources.home + "/.local/share/ostravel"), "~/.local/share/ostravel"};
  }
  return {Absolute(sources.programFolder), "プログラムのフォルダ（$HOME がありません）"};
}

AppDirChoice ResolveAppDirChoice(const std::optional<std::string>& homeOption) {
  AppDirSources sources;
  sources.homeOption = homeOption;
  std::error_code error;
  // A failed read_symlink leaves `error` set, so the && skips the settings-file check and
  // programFolderHoldsSettings stays false.
  sources.programFolder = fs::read_symlink("/proc/self/exe", error).parent_path().string();
  sources.programFolderHoldsSettings =
      !error && fs::is_regular_file(sources.programFolder + "/" + kIniFileName, error);
  sources.ostravelHome = Environment("OSTRAVEL_HOME");
  sources.xdgDataHome = Environment("XDG_DATA_HOME");
  sources.home = Environment("HOME");
  return ChooseAppDir(sources);
}

std::string ResolveAppDir(const std::optional<std::string>& homeOption) {
  return ResolveAppDirChoice(homeOption).folder;
}
