#include "legacy/person_writer.h"

#include "legacy/legacy_dates.h"
#include "legacy/old_old_file.h"
#include "legacy/person_layouts.h"
#include "legacy/record_keys.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/date_text.h"
#include "util/result_codes.h"

#include <algorithm>

namespace {

constexpr int kPersonCodeLength = 5;  // the old records begin with it
constexpr int kOldCreationDate = 6;   // where the old records hold it

struct PersonKind {
  const char* oldFile;
  const char* oldOldFile;
  const RecordLayout& layout;
  const RecordLayout& oldOldLayout;
  const char* archivePrefix;
  int slot;
  std::int32_t TLegacy::*count;
  bool jockeys;
};

const PersonKind kJockeys{"JracKisi.dat",     "JRA#KISI.DAT", kJockeyLayout,
                          kOldOldJockeyLayout, "kk",           kSlotJockeys,
                          &TLegacy::JockeyCount, true};
const PersonKind kTrainers{"JracChok.dat",      "JRA#CHOK.DAT", kTrainerLayout,
                           kOldOldTrainerLayout, "cc",           kSlotTrainers,
                           &TLegacy::TrainerCount, false};

// Of a jockey's two first rides (or wins), flat and jumps, the earlier by date and race number;
// the later one on equal terms. An entry of the year "0000" is none: the other is taken.
std::size_t EarlierEntry(std::string_view line, const FieldSpan (&entries)[2]) {
  std::string_view flat = Cut(line, entries[0]);
  std::string_view jumps = Cut(line, entries[1]);
  if (Cut(jumps, kYearOfRaceKey) == "0000") return 0;
  if (Cut(flat, kYearOfRaceKey) == "0000") return 1;
  auto order = [](std::string_view entry) {
    return std::string(Cut(entry, kDateOfRaceKey)) + std::string(Cut(entry, kRaceNumberOfRaceKey));
  };
  return order(flat) < order(jumps) ? 0 : 1;
}

int WritePersons(TLegacy& legacy, const PersonKind& kind) {
  TempRecordFile file(legacy, kind.oldFile);
  file.Reserve(legacy.WorkList.size() * static_cast<std::size_t>(kind.layout.length));
  std::string record;
  for (const KeyedList::Entry& person : legacy.WorkList) {
    LayoutSources sources;
    sources[kRolePerson] = person.line;
    std::string choice;
    if (kind.jockeys) {
      const std::size_t ride = EarlierEntry(person.line, kKsFirstRides);
      const std::size_t win = EarlierEntry(person.line, kKsFirstWins);
      sources[kRoleFirstRide] = Cut(person.line, kKsFirstRides[ride]);
      sources[kRoleFirstWin] = Cut(person.line, kKsFirstWins[win]);
      choice = std::to_string(ride) + std::to_string(win);
      sources[kRoleFirstChoice] = choice;
    }
    FillRecord(record, kind.layout, sources);
    file.Write(record);
  }
  return file.Close();
}

int ConvertPersons(TLegacy& legacy, const PersonKind& kind, bool allActive, int mode,
                   const std::string& kijunDate) {
  legacy.*kind.count = 0;
  if (!allActive && !ParseDate8(kijunDate)) {
    legacy.run().AddLog(kNoKijunDateLine, 0, 0);
    return kResultFailed;
  }
  // A person delivered more than once (masters sent again with a later race day, or every
  // weekly difference of the all-active run) is written once, from the latest record.
  std::string kept;
  if (WritePersons(legacy, kind) != kResultOk ||
      legacy.KeepLatestLines(kind.oldFile, kPersonCodeLength, &kept) != kResultOk) {
    return kResultFailed;
  }
  legacy.*kind.count = static_cast<std::int32_t>(std::count(kept.begin(), kept.end(), '\n'));
  const std::string date =
      allActive ? legacy.LatestDate(kind.oldFile, kOldCreationDate) : kijunDate;
  const std::string archive = kind.archivePrefix + Yymmdd(date) + ".lzh";
  if (mode & kModeOldOld) {
    if (WriteOldOldFile(legacy, kept, kind.oldOldFile, kind.oldOldLayout) != kResultOk ||
        legacy.PlaceSingleFile(kSlotOldOldCard, archive, kind.oldOldFile) != kResultOk) {
      return kResultFailed;
    }
  }
  if (mode & kModeOld) return legacy.PlaceSingleFile(kind.slot, archive, kind.oldFile);
  return kResultOk;
}

}  // namespace

int ConvertJockeys(TLegacy& legacy, bool allActive, int mode, const std::string& kijunDate) {
  return ConvertPersons(legacy, kJockeys, allActive, mode, kijunDate);
}

int ConvertTrainers(TLegacy& legacy, bool allActive, int mode, const std::string& kijunDate) {
  return ConvertPersons(legacy, kTrainers, allActive, mode, kijunDate);
}
