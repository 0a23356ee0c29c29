// timer [--once] [--ftp]: the task timer without a window, for a server: a tick every 10 seconds
// until SIGINT or SIGTERM (a task running then is cancelled and the tasks are saved), the task
// log on stdout and in the daily log files. --once: one tick. --ftp: uploads after tasks that ask
// for them, as the window started with "FTP=ON" does.

#include "cli/cancel_signals.h"
#include "cli/cli_core.h"
#include "timer/task_timer.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <chrono>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kWaitSlice{200};

// Waits one timer interval; false as soon as a stop signal arrived.
bool WaitForNextTick() {
  auto until = std::chrono::steady_clock::now() + kTaskTimerInterval;
  while (std::chrono::steady_clock::now() < until) {
    if (CancelSignalled()) return false;
    std::this_thread::sleep_for(kWaitSlice);
  }
  return !CancelSignalled();
}

int RunTimer(CliContext& context, const std::vector<std::string>& args) {
  bool once = false;
  bool ftp = false;
  for (const std::string& arg : args) {
    if (arg == "--once") {
      once = true;
    } else if (arg == "--ftp") {
      ftp = true;
    } else {
      context.host.warn("使い方: ostravel-cli timer [--once] [--ftp]");
      return kExitRefused;
    }
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  if (ftp) core->Config().FtpEnabled = true;
  if (!once) context.host.info("タイマー稼働中（Ctrl+C で終了）");
  do {
    core->TimerTick();
  } while (!once && WaitForNextTick());
  return CloseCliCore(*core) ? kResultOk : kResultFailed;
}

}  // namespace

REGISTER_CLI_COMMAND(timer, "timer", "[--once] [--ftp]",
                     "実行時刻になったタイマーのタスクを、中断されるまで10秒ごとに実行する\n"
                     "      （--once: 1回だけ確認する、--ftp: FTP=ON と同じく FTP 転送も行う）",
                     RunTimer);
