/*
 * Builds the display sheet's three filter lists from a TSchedule, maps a chosen list position back
 * to its filter value, and lists the user definition files. For the real items, Shown and Values
 * are kept in step. The trailing "*" item is appended to Shown only, so it has no value of its
 * own.
 */
#include "custom/sheet_lists.h"

#include "config/folder_helpers.h"
#include "sets/schedule.h"
#include "util/code_converters.h"
#include "util/cp932.h"
#include "util/integer_text.h"

#include <algorithm>

namespace {

constexpr int kRacesPerDay = 12;
constexpr const char* kAny = "*";
constexpr std::uint16_t kListedFileLimit = 1000;

void Add(SheetFilterList& list, const std::string& shown, const std::string& value) {
  list.Shown.push_back(shown);
  list.Values.push_back(value);
}

}  // namespace

SheetFilterLists SheetFilterListsOf(const TSchedule& schedule) {
  SheetFilterLists lists;
  // With no race day, every list stays empty, without even the "*" item.
  if (schedule.GetDayCount() == 0) return lists;
  for (int d = 0; d < schedule.GetDayCount(); ++d) {
    Add(lists.Dates, schedule.GetDateText(d), schedule.GetDate(d));
  }
  for (int code = 1; code <= kCourseCodes; ++code) {
    if (!schedule.HasJo(code)) continue;
    // Course 5 filters as "05", and its shown text is the track name converted to UTF-8.
    const std::string course = DecimalMinDigits(code, 2);
    Add(lists.Courses, Utf8FromCp932Lossy(JraTrackName(course)), course);
  }
  for (int race = 1; race <= kRacesPerDay; ++race) {
    // Race 3 shows "3" and filters as "03".
    Add(lists.Races, std::to_string(race), DecimalMinDigits(race, 2));
  }
  for (SheetFilterList* list : {&lists.Dates, &lists.Courses, &lists.Races}) {
    list->Shown.push_back(kAny);
  }
  return lists;
}

std::string SheetFilterValue(const SheetFilterList& list, int position) {
  if (position < 0 || position >= static_cast<int>(list.Shown.size())) return "";
  const auto index = static_cast<std::size_t>(position);
  // The "*" item is recognised by its shown text, since it has no entry in Values.
  if (list.Shown[index] == kAny) return kAny;
  return index < list.Values.size() ? list.Values[index] : "";
}

std::vector<std::string> UserDefinitionNames(const std::string& userDefDir) {
  TFileList files(kListedFileLimit);
  files.Collect(userDefDir, "*.dat");
  std::vector<std::string> names;
  for (std::size_t i = 0; i < files.Count(); ++i) names.push_back(FileNameNoExt(files.NameAt(i)));
  std::sort(names.begin(), names.end());
  // The names are sorted before they are cut, so the 256 kept are the first by name among those
  // collected.
  if (names.size() > kSheetDefinitionLimit) names.resize(kSheetDefinitionLimit);
  return names;
}
