#pragma once
// Set acquisition: one stored-data request for each target data kind of a set, in data kind
// number order, with the set's option and record types, into output folder slot 1. The from-time
// of a data kind (FromTime[k]) advances only when its request succeeded; the settings are saved
// whatever happened, and a run whose save failed has failed (its from-times would be lost). Sets
// not read whole from their file are not run.

class RunContext;
class TSetDef;

constexpr int kSetOutDirSlot = 1;

// setNumber 1..13. 0 done (a kind without data is not a failure), 5 cancelled, 9 failed, the
// output folder refused, no such set, the sets incomplete or the settings not saved.
int RunSet(RunContext& context, TSetDef& sets, int setNumber);
