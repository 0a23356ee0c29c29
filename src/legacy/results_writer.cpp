/*
 * Writes the results files of each race date, and of the local races, from the lists that
 * LoadResultSources fills, so it must run before ConvertResults or WriteLocalResults. WriteResults
 * fills one kResultsLayout record per race from the race line, an optional course record and the
 * race's HR record, then puts its runners into the horse slots. ConvertDate calls the results,
 * extra-payout, vote and odds writers in turn and then places the files. The old-old file is built
 * from the bytes of that date's results file.
 */
#include "legacy/results_writer.h"

#include "legacy/layout_rules.h"
#include "legacy/legacy_dates.h"
#include "legacy/old_old_file.h"
#include "legacy/record_keys.h"
#include "legacy/results_layouts.h"
#include "legacy/runner_slots.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "legacy/vote_writer.h"
#include "run/run_context.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

namespace {

constexpr const char* kExtraPayoutsFile = "JracSeih.dat";
constexpr const char* kOldOldResultsFile = "JRA#SEI1.DAT";
// An HR line without a payout in it: what a local race pays, zeros in every group.
constexpr int kHrLine = 717;

enum class Source { Central, Local };

// The HR record of the race `raceKey`, the cursor passing over those of races before it.
std::optional<std::string_view> PayoutOf(const KeyedList& payouts, std::size_t& cursor,
                                         std::string_view raceKey) {
  while (cursor < payouts.size() && payouts[cursor].key < raceKey) ++cursor;
  // The cursor only moves forward, so PayList must be in the same key order in which races are
  // asked for. A race with no HR record gives nullopt and leaves the cursor on the next larger
  // key, so the next race can still match.
  if (cursor < payouts.size() && payouts[cursor].key == raceKey) return payouts[cursor].line;
  return std::nullopt;
}

// "JracSei1.dat": the races of RaceList (of `date`, or all when it is empty), each with its
// payouts and its runners of SeList in the slots of their horse numbers.
int WriteResults(TLegacy& legacy, Source source, std::string_view date, bool courseRecords,
                 TempRecordFile& file) {
  // Looked up once per process; the slot's offset and count serve every race.
  static const LayoutField& horses = FindSlots(kResultsLayout, "horses");
  // 717 spaces, which the layout turns into zeros in every payout group.
  static const std::string noPayouts(kHrLine, ' ');
  const bool central = source == Source::Central;
  // The count is checked before any record is written, so a failure leaves the file empty.
  if (courseRecords && legacy.CheckCourseRecordCount() != kResultOk) return kResultFailed;
  const bool completeOnly = !central && legacy.run().config().LegChihoHuseigoYokusei;
  // An upper bound: the date filter and the complete-only rule may write fewer records.
  file.Reserve(legacy.RaceList.size() * static_cast<std::size_t>(kResultsLayout.length));
  // One cursor over SeList for the whole pass, moved forward race by race like the payout cursor.
  RunnerCursor runners(legacy, legacy.SeList);
  std::size_t payouts = 0;
  std::string record;
  for (const KeyedList::Entry& race : legacy.RaceList) {
    // An empty `date` keeps every race; local runs pass it empty.
    if (!date.empty() && Cut(race.line, kRaceDate) != date) continue;
    LayoutSources sources;
    sources[kRoleRace] = race.line;
    if (courseRecords) {
      sources[kRoleCourseRecord] =
          legacy.FindCourseRecord(Cut(race.line, kRaCourse), Cut(race.line, kRaRaceType),
                                  Cut(race.line, kRaTrack), Cut(race.line, kRaDistance));
    }
    sources[kRolePayout] =
        central ? PayoutOf(legacy.PayList, payouts, race.key) : std::string_view(noPayouts);
    FillRecord(record, kResultsLayout, sources);
    // Fill runs before the complete-only check, so the runner cursor passes a skipped race's
    // runners too.
    const int filled = runners.Fill(race.key, horses, horses.count, record);
    if (filled < 0) return kResultFailed;
    if (completeOnly) {
      const int registered = ParseInteger(Cut(race.line, kRaRegistered)).value_or(0);
      // Registered 12 with 11 runners filled skips the race, and so does registered 0 or a
      // non-numeric count.
      if (registered == 0 || registered != filled) continue;
    }
    file.Write(record);
    // Central races count in ResultCount, local ones in LocalCount.
    ++(central ? legacy.ResultCount : legacy.LocalCount);
  }
  return file.Close();
}

// "JracSeih.dat": one record per HR record of `date`, in PayList order.
int WriteExtraPayouts(TLegacy& legacy, std::string_view date) {
  TempRecordFile file(legacy, kExtraPayoutsFile);
  std::string record;
  for (const KeyedList::Entry& payout : legacy.PayList) {
    // Each date scans the whole PayList, writing only the HR records whose race date matches.
    if (Cut(payout.line, kRaceDate) != date) continue;
    LayoutSources sources;
    sources[kRolePayout] = payout.line;
    FillRecord(record, kExtraPayoutsLayout, sources);
    file.Write(record);
  }
  return file.Close();
}

int PlaceOldOld(TLegacy& legacy, const std::string& date, std::string_view results) {
  // Built from the results bytes, with the old-old vote files that WriteVotes made for the date.
  if (WriteOldOldFile(legacy, results, kOldOldResultsFile, kOldOldResultsLayout) != kResultOk) {
    return kResultFailed;
  }
  if (legacy.run().config().LegLzhOut) {
    return legacy.PackFiles(kSlotOldOldResults, "SH" + Yymmdd(date) + ".LZH",
                            {kOldOldResultsFile, kOldOldVotes1File, kOldOldVotes3File});
  }
  return legacy.PlaceCopies(kSlotOldOldResults,
                            {{kOldOldResultsFile, "JRA#SEI1_" + date + ".dat"},
                             {kOldOldVotes1File, "JRA#HYO1_" + date + ".dat"},
                             {kOldOldVotes3File, "JRA#HYO3_" + date + ".dat"}});
}

// The archive of the old results is named by the number of courses of the date: "s" and the
// number for results alone, "so", "sp" or "sq" for 1 to 3 courses with vote counts and odds
// (nothing for another number).
std::string ResultsArchivePrefix(int courses, bool resultsOnly) {
  // For example, 2 courses give "s2" for results alone and "sp" with vote counts and odds. With 0
  // or 4 courses the archive name starts with the date.
  if (resultsOnly) return "s" + std::to_string(courses);
  static const char* const kPrefixes[] = {"so", "sp", "sq"};
  return courses >= 1 && courses <= 3 ? kPrefixes[courses - 1] : "";
}

int PlaceOld(TLegacy& legacy, const std::string& date, bool resultsOnly) {
  std::vector<std::string> files = {kResultsFile, kExtraPayoutsFile};
  if (!resultsOnly) {
    files.insert(files.end(), VoteAndOddsFiles().begin(), VoteAndOddsFiles().end());
  }
  if (!legacy.run().config().LegLzhOut) {
    std::vector<std::pair<std::string, std::string>> copies;
    for (const std::string& file : files) {
      // Drops the last four characters, so every name in `files` must end in ".dat". For example,
      // "JracSeih.dat" becomes "JracSeih_" + date + ".dat".
      const std::string stem = file.substr(0, file.size() - std::string_view(".dat").size());
      copies.emplace_back(file, stem + "_" + date + ".dat");
    }
    return legacy.PlaceCopies(kSlotResults, copies);
  }
  const int courses = legacy.CountCourses(date);
  // A negative count is a failure and nothing is packed.
  if (courses < 0) return kResultFailed;
  return legacy.PackFiles(kSlotResults,
                          ResultsArchivePrefix(courses, resultsOnly) + Yymmdd(date) + ".lzh", files);
}

int ConvertDate(TLegacy& legacy, const std::string& date, bool resultsOnly, bool weekly,
                int mode) {
  const bool old = (mode & kModeOld) != 0;
  const bool oldOld = (mode & kModeOldOld) != 0;
  TempRecordFile results(legacy, kResultsFile);
  // Course records go in only for the weekly run's old layout, matching what LoadResultSources
  // loads.
  if (WriteResults(legacy, Source::Central, date, weekly && old, results) != kResultOk) {
    return kResultFailed;
  }
  if (old && WriteExtraPayouts(legacy, date) != kResultOk) return kResultFailed;
  // The old-old files need the vote counts even when only results are wanted.
  if ((!resultsOnly || oldOld) && WriteVotes(legacy, date, oldOld) != kResultOk) {
    return kResultFailed;
  }
  if (!resultsOnly && old && WriteOdds(legacy, date) != kResultOk) return kResultFailed;
  // `results` is still in scope, so its bytes are this date's results records.
  if (oldOld && PlaceOldOld(legacy, date, results.bytes()) != kResultOk) return kResultFailed;
  // Placed last, so every file it copies or packs has been written.
  if (old && PlaceOld(legacy, date, resultsOnly) != kResultOk) return kResultFailed;
  return kResultOk;
}

}  // namespace

