/*
 * Spawns the Python FTP server directly with posix_spawn, without a shell. It reads the port the
 * server prints on its first line of standard output. The destructor terminates the child and
 * reaps it. A failure at start adds a test failure. It leaves pid_ at -1 when nothing was spawned,
 * and port_ at 0 when no port was read.
 */
#include "ftp_server.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace {

// Long enough for a first start of python3 and for making a certificate.
constexpr int kStartTimeoutMs = 30000;

// The first line the server prints, or empty after the timeout or its end.
std::string ReadFirstLine(int fd) {
  std::string line;
  while (line.find('\n') == std::string::npos) {
    pollfd ready{fd, POLLIN, 0};
    // Each read gets the full timeout again, so the limit applies per wait, not to the start as a
    // whole.
    if (::poll(&ready, 1, kStartTimeoutMs) <= 0) return "";
    char buffer[64];
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return "";
    line.append(buffer, static_cast<std::size_t>(got));
  }
  // Anything after the first newline is dropped.
  return line.substr(0, line.find('\n'));
}

}  // namespace

FtpServer::FtpServer(const std::string& root, const std::string& tlsFolder, int stopAfter) {
  std::vector<std::string> args{OSTRAVEL_DEBIAN_PYTHON,
                                OSTRAVEL_SOURCE_DIR "/tests/timer/ftp_server.py",
                                "--root", root, "--user", kFtpUser,
                                "--password", kFtpPassword};
  if (!tlsFolder.empty()) {
    certificate_ = tlsFolder + "/cert.pem";
    args.insert(args.end(),
                {"--tls-cert", certificate_, "--tls-key", tlsFolder + "/key.pem"});
  }
  if (stopAfter >= 0) {
    args.insert(args.end(), {"--stop-after", std::to_string(stopAfter)});
  }
  std::vector<char*> argv;
  // argv points into the strings in args, so args must stay alive until posix_spawn returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int out[2];
  if (::pipe(out) != 0) {
    ADD_FAILURE() << "no pipe for the FTP server";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the pipe's write end, and the read end is closed so only
  // the parent holds it.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    pid_ = -1;
    ::close(out[0]);
    ADD_FAILURE() << "the FTP server could not be started: " << argv[0];
    return;
  }
  std::string line = ReadFirstLine(out[0]);
  ::close(out[0]);
  // atoi yields 0 for an empty or non-numeric line, which is reported as a missing port.
  port_ = std::atoi(line.c_str());
  if (port_ <= 0) ADD_FAILURE() << "the FTP server did not report its port";
}

FtpServer::~FtpServer() {
  // pid_ is -1 when spawning failed, so there is no child to stop.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);  // it may have ended already (stopAfter)
  int status = 0;
  ::waitpid(pid_, &status, 0);
}
