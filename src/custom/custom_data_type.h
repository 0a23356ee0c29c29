#pragma once
// The catalogue of custom data types: the nine kinds of output the custom output offers, each
// with the record types its query returns and the filters that apply to it. Texts are UTF-8.

#include <array>
#include <string>
#include <string_view>

constexpr int kCustomDataTypeSlots = 100;
constexpr int kCustomRecordTypes = 5;

struct CustomDataTypeEntry {
  std::string Code;  // DataType of the definition files
  std::string Name;
  std::string Notes;
  bool DateFilter = false;
  bool CourseFilter = false;
  bool RaceFilter = false;
  std::array<std::string, kCustomRecordTypes> RecordTypes;  // in order, then empty
};

class TCustomDataType {
 public:
  // The nine entries, RA, SE, UM, KS, CH, DENMA, CHART, HARAIMODOSHI and KAKOSEISEKI.
  TCustomDataType();

  int Count() const { return count_; }
  // Slot 0..99; another index throws std::out_of_range.
  const CustomDataTypeEntry& At(int index) const { return entries_.at(std::size_t(index)); }

  // The slot holding `code`, or -1.
  int IndexOf(std::string_view code) const;
  // For a code the catalogue does not hold: empty texts.
  std::string DisplayName(std::string_view code) const;
  std::string RecordTypeAt(std::string_view code, int j) const;  // j 0..4
  // The notes, then the record types with their names.
  std::string NotesText(std::string_view code) const;
  std::string NotesTextAt(int index) const;
  // "TEMPLATE_" + code + ".tpl"
  std::string TemplateFileName(int index) const;

 private:
  std::array<CustomDataTypeEntry, kCustomDataTypeSlots> entries_;
  int count_ = 0;
};