int LoadResultSources(TLegacy& legacy, bool resultsOnly, bool weekly, int mode) {
  const bool old = (mode & kModeOld) != 0;
  if (legacy.LoadRaces("RACE_RA", "7") != kResultOk) return kResultFailed;
  // Keeps one record per race before runners are loaded; otherwise a race could be written twice.
  legacy.RaceList.KeepLatestPerKey();
  if (legacy.LoadRunners("RACE_SE", "7") != kResultOk) return kResultFailed;
  legacy.SeList.KeepLatestPerKey();
  if (legacy.LoadPayouts() != kResultOk) return kResultFailed;
  if (old && weekly && legacy.LoadCourseRecords("RCVN_RC") != kResultOk) return kResultFailed;
  // The same condition under which ConvertDate calls WriteVotes.
  if ((!resultsOnly || (mode & kModeOldOld)) &&
      legacy.LoadOfKind("RACE_H1", "5", legacy.WorkList) != kResultOk) {
    return kResultFailed;
  }
  if (!resultsOnly && old) {
    KeyedList* const odds[] = {&legacy.OddsList1, &legacy.OddsList2, &legacy.OddsList3,
                               &legacy.OddsList4, &legacy.OddsList5};
    // RACE_O1 to RACE_O5 load into OddsList1 to OddsList5 in turn.
    for (int n = 0; n < 5; ++n) {
      const std::string name = "RACE_O" + std::to_string(n + 1);
      if (legacy.LoadOfKind(name, "5", *odds[n]) != kResultOk) return kResultFailed;
    }
  }
  return legacy.BuildRaceDates();
}

int ConvertResults(TLegacy& legacy, bool resultsOnly, bool weekly, int mode) {
  // LocalCount is not reset here.
  legacy.ResultCount = 0;
  legacy.VoteCount = 0;
  legacy.OddsCount = {};
  for (const std::string& date : legacy.RaceDates) {
    // Stops at the first failing date; files of the dates before it stay placed.
    if (ConvertDate(legacy, date, resultsOnly, weekly, mode) != kResultOk) return kResultFailed;
  }
  return kResultOk;
}

int WriteLocalResults(TLegacy& legacy) {
  TempRecordFile file(legacy, kResultsFile);
  // No date filter and no course records, and the payouts stay zeros.
  return WriteResults(legacy, Source::Local, {}, false, file);
}
