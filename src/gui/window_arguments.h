#pragma once
// The command line of the window program: --home DIR, --store DIR and --screenshots DIR anywhere,
// the rest kept in order for the window ("AUTO" [preset [race day]], "FTP=ON").

#include <optional>
#include <string>
#include <vector>

struct WindowArguments {
  std::optional<std::string> home;         // the program folder (settings, work folders)
  std::optional<std::string> store;        // the JV-Link emulator's store
  std::optional<std::string> screenshots;  // render every window into this folder and end
  std::vector<std::string> window;
  std::string error;  // an unknown option or one without its value
};

WindowArguments ParseWindowArguments(const std::vector<std::string>& args);

// What `ostravel --help` prints.
extern const char* const kWindowUsage;
// What the program says, instead of failing inside Qt, when there is no display to show it on.
extern const char* const kNoDisplayMessage;

// Whether the window has nothing to be shown on: the Qt platform in $QT_QPA_PLATFORM (empty for
// the default) needs an X display ($DISPLAY) or a Wayland one ($WAYLAND_DISPLAY) that is not
// there. Platforms that need neither (offscreen, vnc, …) are never missing one.
bool DisplayMissing(const std::string& platform, const std::string& display,
                    const std::string& waylandDisplay);
