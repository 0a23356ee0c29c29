/*
 * Writes the race card of one date. LoadCardSources fills TLegacy's lists: the date's races, the
 * card runners and the course records, and, when horses are wanted, the RCVN horse sources, the
 * day's horses and their past runs. ConvertCard then writes "JracDen1.dat" and, when horses are
 * wanted, the horse records of the day. From these files it makes the old-old files, the old
 * copies or archives, or both. Call both with the same mode, since WithHorses decides both what is
 * loaded and what is written.
 */
#include "legacy/card_writer.h"

#include "legacy/card_layouts.h"
#include "legacy/horse_layouts.h"
#include "legacy/horse_writer.h"
#include "legacy/layout_rules.h"
#include "legacy/legacy_dates.h"
#include "legacy/old_old_file.h"
#include "legacy/record_keys.h"
#include "legacy/runner_slots.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

namespace {

constexpr const char* kCardFile = "JracDen1.dat";
constexpr const char* kOldOldCardFile = "JRA#DEN1.DAT";
constexpr const char* kOldOldHorseFile = "JRA#UMAJ.DAT";

// The horses are written with the old race card, and for the old-old one in any case.
bool WithHorses(TLegacy& legacy, int mode) {
  // Both LoadCardSources and ConvertCard use this, so the horse lists are loaded exactly when the
  // horses are written.
  return legacy.run().config().LegDenmaType == 0 || (mode & kModeOldOld) != 0;
}

// "JracDen1.dat": every race of `date` in RaceList with its course record and the runners of
// CardSeList in the slots of their horse numbers, up to the number of registered horses.
int WriteCard(TLegacy& legacy, std::string_view date, TempRecordFile& file) {
  static const LayoutField& horses = FindSlots(kCardLayout, "horses");
  // A failed check stops the run before any card record is written.
  if (legacy.CheckCourseRecordCount() != kResultOk) return kResultFailed;
  // Space for every race in RaceList, though only those of `date` are written.
  file.Reserve(legacy.RaceList.size() * static_cast<std::size_t>(kCardLayout.length));
  // One cursor serves all races, so runners are matched in the order RaceList hands out the races.
  RunnerCursor runners(legacy, legacy.CardSeList);
  std::string record;
  for (const KeyedList::Entry& race : legacy.RaceList) {
    if (Cut(race.line, kRaceDate) != date) continue;
    LayoutSources sources;
    sources[kRoleRace] = race.line;
    // May be absent; kCourseRecordPart then writes its defaults.
    sources[kRoleCourseRecord] =
        legacy.FindCourseRecord(Cut(race.line, kRaCourse), Cut(race.line, kRaRaceType),
                                Cut(race.line, kRaTrack), Cut(race.line, kRaDistance));
    FillRecord(record, kCardLayout, sources);
    // A missing or unreadable count fills every slot; for example, a blank field gives
    // horses.count (18).
    const int registered = ParseInteger(Cut(race.line, kRaRegistered)).value_or(horses.count);
    // A negative result ends the run without closing the file.
    if (runners.Fill(race.key, horses, registered, record) < 0) return kResultFailed;
    file.Write(record);
    // ConvertCard uses CardCount for the horses' as-of date, and PlaceOld uses it for the archive
    // name.
    ++legacy.CardCount;
  }
  return file.Close();
}

// The old-old files from the bytes of the old race card and horses just written.
int PlaceOldOld(TLegacy& legacy, const std::string& date, std::string_view card,
                std::string_view horses) {
  // Either conversion failing fails both; the horse file is converted only if the card succeeded.
  if (WriteOldOldFile(legacy, card, kOldOldCardFile, kOldOldCardLayout) != kResultOk ||
      WriteOldOldFile(legacy, horses, kOldOldHorseFile, kOldOldHorseLayout) != kResultOk) {
    return kResultFailed;
  }
  // Packs both files into one "DU" archive, or else copies each under a name with the date
  // appended.
  if (legacy.run().config().LegLzhOut) {
    return legacy.PackFiles(kSlotOldOldCard, "DU" + Yymmdd(date) + ".LZH",
                            {kOldOldCardFile, kOldOldHorseFile});
  }
  return legacy.PlaceCopies(kSlotOldOldCard,
                            {{kOldOldCardFile, "JRA#DEN1_" + date + ".DAT"},
                             {kOldOldHorseFile, "JRA#UMAJ_" + date + ".DAT"}});
}

// The archive of the old race card is named by the number of courses, whether more than 7 races
// were written, and whether the horses go with it.
std::string CardArchivePrefix(int courses, int races, bool withHorses) {
  static const char* const kPrefixes[2][2][3] = {
      {{"d5", "d6", "d7"}, {"dx", "dy", "dz"}},  // 7 races or fewer: alone, with horses
      {{"d1", "d2", "d3"}, {"du", "dv", "dw"}},  // 8 or more
  };
  // For example, 2 courses, 10 races and horses give [1][1][1], which is "dv". The caller keeps
  // courses from 1 to 3.
  return kPrefixes[races >= 8 ? 1 : 0][withHorses ? 1 : 0][courses - 1];
}

int PlaceOld(TLegacy& legacy, const std::string& date) {
  // The old card carries horses only by this setting; kModeOldOld does not count here.
  const bool withHorses = legacy.run().config().LegDenmaType == 0;
  if (!legacy.run().config().LegLzhOut) {
    std::vector<std::pair<std::string, std::string>> files = {
        {kCardFile, "JracDen1_" + date + ".dat"}};
    if (withHorses) files.push_back({kHorseFile, "JracUmaj_" + date + ".dat"});
    return legacy.PlaceCopies(kSlotCard, files);
  }
  // CoursesOfDay gives 0 for any count outside 1 to 3.
  const int courses = CoursesOfDay(legacy, date);
  if (courses == 0) return kResultFailed;
  std::vector<std::string> files = {kCardFile};
  if (withHorses) files.push_back(kHorseFile);
  return legacy.PackFiles(
      kSlotCard, CardArchivePrefix(courses, legacy.CardCount, withHorses) + Yymmdd(date) + ".lzh",
      files);
}

}  // namespace

