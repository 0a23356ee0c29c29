/*
 * Ties a TAppCore's lifetime to the cancel-signal target. Starting points the target at the core's
 * run context. Closing and deleting both clear the target first, so a signal never reaches a
 * closed or destroyed core.
 */
#include "cli/cli_core.h"

#include "cli/cancel_signals.h"
#include "config/app_dir.h"
#include "jvlink/jvlink_emulator.h"
#include "util/result_codes.h"

void CliCoreDeleter::operator()(TAppCore* core) const {
  SetCancelTarget(nullptr);
  delete core;
}

CliCore StartCliCore(CliContext& context) {
  std::string appDir = ResolveAppDir(context.options.home);
  CliCore core(new TAppCore(context.host, appDir,
                            std::make_unique<JvLinkEmulator>(appDir, context.options.store)));
  if (!core->Start()) return nullptr;
  SetCancelTarget(&core->Context());
  return core;
}

bool CloseCliCore(TAppCore& core) {
  SetCancelTarget(nullptr);
  return core.Close();
}

int ExitStatus(const RunOutcome& outcome) {
  // A refused run gives kExitRefused, and a run that started gives its own result code.
  return outcome.started ? outcome.result : kExitRefused;
}

int RunCliOrder(TAppCore& core, std::uint8_t kind, RunOrder order) {
  RunOutcome outcome = core.StartOrder(kind, std::move(order));
  CloseCliCore(core);
  return ExitStatus(outcome);
}
