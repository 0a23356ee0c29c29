/*
 * Loads the working folder's per-record files into keyed lists through a file cache, each loader
 * applying its own line filter. It then answers the writers' questions over those lists: race
 * dates, course and race counts, the day's horses and course records. MergePastRuns joins past
 * races to their runners, sorted by horse and newest date first, and keeps its last result while
 * the lists still view the same bytes. KeepLatestLines and LatestDate read working files directly,
 * bypassing the cache.
 */
#include "legacy/tlegacy.h"

#include "legacy/record_keys.h"
#include "run/run_context.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/fixed_width.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int kCourseRecordBytes = 500;

// Data kinds that are not a race's data a race card or result is made of: deletions, the
// entry list, the early results, cancelled races.
bool SkippedKind(std::string_view line) {
  std::string_view kind = Cut(line, kDataKind);
  return kind == "0" || kind == "1" || kind == "3" || kind == "4" || kind == "9";
}

// The race-type code under which course records are kept; empty for a type without them.
std::string_view CourseRecordType(std::string_view raceType) {
  // A type that is not a number has no course records; types that share records map to one code,
  // so 12, 13 and 14 all look up "13".
  std::optional<int> code = ParseInteger(raceType);
  if (!code) return {};
  switch (*code) {
    case 0: return "00";
    case 11: return "11";
    case 12:
    case 13:
    case 14: return "13";
    case 18:
    case 19: return "18";
    case 21:
    case 22: return "21";
    case 23:
    case 24: return "23";
    default: return {};
  }
}

// The lines of `file` that `take` accepts into `list` under `key`; the list holds the file.
void AddLines(const RecordFileCache::Contents& file, KeyedList& list, FieldSpan key,
              const std::function<bool(std::string_view)>& take) {
  // Each added key and line is a view into the file's bytes, so the list must keep the contents
  // alive.
  list.Hold(file);
  for (std::string_view line : file->lines) {
    if (take(line)) list.Add(Cut(line, key), line);
  }
}

// Every line of a working-folder file, sorted; false when it cannot be read.
bool SortedLines(const std::string& path, KeyedList& lines) {
  LargeBytes bytes;
  if (!ReadFileInto(path, bytes)) return false;
  // The bytes just read are wrapped in a shared RecordFile so the list can hold them like a cached
  // file.
  AddLines(std::make_shared<const RecordFile>(std::move(bytes)), lines, kWholeLine,
           [](std::string_view) { return true; });
  lines.Sort();
  return true;
}

}  // namespace

TLegacy::TLegacy(RunContext& run) : run_(run) {}

std::string TLegacy::TempPath(std::string_view name) const {
  return run_.config().TempDir + "/" + std::string(name);
}

int TLegacy::Load(KeyedList& list, const std::string& name, const std::string& shownName,
                  FieldSpan key, const std::function<bool(std::string_view)>& take) {
  // The contents are taken before the list lets go of what it holds: an unchanged file the list
  // was loaded from is not read again.
  RecordFileCache::Outcome outcome;
  RecordFileCache::Contents file = files_.Get(TempPath(name + ".txt"), outcome);
  // Cleared on every outcome, so a failed load never leaves the previous file's entries in the
  // list.
  list.Clear();
  switch (outcome) {
    // A missing file fails quietly; only one that cannot be read gets an error message.
    case RecordFileCache::Outcome::Missing:
      return kResultFailed;
    case RecordFileCache::Outcome::Failed:
      run_.host().error("ファイル読込エラー（" + shownName + "）");
      return kResultFailed;
    case RecordFileCache::Outcome::Read:
      break;
  }
  AddLines(file, list, key, take);
  list.Sort();
  // A file whose lines all fail the filter counts as a failure, just like a missing one.
  return list.empty() ? kResultFailed : kResultOk;
}

int TLegacy::LoadRaces(const std::string& name, std::string_view dataKind,
                       std::string_view date) {
  return Load(RaceList, name, name, kRaceKey, [&](std::string_view line) {
    // A given data kind replaces the skip rule entirely, so asking for kind "9" does load those
    // records.
    bool kindOk = dataKind.empty() ? !SkippedKind(line) : Cut(line, kDataKind) == dataKind;
    return kindOk && (date.empty() || Cut(line, kRaceDate) == date);
  });
}

