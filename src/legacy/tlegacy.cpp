#include "legacy/tlegacy.h"

#include "legacy/record_keys.h"
#include "run/run_context.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/fixed_width.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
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

std::string InvertedDate(std::string_view date) {
  int value = std::clamp(ParseInteger(date).value_or(0), 0, 99999999);
  return ZeroPadded(static_cast<unsigned>(99999999 - value), 8);
}

enum class Read { Done, Missing, Failed };

// The lines of a file (without line ends, empty lines left out) into `list` under `key`, those
// that `take` accepts. The list holds the file's contents.
Read ReadInto(const std::string& path, KeyedList& list, FieldSpan key,
              const std::function<bool(std::string_view)>& take) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return Read::Missing;
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return Read::Failed;
  auto contents = std::make_shared<const std::string>(std::move(*bytes));
  list.Hold(contents);
  std::string_view text = *contents;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && take(line)) list.Add(Cut(line, key), line);
    start = end + 1;
  }
  return Read::Done;
}

}  // namespace

TLegacy::TLegacy(RunContext& run) : run_(run) {}

std::string TLegacy::TempPath(std::string_view name) const {
  return run_.config().TempDir + "/" + std::string(name);
}

namespace {

// The shared body of every loader.
int Load(TLegacy& legacy, KeyedList& list, const std::string& name, const std::string& shownName,
         FieldSpan key, const std::function<bool(std::string_view)>& take) {
  list.Clear();
  switch (ReadInto(legacy.TempPath(name + ".txt"), list, key, take)) {
    case Read::Missing:
      return kResultFailed;
    case Read::Failed:
      list.Clear();
      legacy.run().host().error("ファイル読込エラー（" + shownName + "）");
      return kResultFailed;
    case Read::Done:
      break;
  }
  list.Sort();
  return list.empty() ? kResultFailed : kResultOk;
}

}  // namespace

int TLegacy::LoadRaces(const std::string& name, std::string_view dataKind,
                       std::string_view date) {
  return Load(*this, RaceList, name, name, kRaceKey, [&](std::string_view line) {
    bool kindOk = dataKind.empty() ? !SkippedKind(line) : Cut(line, kDataKind) == dataKind;
    return kindOk && (date.empty() || Cut(line, kRaceDate) == date);
  });
}

int TLegacy::LoadRunners(const std::string& name, std::string_view dataKind) {
  return Load(*this, SeList, name, name, kRunnerKey, [&](std::string_view line) {
    return !SkippedKind(line) && (dataKind.empty() || Cut(line, kDataKind) == dataKind);
  });
}

int TLegacy::LoadCardRunners() {
  return Load(*this, CardSeList, "RACE_SE", "出馬表SE", kRunnerKey,
              [](std::string_view line) { return !SkippedKind(line); });
}

int TLegacy::LoadPastRaces(const std::string& name) {
  return Load(*this, PastRaceList, name, name + "過去走RA", kRaceKey,
              [](std::string_view) { return true; });
}

int TLegacy::LoadHorses(const std::string& name, bool firstRunOnly) {
  return Load(*this, UmList, name, name, kUmHorse, [&](std::string_view line) {
    if (!firstRunOnly) return true;
    std::string_view affiliation = Cut(line, kUmAffiliation);
    bool central = affiliation == "1" || affiliation == "2";
    return !central || Cut(line, kUmCentralPlacings) == "000000000000000000";
  });
}

int TLegacy::LoadPayouts() {
  return Load(*this, PayList, "RACE_HR", "払戻", kRaceKey, [](std::string_view) { return true; });
}

int TLegacy::LoadCourseRecords(const std::string& name) {
  return Load(*this, RcList, name, name, kWholeLine, [](std::string_view) { return true; });
}

int TLegacy::LoadWork(const std::string& name, const std::string& shownName) {
  return Load(*this, WorkList, name, shownName, kWholeLine, [](std::string_view) { return true; });
}

int TLegacy::LoadPersons(const std::string& name, bool activeOnly) {
  return Load(*this, WorkList, name, name, kWholeLine, [&](std::string_view line) {
    return !activeOnly || Cut(line, kPersonDeregistered) == "0";
  });
}

int TLegacy::LoadOfKind(const std::string& name, std::string_view dataKind, KeyedList& list) {
  return Load(*this, list, name, name, kWholeLine,
              [&](std::string_view line) { return Cut(line, kDataKind) == dataKind; });
}

int TLegacy::LoadSchedule(const std::string& year) {
  return Load(*this, WorkList, "YSCH_YS", "年間スケジュール", kYsKey,
              [&](std::string_view line) { return Cut(line, kYsYear) == year; });
}

