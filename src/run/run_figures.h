#pragma once
// The figures of the current run: requests that ended OK and the time spent in requests, in
// legacy conversion and in the week-database update. Zero at the start of every run; they keep
// their values after it until the next one starts.

#include <chrono>
#include <cstdint>

struct RunFigures {
  std::int16_t OkCount = 0;
  std::chrono::milliseconds DownloadTime{0};
  std::chrono::milliseconds ConvertTime{0};
  std::chrono::milliseconds UpdateTime{0};
};
