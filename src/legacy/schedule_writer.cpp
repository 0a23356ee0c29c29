/*
 * Writes the annual schedule. WorkList first keeps only the latest YS record per key, then each
 * day not marked deleted becomes one fixed-length record. The records are gathered in a temporary
 * file that is written out and then placed in its output slot.
 */
#include "legacy/schedule_writer.h"

#include "legacy/record_keys.h"
#include "legacy/schedule_layouts.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "util/result_codes.h"

namespace {

constexpr const char* kScheduleFile = "JracSch1.dat";

}  // namespace

int ConvertSchedule(TLegacy& legacy, const std::string& year) {
  legacy.ScheduleCount = 0;
  // The year's schedule and its weekly updates describe the same race days: the latest stands.
  legacy.WorkList.KeepLatestPerKey();
  TempRecordFile file(legacy, kScheduleFile);
  // Reserves one record length per WorkList entry; deleted days just leave part of the room
  // unused.
  file.Reserve(legacy.WorkList.size() * static_cast<std::size_t>(kScheduleLayout.length));
  std::string record;
  for (const KeyedList::Entry& day : legacy.WorkList) {
    if (IsDeletion(day.line)) continue;
    LayoutSources sources;
    sources[kRoleRace] = day.line;
    FillRecord(record, kScheduleLayout, sources);
    file.Write(record);
    ++legacy.ScheduleCount;
  }
  if (file.Close() != kResultOk) return kResultFailed;
  return legacy.PlaceSingleFile(kSlotSchedule, "yy" + year + "yy.lzh", kScheduleFile);
}
