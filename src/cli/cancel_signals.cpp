/*
 * Keeps a flag of signals received and an atomic target RunContext. The first SIGINT or SIGTERM
 * sets the flag and cancels the current target. A second one restores the default action and
 * raises the signal again. ReapplyCancelSignal repeats the cancel on whatever target is set now.
 */
#include "cli/cancel_signals.h"

#include "run/run_context.h"

#include <atomic>
#include <csignal>

namespace {

volatile std::sig_atomic_t signalled = 0;
std::atomic<RunContext*> target{nullptr};

void OnSignal(int signal) {
  if (signalled) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  signalled = 1;
  // Only an atomic store of the session's flag: safe inside a signal handler.
  if (RunContext* context = target.load()) context->RequestCancel();
}

}  // namespace

void InstallCancelSignals() {
  static_assert(std::atomic<RunContext*>::is_always_lock_free);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

void SetCancelTarget(RunContext* context) { target.store(context); }

bool CancelSignalled() { return signalled != 0; }

void ReapplyCancelSignal() {
  if (!signalled) return;
  if (RunContext* context = target.load()) context->RequestCancel();
}
