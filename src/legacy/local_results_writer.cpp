/*
 * Loads the local races and runners of the weekly differences, then writes them as the local
 * results and places the file under a name built from the latest creation date among the loaded
 * races. LoadLocalSources has to run first, because ConvertLocalResults reads RaceList.
 */
#include "legacy/local_results_writer.h"

#include "legacy/legacy_dates.h"
#include "legacy/record_keys.h"
#include "legacy/results_writer.h"
#include "legacy/tlegacy.h"
#include "util/result_codes.h"

#include <algorithm>

namespace {

constexpr const char* kLocalKind = "A";

}  // namespace

int LoadLocalSources(TLegacy& legacy) {
  if (legacy.LoadRaces("DIFN_RA", kLocalKind) != kResultOk) return kResultFailed;
  // Differences fetched since an earlier run may bring a race again: one record a race.
  legacy.RaceList.KeepLatestPerKey();
  if (legacy.LoadRunners("DIFN_SE", kLocalKind) != kResultOk) return kResultFailed;
  legacy.SeList.KeepLatestPerKey();
  return kResultOk;
}

// LocalCount is set to zero before writing, so a repeated call never adds to an earlier count.
int ConvertLocalResults(TLegacy& legacy) {
  legacy.LocalCount = 0;
  if (WriteLocalResults(legacy) != kResultOk) return kResultFailed;
  // Eight-digit date texts compare as text in date order. If RaceList is empty, "00000000" stays
  // as the value that goes into the name.
  std::string latest = "00000000";
  for (const KeyedList::Entry& race : legacy.RaceList) {
    latest = std::max(latest, std::string(Cut(race.line, kCreationDate)));
  }
  return legacy.PlaceSingleFile(kSlotLocal, "s6" + Yymmdd(latest) + ".lzh", kResultsFile);
}
