#pragma once
// The legacy runs: the weekly run of the legacy page's checked boxes (run kind 2), the past
// results of a date range (7 and 10) and every active jockey and trainer (8). Each checks its
// output folders, empties the working folder, downloads what its conversions read and runs them
// in a fixed order with their log lines. 0 done, 5 cancelled, 9 failed.

#include "legacy/legacy_order.h"
#include "util/local_time.h"

class TLegacy;

// The wall clock gives the from-times of the local results and the annual schedule, the year of
// the schedule and the local results' new from-time.
int RunLegacy(TLegacy& legacy, const LegacyOrder& order, const LocalClock& clock = LocalNow);

int RunPastResults(TLegacy& legacy, const LegacyPastOrder& order);

int RunActivePersons(TLegacy& legacy);