int TLegacy::LoadRunners(const std::string& name, std::string_view dataKind) {
  return Load(SeList, name, name, kRunnerKey, [&](std::string_view line) {
    // Unlike LoadRaces, the skipped kinds stay out even when dataKind names one of them, so such a
    // request loads nothing and returns 9.
    return !SkippedKind(line) && (dataKind.empty() || Cut(line, kDataKind) == dataKind);
  });
}

int TLegacy::LoadCardRunners() {
  return Load(CardSeList, "RACE_SE", "出馬表SE", kRunnerKey,
              [](std::string_view line) { return !SkippedKind(line); });
}

int TLegacy::LoadPastRaces(const std::string& name) {
  return Load(PastRaceList, name, name + "過去走RA", kRaceKey,
              [](std::string_view) { return true; });
}

int TLegacy::LoadHorses(const std::string& name, bool firstRunOnly) {
  return Load(UmList, name, name, kUmHorse, [&](std::string_view line) {
    if (!firstRunOnly) return true;
    std::string_view affiliation = Cut(line, kUmAffiliation);
    // Horses of any other affiliation always pass; a central horse passes only when its placings
    // field is all zeros.
    bool central = affiliation == "1" || affiliation == "2";
    return !central || Cut(line, kUmCentralPlacings) == "000000000000000000";
  });
}

int TLegacy::LoadPayouts() {
  return Load(PayList, "RACE_HR", "払戻", kRaceKey, [](std::string_view) { return true; });
}

int TLegacy::LoadCourseRecords(const std::string& name) {
  return Load(RcList, name, name, kWholeLine, [](std::string_view) { return true; });
}

int TLegacy::LoadWork(const std::string& name, const std::string& shownName, FieldSpan key) {
  return Load(WorkList, name, shownName, key, [](std::string_view) { return true; });
}

int TLegacy::LoadPersons(const std::string& name, bool activeOnly) {
  return Load(WorkList, name, name, kWholeLine, [&](std::string_view line) {
    return !activeOnly || Cut(line, kPersonDeregistered) == "0";
  });
}

int TLegacy::LoadOfKind(const std::string& name, std::string_view dataKind, KeyedList& list) {
  return Load(list, name, name, kWholeLine,
              [&](std::string_view line) { return Cut(line, kDataKind) == dataKind; });
}

int TLegacy::LoadSchedule(const std::string& year) {
  return Load(WorkList, "YSCH_YS", "年間スケジュール", kYsKey,
              [&](std::string_view line) { return Cut(line, kYsYear) == year; });
}

int TLegacy::BuildRaceDates() {
  RaceDates.clear();
  if (RaceList.empty()) return kResultFailed;
  for (const KeyedList::Entry& entry : RaceList) {
    std::string_view date = Cut(entry.line, kRaceDate);
    // Only adjacent repeats merge, so each date appears once only if RaceList keeps a date's races
    // together.
    if (RaceDates.empty() || RaceDates.back() != date) RaceDates.emplace_back(date);
  }
  return kResultOk;
}

int TLegacy::CountCourses(std::string_view date) {
  std::array<bool, kCourseTableSlots> racing{};
  for (const KeyedList::Entry& entry : RaceList) {
    if (Cut(entry.line, kRaceDate) != date) continue;
    std::optional<int> course = ParseInteger(Cut(entry.key, kCourseOfRaceKey));
    // Course codes index an 11-slot table; any other value aborts the whole count with -1 instead
    // of skipping that race.
    if (!course || *course < 0 || *course >= kCourseTableSlots) {
      LogOutOfTable("RA", entry.key, "競馬場コードが00～10ではありません");
      return -1;
    }
    racing[static_cast<std::size_t>(*course)] = true;
  }
  // For example, races at courses 5, 5 and 9 on the date give 2.
  return static_cast<int>(std::count(racing.begin(), racing.end(), true));
}

int TLegacy::CountRaces(std::string_view date) const {
  int races = 0;
  for (const KeyedList::Entry& entry : RaceList) {
    std::string_view entryDate = Cut(entry.line, kRaceDate);
    // Stopping at the first later date assumes RaceList ascends by date; counting also stops once
    // it reaches 255.
    if (entryDate > date || races == 255) break;
    if (entryDate == date) ++races;
  }
  return races;
}

