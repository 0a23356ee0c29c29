#pragma once
// The keyed lists of the legacy conversion: entries of a key and a whole record line, sorted by
// key. Duplicates are kept, and entries with equal keys keep the order they were added in, so
// of several records with one key the one delivered last stands last. Keys and lines are views
// into the file contents the list holds; lists made from other lists share those contents.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KeyedList {
 public:
  struct Entry {
    std::string_view key;
    std::string_view line;
  };
  // Whatever owns the bytes the keys and lines point into.
  using Contents = std::shared_ptr<const void>;

  void Clear();
  // Holds `contents` for as long as the list needs them; keys and lines added later may point
  // into them.
  void Hold(Contents contents);
  void Add(std::string_view key, std::string_view line) { entries_.push_back({key, line}); }
  // Sorts by key; equal keys keep their order (a list already in order is left as it is).
  void Sort();
  // Of the entries of one key only the last stays.
  void KeepLatestPerKey();
  // The line of the first entry of `key` in a sorted list; none when there is none.
  std::optional<std::string_view> FindFirst(std::string_view key) const;

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const Entry& operator[](std::size_t i) const { return entries_[i]; }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }
  const std::vector<Contents>& contents() const { return contents_; }

 private:
  std::vector<Contents> contents_;
  std::vector<Entry> entries_;
};
