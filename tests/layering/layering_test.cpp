// Each subsystem includes only the subsystems below it, so that no feature reaches the
// application core and the core library stays free of the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. gui and cli sit on top of everything, beside each other.
const std::vector<std::string> kLayers{"util",     "config", "jvlink", "run",   "sets", "legacy",
                                       "realtime", "custom", "timer",  "app",   "gui",  "cli"};

// Gives the index in kLayers, or -1 for a name not listed; cli is lowered by one so it shares
// gui's rank, e.g. gui is index 10 and cli index 11, and both return 10.
int Rank(const std::string& subsystem) {
  auto found = std::find(kLayers.begin(), kLayers.end(), subsystem);
  if (found == kLayers.end()) return -1;
  int rank = static_cast<int>(found - kLayers.begin());
  return subsystem == "cli" ? rank - 1 : rank;  // cli and gui share the top
}

// Allows a subsystem to include itself or any listed subsystem of strictly lower rank; an unknown
// target ranks -1 and is refused. An unknown source also ranks -1, so it can include nothing but
// itself. Example: sets (4) to run (3) gives true, and run to sets gives false.
bool MayInclude(const std::string& from, const std::string& to) {
  if (from == to) return true;
  if ((from == "gui" && to == "cli") || (from == "cli" && to == "gui")) return false;
  return Rank(to) >= 0 && Rank(to) < Rank(from);
}

struct Violation {
  std::string file;
  std::string include;
};

// Walks src recursively over .h and .cpp files and checks each quoted include whose path starts
// with a lowercase or underscore segment and a slash. Angle-bracket includes and quoted includes
// without a slash never match, so they are not checked.
std::vector<Violation> Violations(const fs::path& src) {
  const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/[^"]+")");
  std::vector<Violation> found;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    std::string extension = entry.path().extension();
    if (extension != ".h" && extension != ".cpp") continue;
    // The subsystem is the first path component under src; for a file directly in src this is the
    // file name itself, which ranks -1.
    std::string subsystem = fs::relative(entry.path(), src).begin()->string();
    std::ifstream in(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (std::regex_search(line, match, include) && !MayInclude(subsystem, match[1])) {
        found.push_back({fs::relative(entry.path(), src).string(), match[1]});
      }
    }
  }
  return found;
}

TEST(Layering, TheRuleItselfAllowsOnlyDownwardIncludes) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"sets", "run", true},     {"sets", "app", false},     {"legacy", "sets", true},
      {"legacy", "custom", false}, {"timer", "realtime", true}, {"run", "sets", false},
      {"gui", "app", true},      {"cli", "app", true},       {"cli", "gui", false},
      {"app", "gui", false},     {"util", "config", false},  {"config", "nowhere", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << c.from << c.to;
}

TEST(Layering, NoSubsystemIncludesOneAboveIt) {
  // Each violation gets its own failure message, so every offending file is listed, not just the
  // first.
  std::vector<Violation> violations = Violations(fs::path(OSTRAVEL_SOURCE_DIR) / "src");
  for (const Violation& v : violations) ADD_FAILURE() << v.file << " includes " << v.include << "/";
  EXPECT_TRUE(violations.empty());
}

}  // namespace
