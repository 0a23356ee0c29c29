/*
 * Writes the deregistered lists. A static description for each kind gives its source, predicate,
 * layout, output file, archive prefix, slot and counter. LoadDeregistered loads the kind's source
 * into WorkList. ConvertDeregistered then filters WorkList through the kind's predicate, fills one
 * line per match, sorts the lines, writes them and places the file. It must follow a load of the
 * same kind.
 */
#include "legacy/dereg_writer.h"

#include "legacy/dereg_layouts.h"
#include "legacy/legacy_dates.h"
#include "legacy/record_keys.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/date_text.h"
#include "util/result_codes.h"

#include <algorithm>
#include <vector>

namespace {

struct DeregisteredList {
  const char* source;
  const char* shownName;
  const char* file;
  const char* archivePrefix;
  int slot;
  // A pointer to the TLegacy counter this kind fills.
  std::int32_t TLegacy::*count;
  const RecordLayout& layout;
  // Chooses which WorkList lines are listed.
  bool (*listed)(std::string_view line);
};

bool CentralPerson(std::string_view line, FieldSpan affiliation) {
  std::string_view where = Cut(line, affiliation);
  // Both the flag and an affiliation of "1" or "2" are required; other affiliations are left out.
  return Cut(line, kPersonDeregistered) == "1" && (where == "1" || where == "2");
}

const DeregisteredList& ListOf(DeregisteredKind kind) {
  // These are built on the first call and shared by every later one.
  static const DeregisteredList kHorses{
      "DIFN_UM", "抹消競走馬", "JracDelu.dat", "m1", kSlotDeregHorses, &TLegacy::HorseCount,
      kDeregHorseLayout, [](std::string_view line) { return Cut(line, kDataKind) == "9"; }};
  static const DeregisteredList kJockeys{
      "DIFN_KS", "抹消騎手", "JracDelk.dat", "m2", kSlotDeregJockeys, &TLegacy::JockeyCount,
      kDeregPersonLayout,
      [](std::string_view line) { return CentralPerson(line, kKsAffiliation); }};
  static const DeregisteredList kTrainers{
      "DIFN_CH", "抹消調教師", "JracDelc.dat", "m3", kSlotDeregTrainers, &TLegacy::TrainerCount,
      kDeregPersonLayout,
      [](std::string_view line) { return CentralPerson(line, kChAffiliation); }};
  switch (kind) {
    case DeregisteredKind::Horses: return kHorses;
    case DeregisteredKind::Jockeys: return kJockeys;
    case DeregisteredKind::Trainers: return kTrainers;
  }
  // Reached only for a value outside the three kinds.
  return kHorses;
}

}  // namespace

int LoadDeregistered(TLegacy& legacy, DeregisteredKind kind) {
  const DeregisteredList& list = ListOf(kind);
  return legacy.LoadWork(list.source, list.shownName);
}

int ConvertDeregistered(TLegacy& legacy, DeregisteredKind kind, const std::string& endDate) {
  const DeregisteredList& list = ListOf(kind);
  legacy.*list.count = 0;
  std::vector<std::string> lines;
  LayoutSources sources;
  // The same date goes into every line; only the horse layout reads it.
  sources[kRoleListDate] = endDate;
  for (const KeyedList::Entry& master : legacy.WorkList) {
    if (!list.listed(master.line)) continue;
    sources[kRoleMaster] = master.line;
    lines.push_back(FillRecord(list.layout, sources));
  }
  // The count is set before the date check, so it stays filled even when that check fails.
  legacy.*list.count = static_cast<std::int32_t>(lines.size());
  // An empty list succeeds even with an unusable endDate, and writes no file.
  if (lines.empty()) return kResultOk;
  if (!ParseDate8(endDate)) {
    legacy.run().AddLog(kNoEndDateLine, 0, 0);
    return kResultFailed;
  }
  // The lines sort on their leading bytes, which are the registration number or the person's code.
  std::sort(lines.begin(), lines.end());
  TempRecordFile file(legacy, list.file);
  for (const std::string& line : lines) file.Write(line);
  if (file.Close() != kResultOk) return kResultFailed;
  return legacy.PlaceSingleFile(list.slot, list.archivePrefix + Yymmdd(endDate) + ".lzh",
                                list.file);
}
