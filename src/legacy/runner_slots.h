#pragma once
// The runners of a race into the horse slots of its record, by horse number. The race card and
// the results walk their sorted runner list alongside the sorted races with one cursor.

#include <cstddef>
#include <string>
#include <string_view>

class KeyedList;
class TLegacy;
struct LayoutField;

class RunnerCursor {
 public:
  RunnerCursor(TLegacy& legacy, const KeyedList& runners) : legacy_(legacy), runners_(runners) {}

  // Passes over the runners of races before `raceKey`, then fills each runner of that race into
  // slot (horse number - 1) of the writer-filled `slots` of `record` (role kRoleRunner) and
  // moves past it; a runner numbered above `highest` is passed over. The number of runners
  // filled; -1 (logged with the runner's key) when a horse number is not one of the slots.
  int Fill(std::string_view raceKey, const LayoutField& slots, int highest, std::string& record);

 private:
  TLegacy& legacy_;
  const KeyedList& runners_;
  std::size_t next_ = 0;
};
