/*
 * Writes the special registrations from the TK records in WorkList. A race with more nominated
 * horses than the layout's slots is split into several records. Each block after the first needs
 * its own race number, taken from the unused numbers 1 to 12 of the race's day and course. One map
 * is shared across all races, so two blocks never take the same number. Each block reads its
 * horses from the TK line shifted by the block's width, and the latest creation date seen names
 * the archive.
 */
#include "legacy/special_writer.h"

#include "legacy/legacy_dates.h"
#include "legacy/record_keys.h"
#include "legacy/special_layouts.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <algorithm>
#include <bitset>
#include <map>

namespace {

constexpr const char* kSpecialFile = "JracTok1.dat";
constexpr int kRaceNumbers = 12;
constexpr int kNomineeEntries = 300;  // a TK record has room for 300 nominated horses

// The race numbers 1 to 12 in use, by date and course.
using NumbersInUse = std::map<std::string, std::bitset<kRaceNumbers + 1>, std::less<>>;

// Date and course cut from a race key and joined; this is the key of the map of numbers in use.
std::string DayAndCourse(std::string_view raceKey) {
  return std::string(Cut(raceKey, kDateOfRaceKey)) + std::string(Cut(raceKey, kCourseOfRaceKey));
}

// Every race marks its number under its day and course. A number that is unreadable or outside 1
// to 12 marks nothing, but the day and course still gets an entry.
NumbersInUse RaceNumbersInUse(const KeyedList& races) {
  NumbersInUse inUse;
  for (const KeyedList::Entry& race : races) {
    auto& numbers = inUse[DayAndCourse(race.key)];
    std::optional<int> number = ParseInteger(Cut(race.key, kRaceNumberOfRaceKey));
    if (number && *number >= 1 && *number <= kRaceNumbers) {
      numbers.set(static_cast<std::size_t>(*number));
    }
  }
  return inUse;
}

// The highest race number no race uses, taken; empty when all are in use.
std::string TakeFreeNumber(std::bitset<kRaceNumbers + 1>& numbers) {
  // Searches from 12 downward: with 1 to 10 in use, the first extra block takes "12" and the next
  // takes "11".
  for (int number = kRaceNumbers; number >= 1; --number) {
    if (numbers[static_cast<std::size_t>(number)]) continue;
    numbers.set(static_cast<std::size_t>(number));
    return ZeroPadded(static_cast<unsigned>(number), 2);
  }
  return {};
}

// The number of nominated horses a record can be written with; nullopt (logged) for none.
std::optional<int> NominatedOf(TLegacy& legacy, const KeyedList::Entry& race) {
  std::optional<int> nominated = ParseInteger(Cut(race.line, kTkNominated));
  if (!nominated || *nominated < 0) {
    legacy.LogOutOfTable("TK", race.key, "登録頭数が数値ではありません");
    return std::nullopt;
  }
  // With more nominees than the record has entries, the count is logged and the record is written
  // with the 300 entries it holds.
  if (*nominated > kNomineeEntries) {
    legacy.LogOutOfTable("TK", race.key,
                         "登録頭数" + std::to_string(*nominated) + "頭のうち" +
                             std::to_string(kNomineeEntries + 1) + "頭目以降はレコードにありません");
    return kNomineeEntries;
  }
  return nominated;
}

}  // namespace

int LoadSpecialSources(TLegacy& legacy) {
  if (legacy.LoadWork("TOKU_TK", "特別登録馬", kRaceKey) != kResultOk) return kResultFailed;
  // The registration and the later announcement of the handicaps describe one race.
  legacy.WorkList.KeepLatestPerKey();
  return legacy.LoadCourseRecords("TCVN_RC");
}

int ConvertSpecial(TLegacy& legacy) {
  // Looked up once per process. The shift is the slot count times the width of the slots' first
  // source span, so block b reads the TK line from b times that shift onward.
  static const LayoutField& horses = FindSlots(kSpecialLayout, "horses");
  const int perBlock = horses.count;
  const std::size_t blockShift = static_cast<std::size_t>(horses.count * horses.from[0].len);
  legacy.SpecialCount = 0;
  if (legacy.CheckCourseRecordCount() != kResultOk) return kResultFailed;
  NumbersInUse inUse = RaceNumbersInUse(legacy.WorkList);
  TempRecordFile file(legacy, kSpecialFile);
  // Only dates above this floor replace it, so a WorkList without records names the archive from
  // it.
  std::string latest = "00000000";
  std::string record;
  for (const KeyedList::Entry& race : legacy.WorkList) {
    std::string_view line = race.line;
    // Counted before the deletion and nominee checks, so records that are never written still
    // decide the archive name.
    latest = std::max(latest, std::string(Cut(line, kCreationDate)));
    if (IsDeletion(line)) continue;
    std::optional<int> nominated = NominatedOf(legacy, race);
    if (!nominated) continue;
    LayoutSources sources;
    sources[kRoleRace] = line;
    sources[kRoleCourseRecord] =
        legacy.FindCourseRecord(Cut(race.key, kCourseOfRaceKey), Cut(line, kTkRaceType),
                                Cut(line, kTkTrack), Cut(line, kTkDistance));
    // For example, 250 nominated with 100 slots gives blocks 0, 1 and 2 holding 100, 100 and 50. A
    // count of 0 writes no record for the race.
    for (int block = 0; block * perBlock < *nominated; ++block) {
      std::string number = block == 0 ? std::string(Cut(race.key, kRaceNumberOfRaceKey))
                                      : TakeFreeNumber(inUse[DayAndCourse(race.key)]);
      if (number.empty()) {
        legacy.LogOutOfTable("TK", race.key,
                             "空きレース番号がないため" + std::to_string(block * perBlock + 1) +
                                 "～" + std::to_string(*nominated) + "頭目を出力できません");
        // Numbers are never released, so the later blocks of this race would find none either.
        break;
      }
      const int count = std::min(perBlock, *nominated - block * perBlock);
      // A two-digit race number followed by a three-digit horse count; race "12" with 50 horses
      // gives "12050".
      const std::string figures = number + ZeroPadded(static_cast<unsigned>(count), 3);
      const std::size_t blockStart = static_cast<std::size_t>(block) * blockShift;
      // Clamped so that a line shorter than the block's start gives an empty view instead of
      // substr throwing out_of_range.
      sources[kRoleBlock] = line.substr(std::min(line.size(), blockStart));
      sources[kRoleBlockFigures] = figures;
      FillRecord(record, kSpecialLayout, sources);
      file.Write(record);
      ++legacy.SpecialCount;
    }
  }
  if (file.Close() != kResultOk) return kResultFailed;
  return legacy.PlaceSingleFile(kSlotSpecial, "tt" + Yymmdd(latest) + ".lzh", kSpecialFile);
}
