/*
 * Runs a program as a child process with standard input from /dev/null, and its standard output
 * and error sent to the files "out" and "err" in the scratch folder; it then returns the exit
 * status and both outputs as read back from those files. RunCli goes through the shell, so every
 * word of the command is single-quoted. RunCliInterrupted forks and execs the program directly. It
 * polls the output file for a marker and sends the given signals once the marker appears, and it
 * kills the child after 30 seconds. Both functions use the same two file names, so each run
 * overwrites the last one's output.
 */
#include "support/cli_runner.h"

#include "support/temp_dir.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Each single quote closes the quoting, adds an escaped quote and reopens the quoting, so a'b
// becomes 'a'\''b'. Every other character stays literal inside the quotes.
std::string ShellQuote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

CliRun RunCli(const std::string& program, const std::vector<std::string>& args,
              const std::string& scratchDir) {
  const std::string out = scratchDir + "/out";
  const std::string err = scratchDir + "/err";
  std::string command = ShellQuote(program);
  for (const std::string& arg : args) command += " " + ShellQuote(arg);
  command += " </dev/null >" + ShellQuote(out) + " 2>" + ShellQuote(err);
  int raw = std::system(command.c_str());
  CliRun result;
  // A child that did not exit normally, for example one ended by a signal, is reported as status
  // -1.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}

CliRun RunCliInterrupted(const std::string& program, const std::vector<std::string>& args,
                         const std::string& scratchDir, const std::string& marker,
                         const std::vector<int>& signals) {
  const std::string out = scratchDir + "/out";
  const std::string err = scratchDir + "/err";
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  // Emptied before the child starts, so that the marker is never found in an earlier run's output.
  WriteAll(out, "");
  // The child redirects its three standard streams and then replaces itself with the program. Only
  // the parent runs the loop below.
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    std::vector<char*> raw;
    for (std::string& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    execv(program.c_str(), raw.data());
    // This is reached only when execv fails. _exit ends the child without running the exit
    // handlers and destructors it copied from the parent.
    _exit(127);
  }
  CliRun result;
  int raw = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool sent = false;
  // With WNOHANG, waitpid returns 0 while the child is still running, so the loop polls every 10
  // ms until the child ends.
  while (waitpid(pid, &raw, WNOHANG) == 0) {
    // The whole output file is read again on every poll. The signals go out only once, at the
    // first poll that finds the marker.
    if (!sent && ReadAll(out).find(marker) != std::string::npos) {
      for (std::size_t i = 0; i < signals.size(); ++i) {
        // Two of the same signal pending at once are one: let the first be taken first.
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(pid, signals[i]);
      }
      sent = true;
    }
    // After 30 seconds the child is killed, and a blocking wait collects it so that raw holds its
    // final status.
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &raw, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // The signal is 0 when the child exited normally, and status is -1 when a signal ended it.
  result.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}
