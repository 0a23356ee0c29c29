#pragma once
// SIGINT and SIGTERM are the command line's cancel button: the first one cancels the run of the
// core this command started (the run ends as a cancelled run does: its own cancel line, the
// per-record files cut back to their last commit, exit status 5); a second one ends the process
// at once.

class RunContext;

void InstallCancelSignals();
// The run context the signals cancel; nullptr for none.
void SetCancelTarget(RunContext* context);
// Whether a cancel signal has arrived.
bool CancelSignalled();
// Sets the target's cancel flag again after a signal: the run driver clears the flag when a run
// starts, which must not undo a signal that came before. Called whenever events are pumped.
void ReapplyCancelSignal();