int TLegacy::CollectDayHorses(std::string_view date) {
  DayHorseList.clear();
  for (const KeyedList::Entry& entry : CardSeList) {
    if (Cut(entry.line, kRaceDate) == date) {
      DayHorseList.emplace_back(Cut(entry.line, kSeHorse));
    }
  }
  // Sorted for IsDayHorse's binary search; a horse listed twice stays twice, which does not change
  // the search.
  std::sort(DayHorseList.begin(), DayHorseList.end());
  return DayHorseList.empty() ? kResultFailed : kResultOk;
}

bool TLegacy::IsDayHorse(std::string_view registration) const {
  return std::binary_search(DayHorseList.begin(), DayHorseList.end(), registration);
}

namespace {

// The same entries: views of the same bytes, not merely equal ones.
bool SameEntries(const std::vector<KeyedList::Entry>& a, const std::vector<KeyedList::Entry>& b) {
  // Compares pointers and sizes, so a list reloaded from an unchanged cached file matches, while a
  // copy with equal text does not.
  auto same = [](std::string_view x, std::string_view y) {
    return x.data() == y.data() && x.size() == y.size();
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](const KeyedList::Entry& x, const KeyedList::Entry& y) {
                      return same(x.key, y.key) && same(x.line, y.line);
                    });
}

// The key of a past run: the registration number (a short record's missing characters are
// spaces) and 99999999 minus the race date in eight digits. Written in place, as the join makes
// one for every runner.
std::array<char, 18> PastRunKey(std::string_view horse, std::string_view date) {
  std::array<char, 18> key;
  // Spaces pad the registration part, and the inverted date fills the last eight bytes.
  key.fill(' ');
  std::copy(horse.begin(), horse.end(), key.begin());
  // A later date gives a smaller value, so ascending keys put a horse's newer runs first; an
  // unreadable date counts as 0 and becomes 99999999.
  auto inverted = static_cast<unsigned>(99999999 - std::clamp(ParseInteger(date).value_or(0), 0,
                                                                99999999));
  // Writes the digits right to left from the last byte, zero-padding the value to eight places.
  for (std::size_t digit = 1; digit <= 8; ++digit, inverted /= 10) {
    key[key.size() - digit] = static_cast<char>('0' + inverted % 10);
  }
  return key;
}

// The keys of past runs compared as text, eight bytes at a time (the join sorts thousands).
std::uint64_t BigEndian(const char* bytes) {
  std::uint64_t value = 0;
  // memcpy avoids an unaligned read. Swapping the bytes on little-endian hosts makes integer order
  // equal the text order of the eight characters.
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
  return value;
}

bool KeyBefore(const PastRun& a, const PastRun& b) {
  // Bytes 0 to 15 are compared as two 64-bit words and the last two as text, covering all 18 key
  // bytes.
  for (std::size_t at : {0u, 8u}) {
    std::uint64_t x = BigEndian(a.key.data() + at);
    std::uint64_t y = BigEndian(b.key.data() + at);
    if (x != y) return x < y;
  }
  return std::string_view(a.key.data() + 16, 2) < std::string_view(b.key.data() + 16, 2);
}

}  // namespace

void TLegacy::MergePastRuns() {
  // Both lists still view the same bytes as at the last join, so the existing PastRunList stands.
  if (SameEntries(PastRaceList.entries(), joinedRaces_) &&
      SameEntries(SeList.entries(), joinedRunners_)) {
    return;
  }
  PastRunList.clear();
  PastRunList.reserve(SeList.size());  // at most one per runner
  joinedRaces_ = PastRaceList.entries();
  joinedRunners_ = SeList.entries();
  // Keeps the contents PastRunList's views point into, so they remain valid after the source lists
  // are cleared or reloaded.
  pastRunContents_ = PastRaceList.contents();
  pastRunContents_.insert(pastRunContents_.end(), SeList.contents().begin(),
                          SeList.contents().end());
  // A merge join: the side with the smaller race key moves on, so a runner whose race is
  // missing is passed over and the runners after it are still joined.
  std::size_t race = 0;
  std::size_t runner = 0;
  // The join ends when either side runs out, so runners after the last past race are never joined.
  while (race < PastRaceList.size() && runner < SeList.size()) {
    std::string_view raceKey = PastRaceList[race].key;
    // A runner key begins with its race key, so its first kRaceKey.len characters compare directly
    // against race keys.
    std::string_view runnerRace = Cut(SeList[runner].key, {1, kRaceKey.len});
    if (raceKey < runnerRace) {
      ++race;
    } else if (runnerRace < raceKey) {
      ++runner;
    } else {
      std::string_view line = SeList[runner].line;
      PastRunList.push_back({PastRunKey(Cut(line, kSeHorse), Cut(PastRaceList[race].line,
                                                                 kRaceDate)),
                             PastRaceList[race].line, line});
      // Only the runner advances on a match, so every runner of a race joins it before the race
      // moves on.
      ++runner;
    }
  }
  // A stable sort, so runs with equal keys keep their join order.
  std::stable_sort(PastRunList.begin(), PastRunList.end(), KeyBefore);
}

