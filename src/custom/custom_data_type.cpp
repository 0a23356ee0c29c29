/*
 * Holds a fixed catalogue of custom data types in a 100-slot array, which the constructor fills
 * with nine entries in order. Lookups by code go through IndexOf, which scans the slots, and the
 * text methods then read the found slot through At. An unknown code gives -1 and empty texts.
 * NotesTextAt adds to an entry's notes a list of its record types, each with its record name.
 */
#include "custom/custom_data_type.h"

#include "util/code_converters.h"
#include "util/cp932.h"

// Each entry gives the code, name, notes, the date, course and race filter flags, and up to five
// record types, with unused record-type slots left empty; count_ counts the filled slots, so slots
// 9..99 keep default entries.
TCustomDataType::TCustomDataType() {
  // clang-format off
  const CustomDataTypeEntry entries[] = {
      {"RA", "レース詳細", "指定されたレースの情報を出力します。",
       true, true, true, {"RA"}},
      {"SE", "馬毎レース情報", "指定されたレースの出走馬毎の情報を出力します。",
       true, true, true, {"SE"}},
      {"UM", "競走馬マスタ", "今週出走する全馬のマスタ情報を出力します。",
       false, false, false, {"UM"}},
      {"KS", "騎手マスタ", "今週出走する全騎手のマスタ情報を出力します。",
       false, false, false, {"KS"}},
      {"CH", "調教師マスタ", "今週出走する全調教師のマスタ情報を出力します。",
       false, false, false, {"CH"}},
      {"DENMA", "★出馬表（詳細）",
       "指定されたレースの出走馬データに、レース・競走馬・騎手・調教師の情報を加えて出力します。",
       true, true, true, {"RA", "SE", "UM", "KS", "CH"}},
      {"CHART", "★成績（詳細）",
       "指定されたレースの成績データに、レース・競走馬・騎手・調教師の情報を加えて出力します。",
       true, true, true, {"RA", "SE", "UM", "KS", "CH"}},
      {"HARAIMODOSHI", "★払戻情報", "指定されたレースの払戻情報を出力します。",
       true, true, true, {"RA", "HR"}},
      {"KAKOSEISEKI", "★過去成績", "指定されたレースの出走馬の、過去の成績情報を出力します。",
       true, true, true, {"RA", "SE"}},
  };
  // clang-format on
  for (const CustomDataTypeEntry& entry : entries) entries_[std::size_t(count_++)] = entry;
}

int TCustomDataType::IndexOf(std::string_view code) const {
  // An empty code would otherwise find the first unfilled slot.
  if (code.empty()) return -1;
  // The scan covers all 100 slots, not only Count(), but unfilled slots have empty codes and the
  // empty code is rejected above, so only filled slots can match.
  for (int i = 0; i < kCustomDataTypeSlots; ++i) {
    if (entries_[std::size_t(i)].Code == code) return i;
  }
  return -1;
}

std::string TCustomDataType::DisplayName(std::string_view code) const {
  int index = IndexOf(code);
  return index < 0 ? std::string() : At(index).Name;
}

std::string TCustomDataType::RecordTypeAt(std::string_view code, int j) const {
  int index = IndexOf(code);
  // An empty string comes back for an unknown code, for j outside 0..4, and for an unused slot,
  // e.g. RecordTypeAt("RA", 1).
  if (index < 0 || j < 0 || j >= kCustomRecordTypes) return {};
  return At(index).RecordTypes[std::size_t(j)];
}

std::string TCustomDataType::NotesText(std::string_view code) const {
  int index = IndexOf(code);
  return index < 0 ? std::string() : NotesTextAt(index);
}

std::string TCustomDataType::NotesTextAt(int index) const {
  const CustomDataTypeEntry& entry = At(index);
  // Blank lines separate the notes from the list; each listed type then starts its own line, e.g.
  // "\r\nSE : " followed by its name.
  std::string text = entry.Notes + "\r\n\r\n\r\n--- 含まれるレコード種別 ---\r\n";
  for (const std::string& type : entry.RecordTypes) {
    if (type.empty()) continue;
    // RecordSpecName gives code page 932 text; the lossy converter turns it into UTF-8 for the
    // notes.
    text += "\r\n" + type + " : " + Utf8FromCp932Lossy(RecordSpecName(type));
  }
  return text;
}

std::string TCustomDataType::TemplateFileName(int index) const {
  // At throws std::out_of_range for an index outside 0..99; an unfilled slot gives
  // "TEMPLATE_.tpl".
  return "TEMPLATE_" + At(index).Code + ".tpl";
}
