#pragma once
// The legacy converter's shared state and operations: the keyed lists every conversion reads
// the per-record files of the working folder into, the loaders that fill them, the joins and
// lookups the writers share, the counters the run driver prints, and the placement of finished
// files in their output folders (copies, or LZH archives). The writers of the single kinds are
// functions of a TLegacy (card_writer.h, horse_writer.h, …). One object lives for the program.

#include "legacy/keyed_list.h"
#include "legacy/record_file_cache.h"
#include "legacy/record_keys.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RunContext;

// Output folder slots of the legacy kinds.
constexpr int kSlotCard = 2;            // DIR_K_DENMA
constexpr int kSlotJockeys = 3;         // DIR_K_KISHU
constexpr int kSlotTrainers = 4;        // DIR_K_CHOKYOSHI
constexpr int kSlotLocal = 5;           // DIR_K_CHIHO
constexpr int kSlotFirstRun = 6;        // DIR_K_HATSU
constexpr int kSlotResults = 7;         // DIR_K_SEISEKI
constexpr int kSlotDeregHorses = 8;     // DIR_K_MAS_KYOSOBA
constexpr int kSlotDeregJockeys = 9;    // DIR_K_MAS_KISHU
constexpr int kSlotDeregTrainers = 10;  // DIR_K_MAS_CHOKYOSHI
constexpr int kSlotSpecial = 11;        // DIR_K_TOKU_UMA
constexpr int kSlotSpecialHorses = 12;  // DIR_K_TOKU_KYOSOBA
constexpr int kSlotSchedule = 13;       // DIR_K_SCHEDULE
constexpr int kSlotOldOldCard = 14;     // DIR_KK_DENMA
constexpr int kSlotOldOldResults = 15;  // DIR_KK_SEISEKI

// Mode bits of the conversions that write both layouts.
constexpr int kModeOld = 1;
constexpr int kModeOldOld = 2;

constexpr int kMaxCourseRecords = 256;
constexpr int kCourseTableSlots = 11;  // course codes 0 to 10

// One past run of a horse: its race and its runner record, under the key of the horse's
// registration number and 99999999 minus the race date, so that a horse's runs stand together,
// newest first.
struct PastRun {
  std::array<char, 18> key;
  std::string_view race;
  std::string_view runner;

  std::string_view Key() const { return {key.data(), key.size()}; }
  std::string_view Horse() const { return {key.data(), 10}; }
};

class TLegacy {
 public:
  explicit TLegacy(RunContext& run);
  TLegacy(const TLegacy&) = delete;
  TLegacy& operator=(const TLegacy&) = delete;

  RunContext& run() { return run_; }
  // The working folder's path of a file.
  std::string TempPath(std::string_view name) const;

  // Loaders: the per-record file `name` ("RACE_RA" …, without ".txt") of the working folder into
  // a list. 0; 9 when the file is missing, cannot be read (an error message) or nothing passes
  // the filter. Every loader clears its list first.
  //
  // Races (RaceList, race key): with a data kind only records of it, else not of 0, 1, 3, 4, 9;
  // with a date only races of it.
  int LoadRaces(const std::string& name, std::string_view dataKind = {},
                std::string_view date = {});
  // Runners (SeList, runner key): never of data kind 0, 1, 3, 4, 9; with a kind only of it.
  int LoadRunners(const std::string& name, std::string_view dataKind = {});
  // The race-card runners of RACE_SE (CardSeList), filtered like LoadRunners.
  int LoadCardRunners();
  // Past races (PastRaceList, race key): every record.
  int LoadPastRaces(const std::string& name);
  // Horses (UmList, registration number); with `firstRunOnly` a horse of a central stable with
  // placings in central races is left out.
  int LoadHorses(const std::string& name, bool firstRunOnly);
  // RACE_HR (PayList, race key).
  int LoadPayouts();
  // Course records (RcList), whole lines.
  int LoadCourseRecords(const std::string& name);
  // Any file into WorkList, keyed by `key` (whole lines by default; equal keys keep their file
  // order); `shownName` names it in the error message.
  int LoadWork(const std::string& name, const std::string& shownName, FieldSpan key = kWholeLine);
  // Jockeys or trainers (WorkList), with `activeOnly` only those not deregistered.
  int LoadPersons(const std::string& name, bool activeOnly);
  // Whole lines of one data kind into `list` (WorkList, OddsList1 … OddsList5).
  int LoadOfKind(const std::string& name, std::string_view dataKind, KeyedList& list);
  // The YS records of `year` (WorkList, keyed by date, course, meeting and day).
  int LoadSchedule(const std::string& year);

