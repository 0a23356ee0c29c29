#pragma once
// The work of a real-time timer task: the task's data kind requested race by race (courses 01 to
// 10 that the task ticks, races 1 to 12) or once for the whole race day (0B14, 0B51), into the
// work folder, then copied into the representative folder.

#include <chrono>

class RunContext;
class TTaskLog;
class TTimerTask;

// The pause before each race's request; window events and the cancel button are served
// meanwhile.
inline constexpr std::chrono::milliseconds kRtRequestPause{2000};

// 0 done (failed requests only lower the course counts and the summary line says so), 5
// cancelled, 9 when the received files could not all be copied into the representative folder.
int RunRtTask(RunContext& run, const TTimerTask& task, TTaskLog& taskLog,
              std::chrono::milliseconds pause = kRtRequestPause);
