/*
 * Keeps one registry per test program that maps each jvgen argument string to the folder its store
 * was written into, all under one temporary root. MakeGeneratedStores forks a shell for each
 * argument list not yet registered, so the generators run side by side. It then waits on each
 * child and registers only those that exited with status 0. GeneratedStore and ThisWeeksStore look
 * folders up in the registry. ThisWeeksStore first prefers the CTest fixture's folder when the
 * arguments recorded beside it match this week's.
 */
#include "support/generated_stores.h"

#include "sets/kijun_date.h"
#include "support/temp_dir.h"
#include "util/date_text.h"
#include "util/local_time.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

namespace {

struct Registry {
  TempDir root;  // removed with the stores when the test program ends
  std::map<std::string, std::string> folders;
};

// As a function-local static, the registry and its root are made on first use and destroyed when
// the program exits.
Registry& Stores() {
  static Registry registry;
  return registry;
}

// Starts jvgen on `args` writing into `folder`, its output into `log`.
pid_t StartJvgen(const std::string& args, const std::string& folder, const std::string& log) {
  // The command goes through /bin/sh so that the output redirection works; args is split into
  // words by the shell.
  std::string command = std::string(JVGEN_BINARY) + " --out " + folder + " " + args + " > " + log +
                        " 2>&1";
  pid_t pid = fork();
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // _exit rather than exit, so a child whose exec failed does not run the parent's static
    // destructors, which include the registry's temporary root.
    _exit(127);
  }
  return pid;
}

}  // namespace

void MakeGeneratedStores(const std::vector<std::string>& argLists) {
  Registry& stores = Stores();
  struct Running {
    std::string args;
    std::string folder;
    std::string log;
    pid_t pid;
  };
  std::vector<Running> running;
  for (const std::string& args : argLists) {
    if (stores.folders.count(args)) continue;
    // Numbering counts registered stores plus the ones started in this call: with 2 registered and
    // 1 already started, the next one is store3.
    std::string name = "store" + std::to_string(stores.folders.size() + running.size());
    Running run{args, stores.root.file(name), stores.root.file(name + ".log"), 0};
    run.pid = StartJvgen(args, run.folder, run.log);
    running.push_back(run);
  }
  for (const Running& run : running) {
    int status = 0;
    waitpid(run.pid, &status, 0);
    // Only a clean exit registers the folder; a failed one stays unregistered, so a later call
    // starts jvgen for it again.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      stores.folders[run.args] = run.folder;
    } else {
      ADD_FAILURE() << "jvgen " << run.args << " failed:\n" << ReadAll(run.log);
    }
  }
}

bool GenerateStoreAt(const std::string& args, const std::string& folder) {
  const std::string log = folder + ".log";
  int status = 0;
  waitpid(StartJvgen(args, folder, log), &status, 0);
  bool made = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!made) ADD_FAILURE() << "jvgen " << args << " failed:\n" << ReadAll(log);
  std::filesystem::remove(log);
  return made;
}

const std::string& GeneratedStore(const std::string& args) {
  MakeGeneratedStores({args});
  // Callers get a reference, so the not-found case needs a static empty string to refer to.
  static const std::string none;
  auto found = Stores().folders.find(args);
  return found == Stores().folders.end() ? none : found->second;
}

std::string ThisWeeksArgs() {
  std::string kijun;
  // CalcKijunDate returns the date of the latest Thursday 18:30 switch. Adding 4 days gives that
  // week's Monday: a switch on 20261008 yields "--today 20261012".
  EXPECT_EQ(CalcKijunDate(LocalNow(), 5, 18, 30, kijun), 0);
  return "--today " + FormatDate8(AddDays(*ParseDate8(kijun), 4));
}

std::string ThisWeeksFixtureFolder() {
  return std::string(OSTRAVEL_BINARY_DIR) + "/generated/this-week";
}

const std::string& ThisWeeksStore() {
  static const std::string fixture = ThisWeeksFixtureFolder();
  // The fixture's store counts only when it was made for this week's arguments.
  if (ReadAll(fixture + ".args") == ThisWeeksArgs()) return fixture;
  // Otherwise the store is generated once for this test program through the registry.
  return GeneratedStore(ThisWeeksArgs());
}