  // The distinct dates of RaceList in list order into RaceDates, every one of them (a past range
  // of a month holds more race days than the ten an older table took). 9 when RaceList is empty.
  int BuildRaceDates();
  // The number of courses racing on `date` in RaceList; -1 (logged) when a race's course code
  // is not a number from 0 to 10.
  int CountCourses(std::string_view date);
  // The races of `date` in RaceList, at most 255.
  int CountRaces(std::string_view date) const;
  // DayHorseList: the registration numbers of CardSeList's runners on `date`. 9 when there are
  // none.
  int CollectDayHorses(std::string_view date);
  bool IsDayHorse(std::string_view registration) const;
  // PastRunList: every runner of SeList whose race is in PastRaceList, joined to that race. The
  // same lists as at the last join (loaded again from unchanged files for the next race day or
  // kind) keep its result.
  void MergePastRuns();
  // The first course record of `course`, the course-record type of `raceType`, `track` and
  // `distance`; none for a race type without course records.
  std::optional<std::string_view> FindCourseRecord(std::string_view course,
                                                   std::string_view raceType,
                                                   std::string_view track,
                                                   std::string_view distance) const;
  // 0; 9 (logged) when RcList holds more course records than the lookup may use.
  int CheckCourseRecordCount();
  // RaceList and SeList keep only the last record of each key.
  void KeepLatestPerKey();
  // The working folder's file `name` sorted and cut to its last line of each key of
  // `keyLength` characters, written back over itself (and into `kept`, when given). 9 when it is
  // missing or empty.
  int KeepLatestLines(const std::string& name, int keyLength, std::string* kept = nullptr);
  // The greatest 8 characters at `position` of the lines of the working folder's file `name`,
  // "00000000" when there are none.
  std::string LatestDate(const std::string& name, int position);

  // Placement. Copies working-folder files (temporary name, name in the folder) into output
  // folder slot `slot`; 0, or 9 (logged) when a copy failed.
  int PlaceCopies(int slot, const std::vector<std::pair<std::string, std::string>>& files);
  // Packs working-folder files into the LZH archive `archive` in output folder slot `slot`,
  // keeping them; 0, or 9 when packing failed (logged).
  int PackFiles(int slot, const std::string& archive, const std::vector<std::string>& files);
  // Packs one working-folder file alone and deletes it from the working folder.
  int PackSingleFile(int slot, const std::string& archive, const std::string& file);
  // A file of a kind placed alone: packed into `archive` with LegLzhOut on, else copied under its
  // own name.
  int PlaceSingleFile(int slot, const std::string& archive, const std::string& file);

  // Logs a record that the fixed tables of a layout cannot hold, by its type and key.
  void LogOutOfTable(std::string_view recordType, std::string_view key, const std::string& why);

  KeyedList UmList;
  KeyedList RaceList;
  KeyedList CardSeList;
  KeyedList SeList;
  std::vector<PastRun> PastRunList;
  std::vector<std::string> DayHorseList;  // sorted
  KeyedList PayList;
  KeyedList PastRaceList;
  KeyedList RcList;
  KeyedList WorkList;
  KeyedList OddsList1;
  KeyedList OddsList2;
  KeyedList OddsList3;
  KeyedList OddsList4;
  KeyedList OddsList5;

  std::vector<std::string> RaceDates;

  std::int32_t CardCount = 0;
  std::int32_t HorseCount = 0;
  std::int32_t ResultCount = 0;
  std::int32_t JockeyCount = 0;
  std::int32_t TrainerCount = 0;
  std::int32_t ScheduleCount = 0;
  std::int32_t LocalCount = 0;
  std::int32_t SpecialCount = 0;
  // Records of each vote-count file (one per H1 record), and of the odds files "JracOds1",
  // "JracOds3" … "JracOds6" in this order.
  std::int32_t VoteCount = 0;
  std::array<std::int32_t, 5> OddsCount{};

 private:
  int Load(KeyedList& list, const std::string& name, const std::string& shownName, FieldSpan key,
           const std::function<bool(std::string_view)>& take);

  RunContext& run_;
  RecordFileCache files_;
  // The lists PastRunList was joined from, and the contents it points into.
  std::vector<KeyedList::Entry> joinedRaces_;
  std::vector<KeyedList::Entry> joinedRunners_;
  std::vector<KeyedList::Contents> pastRunContents_;
};
