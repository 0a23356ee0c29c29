/*
 * Holds (key, line) views into shared file contents in a vector. Sort orders them stably by key,
 * so entries with equal keys stay in the order they were added. KeepLatestPerKey then keeps the
 * last of each key, and FindFirst binary-searches the sorted entries.
 */
#include "legacy/keyed_list.h"

#include <algorithm>

void KeyedList::Clear() {
  entries_.clear();
  contents_.clear();
}

void KeyedList::Hold(Contents contents) { contents_.push_back(std::move(contents)); }

void KeyedList::Sort() {
  auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
  // Per-record files often come in key order already.
  if (std::is_sorted(entries_.begin(), entries_.end(), byKey)) return;
  std::stable_sort(entries_.begin(), entries_.end(), byKey);
}

// Compares only neighbours, so it needs a sorted list: unsorted keys A, B, A would keep both A
// entries.
void KeyedList::KeepLatestPerKey() {
  std::vector<Entry> kept;
  kept.reserve(entries_.size());
  for (const Entry& entry : entries_) {
    if (!kept.empty() && kept.back().key == entry.key) {
      kept.back() = entry;
    } else {
      kept.push_back(entry);
    }
  }
  entries_ = std::move(kept);
}

std::optional<std::string_view> KeyedList::FindFirst(std::string_view key) const {
  auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry& entry, std::string_view k) { return entry.key < k; });
  if (found == entries_.end() || found->key != key) return std::nullopt;
  return found->line;
}
