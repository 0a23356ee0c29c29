#pragma once
// The application core as the command line uses it: on the program folder of --home, with the
// JV-Link emulator on the store of --store, started as the window starts it.

#include "app/app_core.h"
#include "app/run_outcome.h"
#include "cli/command.h"

#include <memory>

// Stops the cancel signals from reaching a core before it goes.
struct CliCoreDeleter {
  void operator()(TAppCore* core) const;
};
using CliCore = std::unique_ptr<TAppCore, CliCoreDeleter>;

// The started core, or nullptr when the settings could not be loaded (reported); the command
// then ends with 9 and leaves the settings file alone. The cancel signals cancel its runs.
CliCore StartCliCore(CliContext& context);

// Closes the core (saving the settings, as closing the window does); the cancel signals no longer
// reach it.
bool CloseCliCore(TAppCore& core);

// A run's exit status: 2 when it was refused before it ran, else its result code.
int ExitStatus(const RunOutcome& outcome);

// Runs `order` as run kind `kind` through the run driver, as the window's page or menu action
// would, closes the core (saving the settings, as closing the window does) and gives the exit
// status.
int RunCliOrder(TAppCore& core, std::uint8_t kind, RunOrder order);
