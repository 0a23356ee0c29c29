#pragma once
// The JV-Data fields the loaders, joins and lookups of the legacy conversion read (the layouts
// themselves are tables, see record_layout.h).

#include "util/fixed_width.h"

#include <string_view>

struct FieldSpan {
  int pos;  // 1-based
  int len;  // 0: to the end of the line
};

inline std::string_view Cut(std::string_view line, FieldSpan field) {
  return field.len == 0 ? line : CutField(line, field.pos, field.len);
}

inline constexpr FieldSpan kWholeLine{1, 0};
inline constexpr FieldSpan kRecordType{1, 2};
inline constexpr FieldSpan kDataKind{3, 1};
// Data kind "0": the record withdraws what an earlier one of its key said.
inline bool IsDeletion(std::string_view line) { return Cut(line, kDataKind) == "0"; }
// Race-keyed records (RA, SE, HR, O1 …): the race date and the race key (date, course, meeting,
// day of meeting, race number); SE adds bracket and horse number to its key.
inline constexpr FieldSpan kRaceDate{12, 8};
inline constexpr FieldSpan kRaceKey{12, 16};
inline constexpr FieldSpan kRunnerKey{12, 19};
inline constexpr FieldSpan kCourseOfRaceKey{9, 2};  // within a race key
inline constexpr FieldSpan kDateOfRaceKey{1, 8};
inline constexpr FieldSpan kYearOfRaceKey{1, 4};
inline constexpr FieldSpan kRaceNumberOfRaceKey{15, 2};
// Every record: the date it was made.
inline constexpr FieldSpan kCreationDate{4, 8};
// RA
inline constexpr FieldSpan kRaCourse{20, 2};
inline constexpr FieldSpan kRaRaceType{617, 2};
inline constexpr FieldSpan kRaDistance{698, 4};
inline constexpr FieldSpan kRaTrack{706, 2};
inline constexpr FieldSpan kRaRegistered{882, 2};
// SE
inline constexpr FieldSpan kSeHorseNumber{29, 2};
inline constexpr FieldSpan kSeHorse{31, 10};
// The win tables of H1 (votes) and O1 (odds): an entry for each horse number 1 to 28, the
// number first, `stride` bytes apart.
struct EntryTable {
  int pos;
  int stride;
  int count;
};
inline constexpr EntryTable kH1WinEntries{84, 15, 28};
inline constexpr EntryTable kO1WinEntries{44, 8, 28};
// UM
inline constexpr FieldSpan kUmHorse{12, 10};
inline constexpr FieldSpan kUmAffiliation{849, 1};
inline constexpr FieldSpan kUmCentralPlacings{1125, 18};
// KS, CH
inline constexpr FieldSpan kPersonDeregistered{17, 1};
inline constexpr FieldSpan kKsAffiliation{231, 1};
inline constexpr FieldSpan kChAffiliation{195, 1};
// KS: the two first rides and the two first wins (flat, jumps), each beginning with its race key.
inline constexpr FieldSpan kKsFirstRides[2] = {{265, 67}, {332, 67}};
inline constexpr FieldSpan kKsFirstWins[2] = {{399, 64}, {463, 64}};
// TK: what its course record is looked up by, and the number of nominated horses.
inline constexpr FieldSpan kTkRaceType{616, 2};
inline constexpr FieldSpan kTkDistance{637, 4};
inline constexpr FieldSpan kTkTrack{641, 2};
inline constexpr FieldSpan kTkNominated{653, 3};
// YS
inline constexpr FieldSpan kYsKey{12, 14};
inline constexpr FieldSpan kYsYear{12, 4};
// RC: course, course-record race type, distance, track; the identity it is logged by.
inline constexpr FieldSpan kRcCourse{21, 2};
inline constexpr FieldSpan kRcRaceType{94, 2};
inline constexpr FieldSpan kRcDistance{96, 4};
inline constexpr FieldSpan kRcTrack{100, 2};
inline constexpr FieldSpan kRcIdentity{12, 17};
// A horse record of the old layout begins with the horse's registration number.
inline constexpr FieldSpan kOldHorse{1, 10};
