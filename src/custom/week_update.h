#pragma once
// The week database update runs: run kind 11 acquires this week's stored data (RACE, and the
// masters and past runs of RCVN) and imports it, switching to a new week first when due; run
// kind 12 acquires the real-time results of the race days already begun and imports them.

#include "util/local_time.h"

#include <functional>

class RunContext;
class TdtmdlMain;
class TSchedule;

struct CustomUpdateOrder {
  // "蓄積系データの再取得を行う": fetch the whole week again instead of what is new.
  bool refetch = false;
};

// Run kind 11. 0 done, 5 cancelled, 9 failed. CustomLatestFromTime moves on, and the settings
// are saved, after each acquisition that ended with or without data. The caller unchecks the
// refetch box when the result is 0.
int UpdateWeekDatabase(RunContext& context, TdtmdlMain& db, const TSchedule& schedule,
                       const CustomUpdateOrder& order, const LocalClock& clock = LocalNow);

// Run kind 12. 0 done, 5 cancelled, 6 no race days in the schedule, 9 failed.
int UpdateWeekDatabaseRealtime(RunContext& context, TdtmdlMain& db, const TSchedule& schedule,
                               const LocalClock& clock = LocalNow);
