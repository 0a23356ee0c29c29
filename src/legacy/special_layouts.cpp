#include "legacy/special_layouts.h"

#include "legacy/card_layouts.h"

namespace {

constexpr int T = kRoleRace;
constexpr int B = kRoleBlock;
constexpr int N = kRoleBlockFigures;
constexpr std::string_view FW = kFullWidthSpace;

// A nominated horse, from its 70-byte entry.
constexpr LayoutField kNomineeFields[] = {
    Copy(1, 3, B, 1),     // number
    Copy(4, 10, B, 4),    // registration number
    Copy(14, 18, B, 14),  // horse name
    Copy(32, 1, B, 52),   // sex
    Copy(33, 3, B, 67),   // weight carried
    Copy(36, 5, B, 54),   // trainer code
    Copy(41, 8, B, 59),   // trainer short name
};
constexpr RecordLayout kNominee{"JracTok1.dat horse", 48, kNomineeFields};

// Not constexpr: the course-record part is defined in the race card's file.
const LayoutField kSpecialFields[] = {
    Copy(1, 14, T, 12),  // date, course, meeting, day of meeting
    Copy(15, 2, N, 1),   // race number of the block
    Copy(17, 1, T, 28),  // weekday
    Copy(18, 40, T, 33),  // race name
    Fill(58, 20, FW),
    Copy(78, 6, T, 605),  // short race name
    Copy(84, 3, T, 612),  // graded-race edition
    Copy(87, 1, T, 615),  // grade
    Copy(88, 2, T, 616),  // race type
    Copy(90, 3, T, 618),  // race symbol
    Copy(93, 1, T, 621),  // weight rule
    Copy(94, 15, T, 622),  // five condition codes
    Fill(109, 24, FW),
    Copy(133, 4, T, 637),  // distance
    Copy(137, 2, T, 641),  // track
    Fill(139, 10, "0"),
    Fill(149, 84, "0"),
    SteppedSlots(233, "course record", 1, kCourseRecordPart, T, 641, 2),
    Copy(317, 8, T, 645),  // handicap announcement date
    Copy(325, 3, N, 3),    // horses of the block
    // A slot without a number (its first 3 bytes spaces) stays blank.
    SteppedSlots(328, "horses", 100, kNominee, B, 656, 70, 1, 3),
    LineEnd(5128),
};

}  // namespace

const RecordLayout kSpecialLayout{"JracTok1.dat", 5129, kSpecialFields};