int LoadCardSources(TLegacy& legacy, const std::string& date, int mode) {
  if (legacy.LoadRaces("RACE_RA", {}, date) != kResultOk) return kResultFailed;
  // Keeps only the latest line of each race key, and likewise for the runners below.
  legacy.RaceList.KeepLatestPerKey();
  if (legacy.LoadCardRunners() != kResultOk) return kResultFailed;
  legacy.CardSeList.KeepLatestPerKey();
  if (legacy.LoadCourseRecords("RCVN_RC") != kResultOk) return kResultFailed;
  if (!WithHorses(legacy, mode)) return kResultOk;
  if (LoadHorseSources(legacy, "RCVN", false) != kResultOk) return kResultFailed;
  if (legacy.CollectDayHorses(date) != kResultOk) return kResultFailed;
  legacy.MergePastRuns();
  return kResultOk;
}

int ConvertCard(TLegacy& legacy, const std::string& date, int mode) {
  // Both counters are reset, so they describe this date only.
  legacy.CardCount = 0;
  legacy.HorseCount = 0;
  TempRecordFile card(legacy, kCardFile);
  // The card goes first because HorsesAsOf needs the number of races written.
  if (WriteCard(legacy, date, card) != kResultOk) return kResultFailed;
  std::optional<TempRecordFile> dayHorses;
  if (WithHorses(legacy, mode)) {
    const std::string asOf = HorsesAsOf(date, legacy.CardCount);
    if (asOf.empty()) return kResultFailed;
    // All horses of the day go into a work file. SelectDayHorses then copies one record per runner
    // of `date` into kHorseFile.
    TempRecordFile horses(legacy, kHorseWorkFile);
    dayHorses.emplace(legacy, kHorseFile);
    if (WriteHorses(legacy, asOf, true, horses) != kResultOk ||
        SelectDayHorses(legacy, date, horses.bytes(), *dayHorses) != kResultOk) {
      return kResultFailed;
    }
  }
  // kModeOldOld always makes WithHorses true, so dayHorses is set here.
  if ((mode & kModeOldOld) && PlaceOldOld(legacy, date, card.bytes(), dayHorses->bytes()) !=
                                  kResultOk) {
    return kResultFailed;
  }
  // Old-old and old placement can both run in one call.
  if ((mode & kModeOld) && PlaceOld(legacy, date) != kResultOk) return kResultFailed;
  return kResultOk;
}
