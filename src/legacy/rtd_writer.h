#pragma once
// The old real-time files (".rtd") from the per-record files a real-time request left in the
// working folder under naming pattern 1 ("S_0B30_O1.txt" …), into output folder slot 17. Each
// converter returns 0, or 9 without usable input (nothing written, the count unchanged) or when
// a file could not be written (logged with its name; the folder keeps no part of it). `written`
// counts the files written.

#include <cstdint>

class RunContext;

constexpr int kSlotRtdOld = 17;

// "oo": the odds of all bet types of one race, from the O1 to O5 of "0B30".
int ConvertRtdOdds(RunContext& run, std::int32_t& written);
// "z1": one record per O1 snapshot of "0B41" (win, place and bracket quinella).
int ConvertRtdJikei1(RunContext& run, std::int32_t& written);
// "z3": one record per O2 snapshot of "0B42" (quinella).
int ConvertRtdJikei2(RunContext& run, std::int32_t& written);
// "pp": one file per race from the HR records of "0B12"; of two records of one race the later
// one stands, and the file counts once.
int ConvertRtdHaito(RunContext& run, std::int32_t& written);