std::optional<std::string_view> TLegacy::FindCourseRecord(std::string_view course,
                                                          std::string_view raceType,
                                                          std::string_view track,
                                                          std::string_view distance) const {
  std::string_view type = CourseRecordType(raceType);
  if (type.empty()) return std::nullopt;
  for (const KeyedList::Entry& entry : RcList) {
    std::string_view line = entry.line;
    if (Cut(line, kRcCourse) == course && Cut(line, kRcRaceType) == type &&
        Cut(line, kRcDistance) == distance && Cut(line, kRcTrack) == track) {
      // The first matching line in RcList wins, and only its first 500 bytes are returned as the
      // course record.
      return CutField(line, 1, kCourseRecordBytes);
    }
  }
  return std::nullopt;
}

int TLegacy::CheckCourseRecordCount() {
  // Up to 256 records pass; the one at index kMaxCourseRecords is the first extra and is the one
  // named in the log.
  if (RcList.size() <= static_cast<std::size_t>(kMaxCourseRecords)) return kResultOk;
  std::string_view extra = RcList[kMaxCourseRecords].line;
  LogOutOfTable(Cut(extra, kRecordType), Cut(extra, kRcIdentity),
                "レコードマスタが" + std::to_string(kMaxCourseRecords) + "件を超えています");
  return kResultFailed;
}

void TLegacy::KeepLatestPerKey() {
  RaceList.KeepLatestPerKey();
  SeList.KeepLatestPerKey();
}

int TLegacy::KeepLatestLines(const std::string& name, int keyLength, std::string* kept) {
  KeyedList lines;
  // A missing, unreadable or empty file fails before anything is written back.
  if (!SortedLines(TempPath(name), lines) || lines.empty()) return kResultFailed;
  KeyedList byKey;
  for (const KeyedList::Entry& entry : lines) {
    // The lines are already sorted whole, so for equal keys the last one kept is the greatest;
    // with keyLength 2, "A1x" and "A1y" keep "A1y".
    byKey.Add(CutField(entry.line, 1, keyLength), entry.line);
  }
  byKey.KeepLatestPerKey();
  std::vector<std::string> latest;
  latest.reserve(byKey.size());
  for (const KeyedList::Entry& entry : byKey) latest.emplace_back(entry.line);
  const std::string bytes = JoinCrLf(latest);
  // The surviving lines, joined with CR LF, replace the same working file that was read.
  if (!WriteFileAtomic(TempPath(name), bytes)) return kResultFailed;
  if (kept) *kept = bytes;
  return kResultOk;
}

std::string TLegacy::LatestDate(const std::string& name, int position) {
  std::string latest = "00000000";
  KeyedList lines;
  // A file that cannot be read yields no lines, leaving the result at "00000000".
  SortedLines(TempPath(name), lines);
  for (const KeyedList::Entry& entry : lines) {
    std::string_view date = CutField(entry.line, position, 8);
    // A plain text comparison, which orders eight-digit dates correctly.
    if (date > latest) latest = date;
  }
  return latest;
}

void TLegacy::LogOutOfTable(std::string_view recordType, std::string_view key,
                            const std::string& why) {
  // The record type and key are CP932 bytes, converted lossily so that any bytes still produce a
  // log line.
  run_.AddLog("> 変換できないデータ：" + Utf8FromCp932Lossy(recordType) + " " +
                  Utf8FromCp932Lossy(key) + "（" + why + "）",
              0, 0);
}
