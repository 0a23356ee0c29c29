#pragma once
// The choices of the display sheet: its three filter lists from the race-day schedule of the
// current week, the filter value a list's choice stands for, and the user definitions to show.
// Texts are UTF-8.

#include <string>
#include <vector>

class TSchedule;

// A filter list: what it shows, then "*"; and the filter value of each item before the "*".
struct SheetFilterList {
  std::vector<std::string> Shown;
  std::vector<std::string> Values;
};

struct SheetFilterLists {
  SheetFilterList Dates;    // the race days' texts; "yyyymmdd"
  SheetFilterList Courses;  // the courses held this week, by code; "01".."10"
  SheetFilterList Races;    // "1".."12"; "01".."12"
};

// All three empty when the schedule holds no race day.
SheetFilterLists SheetFilterListsOf(const TSchedule& schedule);

// The filter of item `position` of the list: "*" for the "*" item, else its value; empty for a
// position the list does not hold (no choice).
std::string SheetFilterValue(const SheetFilterList& list, int position);

constexpr int kSheetDefinitionLimit = 256;

// The names without extension of the "*.dat" files of the folder (the first 1000 listed), sorted
// by name, at most 256.
std::vector<std::string> UserDefinitionNames(const std::string& userDefDir);
