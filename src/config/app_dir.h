#pragma once
// Where the program keeps its settings and work folders (AppDir): the folder given with --home;
// else the folder of the program file when it already holds "ostravel.ini" (a portable
// installation); else $OSTRAVEL_HOME; else $XDG_DATA_HOME/ostravel (~/.local/share/ostravel by
// default). Relative file names of the program resolve against it, never against the current
// directory.

#include <optional>
#include <string>

// What the choice is made from; gathered from the running process by ResolveAppDirChoice.
struct AppDirSources {
  std::optional<std::string> homeOption;  // --home
  std::string programFolder;
  bool programFolderHoldsSettings = false;  // "ostravel.ini" is there
  std::string ostravelHome;  // $OSTRAVEL_HOME
  std::string xdgDataHome;   // $XDG_DATA_HOME
  std::string home;          // $HOME
};

struct AppDirChoice {
  std::string folder;  // absolute, without a trailing "/"
  std::string source;  // why this folder, for `status` ("--home", "$OSTRAVEL_HOME", …)
};

AppDirChoice ChooseAppDir(const AppDirSources& sources);

AppDirChoice ResolveAppDirChoice(const std::optional<std::string>& homeOption);
std::string ResolveAppDir(const std::optional<std::string>& homeOption);
