/*
 * Builds the horse records of "JracUmaj.dat". LoadHorseSources loads a kind's RA, SE and UM lines,
 * keeping the latest of each key. WriteHorses fills one record per UM horse with an as-of date,
 * then adds its past runs from PastRunList. SelectDayHorses picks the records of one date's
 * runners out of those bytes. The first-run and special-registration conversions use these in
 * turn, and the race card does too.
 */
#include "legacy/horse_writer.h"

#include "legacy/horse_layouts.h"
#include "legacy/layout_rules.h"
#include "legacy/legacy_dates.h"
#include "legacy/record_file_cache.h"
#include "legacy/record_keys.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <algorithm>
#include <cstdio>

namespace {

// Past runs after the 55th of a horse are dropped.
constexpr int kFullRuns = 5;
constexpr int kShortRuns = 50;

}  // namespace

int LoadHorseSources(TLegacy& legacy, const std::string& kind, bool firstRunOnly) {
  if (legacy.LoadPastRaces(kind + "_RA") != kResultOk) return kResultFailed;
  legacy.PastRaceList.KeepLatestPerKey();
  if (legacy.LoadRunners(kind + "_SE") != kResultOk) return kResultFailed;
  legacy.SeList.KeepLatestPerKey();
  if (legacy.LoadHorses(kind + "_UM", firstRunOnly) != kResultOk) return kResultFailed;
  legacy.UmList.KeepLatestPerKey();
  return kResultOk;
}

// For example, a day of 12 races gives the day before, and one of 7 races gives two days before.
// The result is empty when DaysBefore fails.
std::string HorsesAsOf(std::string_view date, int races) {
  return DaysBefore(date, races > 7 ? 1 : 2).value_or("");
}

int WriteHorses(TLegacy& legacy, const std::string& asOfDate, bool dayOnly,
                TempRecordFile& file) {
  static const LayoutField& runs = FindSlots(kHorseLayout, "runs");
  static const LayoutField& shortRuns = FindSlots(kHorseLayout, "short runs");
  const std::vector<PastRun>& past = legacy.PastRunList;
  file.Reserve((dayOnly ? legacy.DayHorseList.size() : legacy.UmList.size()) *
               static_cast<std::size_t>(kHorseLayout.length));
  // One forward pass merges runs into horses. It needs UmList and PastRunList in the same
  // ascending horse order; a horse out of that order gets no runs.
  std::size_t cursor = 0;
  std::string record;
  for (const KeyedList::Entry& horse : legacy.UmList) {
    // Skipped horses write nothing, and their runs are passed over by the next horse's skip loop.
    if (dayOnly && !legacy.IsDayHorse(horse.key)) continue;
    LayoutSources sources;
    sources[kRoleHorse] = horse.line;
    sources[kRoleAsOfDate] = asOfDate;
    FillRecord(record, kHorseLayout, sources);
    while (cursor < past.size() && past[cursor].Horse() < horse.key) ++cursor;
    for (int n = 0; cursor < past.size() && past[cursor].Horse() == horse.key;
         ++cursor, ++n) {
      LayoutSources run;
      run[kRoleRace] = past[cursor].race;
      run[kRoleRunner] = past[cursor].runner;
      // n counts this horse's runs in PastRunList order: runs 0 to 4 go to full slots and runs 5
      // to 54 to short ones.
      if (n < kFullRuns) {
        FillSlot(record, runs, n, run);
      } else if (n < kFullRuns + kShortRuns) {
        FillSlot(record, shortRuns, n - kFullRuns, run);
      }
    }
    file.Write(record);
    // Counts every record written to this file, not only those later selected.
    ++legacy.HorseCount;
  }
  return file.Close();
}

int SelectDayHorses(TLegacy& legacy, std::string_view date, std::string_view horses,
                    TempRecordFile& file) {
  std::vector<std::string_view> records = SplitRecordLines(horses);
  // No records gives kResultNoData, which ConvertFirstRunHorses treats as nothing to place.
  if (records.empty()) return kResultNoData;
  // Of several records of one horse, the first in sorted order.
  std::sort(records.begin(), records.end());
  file.Reserve(legacy.DayHorseList.size() * static_cast<std::size_t>(kHorseLayout.length));
  for (const KeyedList::Entry& runner : legacy.CardSeList) {
    if (Cut(runner.line, kRaceDate) != date) continue;
    std::string_view id = Cut(runner.line, kSeHorse);
    // Binary search on the horse field. It relies on the line sort above ordering the records by
    // kOldHorse, which holds when that field leads the record.
    auto found = std::lower_bound(records.begin(), records.end(), id,
                                  [](std::string_view record, std::string_view key) {
                                    return Cut(record, kOldHorse) < key;
                                  });
    // A runner whose horse has no record is left out without a log.
    if (found == records.end() || Cut(*found, kOldHorse) != id) continue;
    file.Write(*found);
    file.Write("\r\n");
  }
  return file.Close();
}

