/*
 * Tests how the app folder is chosen and made absolute. ChooseAppDir takes the first usable source
 * in this order: --home, a program folder that holds settings, $OSTRAVEL_HOME, an absolute
 * $XDG_DATA_HOME, then the home directory. It returns the folder together with the label that
 * status prints. The cases start from every source set, and each one switches off one more source,
 * so each row proves that the next source in line wins.
 */
#include "config/app_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ChooseAppDir, TakesTheFirstUsableSourceAndSaysWhich) {
  AppDirSources all;
  all.homeOption = "/opt/home/";
  all.programFolder = "/usr/local/bin";
  all.programFolderHoldsSettings = true;
  all.ostravelHome = "/srv/ostravel";
  all.xdgDataHome = "/data/xdg";
  all.home = "/home/user";

  struct Case {
    const char* name;
    void (*change)(AppDirSources&);
    const char* folder;
    const char* source;
  } cases[] = {
      {"--home overrides all", [](AppDirSources&) {}, "/opt/home", "--home"},
      {"a portable installation",
       [](AppDirSources& s) { s.homeOption.reset(); },
       "/usr/local/bin", "プログラムのフォルダ（ostravel.ini があります）"},
      {"$OSTRAVEL_HOME, the program folder holding no settings",
       [](AppDirSources& s) {
         s.homeOption.reset();
         s.programFolderHoldsSettings = false;
       },
       "/srv/ostravel", "$OSTRAVEL_HOME"},
      {"$XDG_DATA_HOME",
       [](AppDirSources& s) {
         s.homeOption.reset();
         s.programFolderHoldsSettings = false;
         s.ostravelHome.clear();
       },
       "/data/xdg/ostravel", "$XDG_DATA_HOME/ostravel"},
      {"relative $XDG_DATA_HOME is ignored",
       [](AppDirSources& s) {
         s.homeOption.reset();
         s.programFolderHoldsSettings = false;
         s.ostravelHome.clear();
         s.xdgDataHome = "rel";
       },
       "/home/user/.local/share/ostravel", "~/.local/share/ostravel"},
  };
  // Each case starts from a fresh copy of all, so one case's changes never carry into the next.
  for (const Case& c : cases) {
    AppDirSources sources = all;
    c.change(sources);
    AppDirChoice choice = ChooseAppDir(sources);
    EXPECT_EQ(choice.folder, c.folder) << c.name;
    EXPECT_EQ(choice.source, c.source) << c.name;
  }
}

TEST(ResolveAppDir, MakesAGivenHomeAbsolute) {
  std::string cwd = std::filesystem::current_path().string();
  // A relative home is joined to the working directory, and the "." and the trailing slash are
  // removed.
  EXPECT_EQ(ResolveAppDir(std::string("some/./home/")), cwd + "/some/home");
  EXPECT_EQ(ResolveAppDir(std::string("/abs/dir")), "/abs/dir");
}

}  // namespace
