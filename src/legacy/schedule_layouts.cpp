#include "legacy/schedule_layouts.h"

namespace {

constexpr int Y = kRoleRace;

// A graded race of the day, from its 118-byte entry.
constexpr LayoutField kGradedRaceFields[] = {
    Copy(1, 60, Y, 5),    // race name
    Copy(61, 6, Y, 97),   // short race name
    Copy(67, 3, Y, 103),  // graded-race edition
    Copy(70, 1, Y, 106),  // grade
    Fill(71, 20, "0"),
};
constexpr RecordLayout kGradedRace{"JracSch1.dat graded race", 90, kGradedRaceFields};

constexpr LayoutField kScheduleFields[] = {
    Copy(1, 14, Y, 12),  // date, course, meeting, day of meeting
    Copy(15, 1, Y, 26),  // weekday
    // An entry of the distance "0000" is no graded race: its slot stays blank.
    OptionalSlots(16, "graded races", 3, kGradedRace, Y, 27, 118, 113, 4, '0'),
    LineEnd(286),
};

}  // namespace

constexpr RecordLayout kScheduleLayout{"JracSch1.dat", 287, kScheduleFields};