int LoadFirstRunSources(TLegacy& legacy, const std::string& date) {
  // The same as the card's sources, but without course records, and with the UM lines loaded for
  // first runs only.
  if (legacy.LoadRaces("RACE_RA", {}, date) != kResultOk) return kResultFailed;
  legacy.RaceList.KeepLatestPerKey();
  if (legacy.LoadCardRunners() != kResultOk) return kResultFailed;
  legacy.CardSeList.KeepLatestPerKey();
  if (LoadHorseSources(legacy, "RCVN", true) != kResultOk) return kResultFailed;
  if (legacy.CollectDayHorses(date) != kResultOk) return kResultFailed;
  legacy.MergePastRuns();
  return kResultOk;
}

int CoursesOfDay(TLegacy& legacy, std::string_view date) {
  int courses = legacy.CountCourses(date);
  // A negative count gives 0 with no message here; 0 or more than 3 courses is logged.
  if (courses < 0) return 0;
  if (courses < 1 || courses > 3) {
    legacy.run().AddLog("> 開催場数が1～3ではありません（" + std::to_string(courses) + "場）", 0,
                        0);
    return 0;
  }
  return courses;
}

int ConvertFirstRunHorses(TLegacy& legacy, const std::string& date) {
  legacy.HorseCount = 0;
  const int races = legacy.CountRaces(date);
  const std::string asOf = HorsesAsOf(date, races);
  if (asOf.empty()) return kResultFailed;
  TempRecordFile horses(legacy, kHorseWorkFile);
  if (WriteHorses(legacy, asOf, true, horses) != kResultOk) return kResultFailed;
  TempRecordFile dayHorses(legacy, kHorseFile);
  int selected = SelectDayHorses(legacy, date, horses.bytes(), dayHorses);
  if (selected == kResultNoData) return kResultOk;
  if (selected != kResultOk) return kResultFailed;
  if (!legacy.run().config().LegLzhOut) {
    return legacy.PlaceCopies(kSlotFirstRun, {{kHorseFile, "JracUmaj_" + date + ".dat"}});
  }
  const int courses = CoursesOfDay(legacy, date);
  if (courses == 0) return kResultFailed;
  const char* prefix[] = {"a1", "a2", "a3", "a5", "a6", "a7"};
  // More than 7 races chooses "a1" to "a3", otherwise "a5" to "a7"; for example, 2 courses and 11
  // races give "a2".
  std::string archive = std::string(prefix[(races > 7 ? 0 : 3) + courses - 1]) + Yymmdd(date) +
                        ".lzh";
  return legacy.PackFiles(kSlotFirstRun, archive, {kHorseFile});
}

int LoadSpecialHorseSources(TLegacy& legacy) {
  if (LoadHorseSources(legacy, "TCVN", false) != kResultOk) return kResultFailed;
  legacy.MergePastRuns();
  return kResultOk;
}

int ConvertSpecialHorses(TLegacy& legacy, const std::string& endDate) {
  legacy.HorseCount = 0;
  // Special registrations are dated the day before endDate.
  std::optional<std::string> asOf = DaysBefore(endDate, 1);
  if (!asOf) {
    legacy.run().AddLog(kNoEndDateLine, 0, 0);
    return kResultFailed;
  }
  TempRecordFile horses(legacy, kHorseWorkFile);
  // All UM horses are written (dayOnly false), so the work file becomes kHorseFile by renaming
  // instead of selecting.
  if (WriteHorses(legacy, *asOf, false, horses) != kResultOk) return kResultFailed;
  if (std::rename(legacy.TempPath(kHorseWorkFile).c_str(), legacy.TempPath(kHorseFile).c_str()) !=
      0) {
    legacy.run().host().error("ファイル書込エラー（" + legacy.TempPath(kHorseFile) + "）");
    return kResultFailed;
  }
  return legacy.PlaceSingleFile(kSlotSpecialHorses, "u9" + Yymmdd(endDate) + ".lzh", kHorseFile);
}
