/*
 * Fills a race record's horse slots from a sorted runner list through a cursor that only moves
 * forward, so races must be asked for in ascending key order. A runner's horse number picks its
 * slot, and a number that fits no slot stops the fill with a logged -1.
 */
#include "legacy/runner_slots.h"

#include "legacy/layout_rules.h"
#include "legacy/record_keys.h"
#include "legacy/tlegacy.h"
#include "util/integer_text.h"

int RunnerCursor::Fill(std::string_view raceKey, const LayoutField& slots, int highest,
                       std::string& record) {
  auto raceOf = [](const KeyedList::Entry& runner) { return runner.key.substr(0, kRaceKey.len); };
  while (next_ < runners_.size() && raceOf(runners_[next_]) < raceKey) ++next_;
  int filled = 0;
  for (; next_ < runners_.size() && raceOf(runners_[next_]) == raceKey; ++next_) {
    const KeyedList::Entry& runner = runners_[next_];
    std::optional<int> number = ParseInteger(Cut(runner.line, kSeHorseNumber));
    if (!number || *number < 1 || *number > slots.count) {
      legacy_.LogOutOfTable("SE", runner.key,
                            "馬番が01～" + std::to_string(slots.count) + "ではありません");
      // The cursor stays on the failing runner, so a later call for the same race meets it again.
      return -1;
    }
    // The runner is still consumed, so it is neither written nor seen again.
    if (*number > highest) continue;
    LayoutSources sources;
    sources[kRoleRunner] = runner.line;
    FillSlot(record, slots, *number - 1, sources);
    ++filled;
  }
  return filled;
}