int TLegacy::BuildRaceDates() {
  RaceDates.fill({});
  if (RaceList.empty()) return kResultFailed;
  std::size_t filled = 0;
  for (const KeyedList::Entry& entry : RaceList) {
    std::string_view date = Cut(entry.line, kRaceDate);
    if (filled > 0 && RaceDates[filled - 1] == date) continue;
    if (filled == RaceDates.size()) break;
    RaceDates[filled++] = std::string(date);
  }
  return kResultOk;
}

int TLegacy::CountCourses(std::string_view date) {
  std::array<bool, kCourseTableSlots> racing{};
  for (const KeyedList::Entry& entry : RaceList) {
    if (Cut(entry.line, kRaceDate) != date) continue;
    std::optional<int> course = ParseInteger(Cut(entry.key, kCourseOfRaceKey));
    if (!course || *course < 0 || *course >= kCourseTableSlots) {
      LogOutOfTable("RA", entry.key, "競馬場コードが00～10ではありません");
      return -1;
    }
    racing[static_cast<std::size_t>(*course)] = true;
  }
  return static_cast<int>(std::count(racing.begin(), racing.end(), true));
}

int TLegacy::CountRaces(std::string_view date) const {
  int races = 0;
  for (const KeyedList::Entry& entry : RaceList) {
    std::string_view entryDate = Cut(entry.line, kRaceDate);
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
  std::sort(DayHorseList.begin(), DayHorseList.end());
  return DayHorseList.empty() ? kResultFailed : kResultOk;
}

bool TLegacy::IsDayHorse(std::string_view registration) const {
  return std::binary_search(DayHorseList.begin(), DayHorseList.end(), registration);
}

void TLegacy::MergePastRuns() {
  PastRunList.clear();
  pastRunContents_ = PastRaceList.contents();
  pastRunContents_.insert(pastRunContents_.end(), SeList.contents().begin(),
                          SeList.contents().end());
  // A merge join: the side with the smaller race key moves on, so a runner whose race is
  // missing is passed over and the runners after it are still joined.
  std::size_t race = 0;
  std::size_t runner = 0;
  while (race < PastRaceList.size() && runner < SeList.size()) {
    std::string_view raceKey = PastRaceList[race].key;
    std::string_view runnerRace = Cut(SeList[runner].key, {1, kRaceKey.len});
    if (raceKey < runnerRace) {
      ++race;
    } else if (runnerRace < raceKey) {
      ++runner;
    } else {
      std::string_view line = SeList[runner].line;
      PastRunList.push_back({std::string(Cut(line, kSeHorse)) +
                                 InvertedDate(Cut(PastRaceList[race].line, kRaceDate)),
                             PastRaceList[race].line, line});
      ++runner;
    }
  }
  std::stable_sort(PastRunList.begin(), PastRunList.end(),
                   [](const PastRun& a, const PastRun& b) { return a.key < b.key; });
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
      return CutField(line, 1, kCourseRecordBytes);
    }
  }
  return std::nullopt;
}

int TLegacy::CheckCourseRecordCount() {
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

int TLegacy::KeepLatestLines(const std::string& name, int keyLength) {
  KeyedList lines;
  Read read = ReadInto(TempPath(name), lines, kWholeLine, [](std::string_view) { return true; });
  if (read != Read::Done || lines.empty()) return kResultFailed;
  lines.Sort();
  KeyedList byKey;
  for (const KeyedList::Entry& entry : lines) {
    byKey.Add(CutField(entry.line, 1, keyLength), entry.line);
  }
  byKey.KeepLatestPerKey();
  std::vector<std::string> kept;
  kept.reserve(byKey.size());
  for (const KeyedList::Entry& entry : byKey) kept.emplace_back(entry.line);
  return WriteFileAtomic(TempPath(name), JoinCrLf(kept)) ? kResultOk : kResultFailed;
}

std::string TLegacy::LatestDate(const std::string& name, int position) {
  std::string latest = "00000000";
  KeyedList lines;
  ReadInto(TempPath(name), lines, kWholeLine, [](std::string_view) { return true; });
  for (const KeyedList::Entry& entry : lines) {
    std::string_view date = CutField(entry.line, position, 8);
    if (date > latest) latest = date;
  }
  return latest;
}

void TLegacy::LogOutOfTable(std::string_view recordType, std::string_view key,
                            const std::string& why) {
  run_.AddLog("> 変換できないデータ：" + Utf8FromCp932Lossy(recordType) + " " +
                  Utf8FromCp932Lossy(key) + "（" + why + "）",
              0, 0);
}
