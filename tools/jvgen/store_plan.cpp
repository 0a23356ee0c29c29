/*
 * Decides when stored files exist. StoreContext passes a file to the writer only if its made-day
 * and time are not after the as-of moment, and it lists a week's races and horses. The free
 * functions compute the publication days of results, entries, cards and supplements.
 * AppendPastRuns builds each horse's earlier runs as RA and SE records, each race once, stamped
 * with its results day and sorted by key.
 */
#include "store_plan.h"

#include "jv_fields.h"
#include "race_records.h"

#include <algorithm>
#include <map>

bool StoreContext::published(int day, int hhmm) const {
  // Compares the day first, then minutes of the day. With asOfMinute 600, hhmm 1000 gives 600 and
  // is published, but 1001 gives 601 and is not.
  return day < asOfDay || (day == asOfDay && (hhmm / 100) * 60 + hhmm % 100 <= asOfMinute);
}

void StoreContext::stored(std::string_view kind, int dataDay, int madeDay, int hhmm,
                          const std::vector<std::string>& records) {
  if (published(madeDay, hhmm)) out.stored(kind, dataDay, StampText(madeDay, hhmm / 100, hhmm % 100), records);
}

std::vector<int> StoreContext::weekRaces(int history) const {
  int start = weekStartOf(history);
  // The range covers seven days, from the switch date to six days after it, inclusive.
  return world.racesBetween(start, start + 6);
}

std::vector<int> StoreContext::weekHorses() const {
  // The set merges horses that appear in several races, or both in a field and among the
  // withdrawn.
  std::set<int> horses;
  for (int index : weekRaces(0)) {
    const Race& race = world.races[static_cast<std::size_t>(index)];
    for (int e : race.field) horses.insert(EntrantAt(world, e).horse);
    for (int e : race.withdrawn) horses.insert(EntrantAt(world, e).horse);
  }
  std::vector<int> out(horses.begin(), horses.end());
  std::sort(out.begin(), out.end(), [&](int a, int b) {
    return world.horses[static_cast<std::size_t>(a)].regNo < world.horses[static_cast<std::size_t>(b)].regNo;
  });
  return out;
}

int ResultsDay(const World& world, int day) {
  int next = day + 1;
  while (world.calendar.find(next)) ++next;
  return next;
}

// Takes three days before the race, but not before the switch date, and never later than two days
// before. With the switch date at 100: a race on 103 gives 100, one on 104 gives 101, and one on
// 100 gives 98.
int EntriesDay(int weekStart, int day) { return std::min(std::max(weekStart, day - 3), day - 2); }

int CardDay(int day) { return day - 1; }

// Lifts EntriesDay back to the switch date, so a race on the switch date gets 100 instead of 98.
int SupplementDay(int weekStart, int day) { return std::max(weekStart, EntriesDay(weekStart, day)); }

void AppendPastRuns(const World& world, const std::vector<int>& horses, int cutoffDay,
                    std::vector<std::string>& ra, std::vector<std::string>& se) {
  std::set<int> races;
  std::vector<std::pair<std::string, std::string>> seByKey;
  for (int id : horses) {
    const Horse& h = world.horses[static_cast<std::size_t>(id)];
    for (int e : h.runs) {
      const Entrant& entrant = EntrantAt(world, e);
      const Race& race = world.races[static_cast<std::size_t>(entrant.race)];
      // Only runs before cutoffDay count. The set then keeps each run race once for the RA
      // records.
      if (race.day >= cutoffDay) continue;
      races.insert(entrant.race);
      std::string record = SeRecord(world, race, entrant, Stage::Result, '7', ResultsDay(world, race.day));
      // SE records are ordered by the record text from position 11, 19 characters long, followed
      // by the registration number. Equal texts therefore fall back to regNo order.
      seByKey.emplace_back(record.substr(11, 19) + h.regNo, std::move(record));
    }
  }
  std::vector<std::pair<std::string, std::string>> raByKey;
  for (int index : races) {
    const Race& race = world.races[static_cast<std::size_t>(index)];
    std::string record = RaRecord(world, race, Stage::Result, '7', ResultsDay(world, race.day));
    raByKey.emplace_back(record.substr(11, 16), std::move(record));
  }
  // Pairs sort by key first, so the output order is the key order, not the order of horses or
  // runs.
  std::sort(raByKey.begin(), raByKey.end());
  std::sort(seByKey.begin(), seByKey.end());
  for (auto& [key, record] : raByKey) ra.push_back(std::move(record));
  for (auto& [key, record] : seByKey) se.push_back(std::move(record));
}
