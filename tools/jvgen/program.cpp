/*
 * Builds the race program of each course-day from a seed. MakeProgram picks the slot plan for the
 * half of the year, decides between jump and flat and the surface, draws a distance from the
 * course table, and names and grades races 9 to 11. It then sets the symbol, weight rule, prizes,
 * start time and target field. Each race draws from its own Rng made from the seed, the day, the
 * course and the race number, while race 11's grade, name, number and edition come from a hash
 * without the seed. ConditionCode and ConditionName turn the finished program into the coded and
 * written race conditions.
 */
#include "program.h"

#include "rng.h"
#include "util/cp932.h"

#include <vector>

namespace {

// Layouts of one course per surface, each list in rising distance, which the two-year-old trimming
// in MakeProgram relies on.
struct CourseTable {
  std::vector<CourseLayout> turf, dirt, jump;
};

const CourseTable& TableOf(int course) {
  // Courses 1 and 2 have empty jump lists, which keeps MakeProgram from placing a jump race there.
  static const CourseTable tables[11] = {
      {},
      {{{1200, 17}, {1500, 17}, {1800, 17}, {2000, 17}, {2600, 17}}, {{1000, 24}, {1700, 24}, {2400, 24}}, {}},
      {{{1200, 17}, {1800, 17}, {2000, 17}, {2600, 17}}, {{1000, 24}, {1700, 24}, {2400, 24}}, {}},
      {{{1200, 17}, {1800, 17}, {2000, 17}, {2600, 17}}, {{1150, 24}, {1700, 24}, {2400, 24}}, {{2750, 54}, {3380, 54}}},
      {{{1000, 10}, {1200, 11}, {1400, 11}, {1600, 12}, {1800, 12}, {2000, 12}, {2200, 11}, {2400, 11}},
       {{1200, 23}, {1800, 23}, {2500, 23}}, {{2850, 53}, {3250, 53}}},
      {{{1400, 11}, {1600, 11}, {1800, 11}, {2000, 11}, {2300, 11}, {2400, 11}, {3400, 11}},
       {{1300, 23}, {1400, 23}, {1600, 23}, {2100, 23}}, {{3000, 53}, {3110, 53}}},
      {{{1200, 18}, {1600, 18}, {1800, 17}, {2000, 17}, {2200, 18}, {2500, 17}, {3600, 17}},
       {{1200, 24}, {1800, 24}, {2400, 24}, {2500, 24}}, {{2880, 55}, {3200, 55}, {4100, 55}}},
      {{{1200, 11}, {1400, 11}, {1600, 11}, {2000, 11}, {2200, 11}}, {{1200, 23}, {1400, 23}, {1800, 23}, {1900, 23}},
       {{3000, 53}, {3300, 53}}},
      {{{1200, 17}, {1400, 18}, {1600, 18}, {1800, 18}, {2000, 17}, {2200, 18}, {2400, 18}, {3000, 18}, {3200, 18}},
       {{1200, 24}, {1400, 24}, {1800, 24}, {1900, 24}}, {{3170, 54}, {3930, 54}}},
      {{{1200, 17}, {1400, 17}, {1600, 18}, {1800, 18}, {2000, 17}, {2200, 17}, {2400, 18}, {3000, 17}},
       {{1200, 24}, {1400, 24}, {1800, 24}, {2000, 24}}, {{2970, 54}, {3140, 54}, {3900, 54}}},
      {{{1200, 17}, {1700, 17}, {1800, 17}, {2000, 17}, {2600, 17}}, {{1000, 24}, {1700, 24}, {2400, 24}},
       {{2860, 54}, {3390, 54}}},
  };
  // Any course outside 1 to 10, including 0, reads course 5's table, so entry 0 is never read.
  return tables[course >= 1 && course <= 10 ? course : 5];
}

// First prize by class, hundreds of yen.
int FirstPrize(const RaceProgram& p) {
  // Graded and listed races pay a fixed prize whatever their class. 'E' and ' ' fall through to
  // the class table, indexed by HorseClass, where a debut race pays 70000 against 55000 for a
  // maiden race.
  switch (p.grade) {
    case 'A': return 1500000;
    case 'B': return 590000;
    case 'C': return 410000;
    case 'L': return 250000;
    default: break;
  }
  static const int byClass[kClassCount] = {70000, 55000, 82000, 110000, 155000, 240000, 75000, 180000};
  return byClass[p.horseClass];
}

// One entry of a day's plan, indexed by race number minus one.
struct Slot {
  int surface;     // kTurf / kDirt; jump races are placed separately
  int horseClass;
  int ageGroup;    // 0 the young age (2yo in summer and autumn, 3yo in winter and spring), 1 the old
};

// Twelve races of an ordinary day in the first and the second half of the year.
const Slot kSpringDay[12] = {{kDirt, kMaiden, 0},  {kTurf, kMaiden, 0},  {kDirt, kMaiden, 0},
                              {kTurf, kMaiden, 0},  {kTurf, kUnraced, 0}, {kDirt, kOneWin, 0},
                              {kDirt, kOneWin, 1},  {kTurf, kTwoWin, 1},  {kTurf, kOneWin, 0},
                              {kDirt, kTwoWin, 1},  {kTurf, kOpen, 1},    {kDirt, kThreeWin, 1}};
// Differs from kSpringDay only in races 3, 4 and 6. Races 3 and 4 are young maiden races early in
// the year and old one-win races later, and race 6 is a young one-win race early and a young
// maiden race later.
const Slot kAutumnDay[12] = {{kDirt, kMaiden, 0},  {kTurf, kMaiden, 0},  {kDirt, kOneWin, 1},
                              {kTurf, kOneWin, 1},  {kTurf, kUnraced, 0}, {kDirt, kMaiden, 0},
                              {kDirt, kOneWin, 1},  {kTurf, kTwoWin, 1},  {kTurf, kOneWin, 0},
                              {kDirt, kTwoWin, 1},  {kTurf, kOpen, 1},    {kDirt, kThreeWin, 1}};

// 競走種別コード of an ordinary race. From June the young races are for two-year-olds: debut races
// at once, maiden and one-win races once enough of them have run; until then three-year-olds
// (to September) or all ages race in those slots.
int TypeCodeFor(const Slot& plan, int raceNo, int month) {
  // January to May count as spring. Old races give 14 then and 13 afterwards, and young races in
  // spring always give 12, so a debut slot in January or February is still a three-year-old race.
  // Example: race 2, a young maiden race, gives 12 in July and 11 in October; race 9, a young
  // one-win race, gives 13 in September.
  bool spring = month <= 5;
  if (plan.ageGroup == 1) return spring ? 14 : 13;
  if (spring) return 12;
  if (plan.horseClass == kUnraced) return 11;
  int twoYearOldsFrom = (raceNo == 1 || raceNo == 6) ? 8 : 10;
  if (month >= twoYearOldsFrom) return 11;
  return plan.horseClass == kMaiden && month <= 9 ? 12 : 13;
}

// Rolls the last two digits of the hash per course slot. Slot 0 on a Sunday is always graded: in
// the G1 months rolls 0–44 give 'A', 45–74 'B' and the rest 'C', otherwise 0–74 give 'B'. Slot 0
// on other days gives B, C or L, slot 1 gives C, L or none, and slot 2 gives C one time in five.
char GradeFor(std::uint64_t hash, int slot, int weekday, int month) {
  bool sunday = weekday == 0;
  bool g1Season = month == 4 || month == 5 || month == 6 || month == 10 || month == 11 || month == 12;
  int roll = static_cast<int>(hash % 100);
  if (slot == 0 && sunday) {
    if (g1Season && roll < 45) return 'A';
    return roll < 75 ? 'B' : 'C';
  }
  if (slot == 0) return roll < 30 ? 'B' : roll < 70 ? 'C' : 'L';
  if (slot == 1) return roll < 40 ? 'C' : roll < 70 ? 'L' : ' ';
  return roll < 20 ? 'C' : ' ';
}

}  // namespace

// The old flat type 14 and the jump type 19 fall to the default of four.
int RaceProgram::minAge() const {
  switch (typeCode) {
    case 11: return 2;
    case 12: case 13: case 18: return 3;
    default: return 4;
  }
}

// Types 11 and 12 admit exactly one age; the others admit minAge and every age above it.
bool RaceProgram::admitsAge(int age) const {
  if (typeCode == 11) return age == 2;
  if (typeCode == 12) return age == 3;
  return age >= minAge();
}

// Returns a copy of the table's list; any surface other than turf or dirt reads the jump list.
std::vector<CourseLayout> CourseLayouts(int course, int surface) {
  const CourseTable& table = TableOf(course);
  return surface == kTurf ? table.turf : surface == kDirt ? table.dirt : table.jump;
}

int OtherLayout(int track) {
  switch (track) {
    case 11: return 12;  // 芝・左 and 芝・左・外回り
    case 12: return 11;
    case 17: return 18;  // 芝・右 and 芝・右・外回り
    case 18: return 17;
    default: return 0;
  }
}

int BaseTime(int surface, int distance) {
  // Metres per ten seconds: turf about 168, dirt about 162, jumps about 150.
  int perTenSeconds = surface == kTurf ? 168 : surface == kDirt ? 162 : 150;
  // Integer division truncates. Example: 1600 m on turf gives 160000 / 168 = 952, that is 95.2
  // seconds.
  return distance * 100 / perTenSeconds;
}

RaceProgram MakeProgram(std::uint64_t seed, const RaceDay& day, int slot, int raceNo) {
  const CourseMeeting& meeting = day.courses[static_cast<std::size_t>(slot)];
  Ymd date = ToYmd(day.day);
  int weekday = Weekday(day.day);
  bool spring = date.m <= 5;
  // A fresh Rng per race, keyed by day times 16 plus course and by race number, so one race's
  // draws do not depend on how many draws the other races made.
  Rng rng(seed, Mix(static_cast<std::uint64_t>(day.day) * 16 + static_cast<std::uint64_t>(meeting.course),
                    static_cast<std::uint64_t>(raceNo)));

  RaceProgram p;
  p.raceNo = raceNo;
  // raceNo must be 1 to 12 to index the plan.
  Slot plan = (spring ? kSpringDay : kAutumnDay)[raceNo - 1];
  // Debut races run from June to February.
  if (plan.horseClass == kUnraced && date.m >= 3 && date.m <= 5) plan.horseClass = kMaiden;
  // On Saturdays (weekday 6) race 4 becomes a jump race at courses that have jump layouts.
  bool jumpDay = !CourseLayouts(meeting.course, kJump).empty() && (weekday == 6) && raceNo == 4;

  if (jumpDay) {
    p.surface = kJump;
    p.horseClass = rng.percent(70) ? kJumpMaiden : kJumpOpen;
    p.typeCode = spring ? 19 : 18;
  } else {
    // In 12 percent of flat races the surface is swapped away from the one in the plan.
    p.surface = rng.percent(12) ? (plan.surface == kTurf ? kDirt : kTurf) : plan.surface;
    p.horseClass = plan.horseClass;
    p.typeCode = TypeCodeFor(plan, raceNo, date.m);
  }
  std::vector<CourseLayout> layouts = CourseLayouts(meeting.course, p.surface);
  if (p.typeCode == 11) {
    // Two-year-olds race short.
    while (layouts.size() > 2 && layouts.back().distance > 2000) layouts.pop_back();
  }
  const CourseLayout& layout = layouts[static_cast<std::size_t>(rng.below(static_cast<int>(layouts.size())))];
  p.distance = layout.distance;
  p.track = layout.track;

  // Races 9 to 11 are special races with a name; the main race of a day may be graded.
  p.special = raceNo >= 9 && raceNo <= 11 && p.surface != kJump;
  if (p.special) {
    if (raceNo == 11) {
      // A graded race keeps its name and edition every year: the hash depends on the date's
      // place in the year, never on the seed.
      int week = (date.d - 1) / 7;
      // week is 0 for days 1–7, 1 for days 8–14 and so on. Together with course, month, weekday
      // and course slot it fixes the hash for the same place in every year.
      std::uint64_t stable = Mix(static_cast<std::uint64_t>(meeting.course * 100 + date.m),
                                 static_cast<std::uint64_t>(week * 10 + weekday + slot * 3));
      p.grade = GradeFor(stable, slot, weekday, date.m);
      if (p.grade == 'A' || p.grade == 'B' || p.grade == 'C') {
        p.name = MakeRaceName(stable, 2);
        // stable is the same each year, so the edition grows by one per year. Example: with stable
        // % 30 == 5 the edition is the year minus 1955.
        p.edition = date.y - 1950 - static_cast<int>(stable % 30);
        p.specialNo = 1000 + static_cast<int>(stable % 9000);
        p.horseClass = kOpen;
        // A graded race drawn on dirt moves to turf two times in three and takes its turf layout
        // from the hash rather than from the rng.
        if (p.surface == kDirt && stable % 3 != 0) {
          p.surface = kTurf;
          layouts = CourseLayouts(meeting.course, kTurf);
          const CourseLayout& turf = layouts[stable % layouts.size()];
          p.distance = turf.distance;
          p.track = turf.track;
        }
      } else {
        p.name = MakeRaceName(rng.next(), 1);
        p.specialNo = 1000 + rng.below(9000);
        // A listed race keeps 'L'; an unlisted main race becomes 'E'.
        if (p.grade == ' ') p.grade = 'E';
      }
    } else {
      p.name = MakeRaceName(rng.next(), p.horseClass >= kThreeWin ? 1 : 0);
      p.specialNo = 1000 + rng.below(9000);
      p.grade = 'E';
    }
  }

  if (p.typeCode == 11 || p.typeCode == 12) {
    p.symbol = rng.percent(50) ? "000" : "001";
    p.weightRule = 3;
  } else if (p.surface == kJump) {
    p.symbol = "000";
    p.weightRule = p.horseClass == kJumpOpen ? 2 : 4;
  } else {
    p.symbol = rng.percent(60) ? "A00" : "A03";
    p.weightRule = 4;
  }
  // Special races override the defaults above. G1s get N03 and 馬齢 for types 11 and 12, else 定量. G2
  // and G3 races are handicaps 40 percent of the time, else 別定.
  if (p.special) {
    if (p.graded()) {
      p.symbol = p.grade == 'A' ? "N03" : "A03";
      p.weightRule = p.grade == 'A' ? (p.typeCode <= 12 ? 3 : 4) : (rng.percent(40) ? 1 : 2);
    } else if (p.horseClass >= kTwoWin) {
      p.weightRule = rng.percent(35) ? 1 : 2;
    }
  }

  int first = FirstPrize(p);
  static const int share[5] = {100, 40, 25, 15, 10};
  // Each place gets its share of the first prize, rounded down to a multiple of ten. Example:
  // 75000 gives 75000, 30000, 18750, 11250 and 7500.
  for (int i = 0; i < 5; ++i) p.prize[i] = first * share[i] / 100 / 10 * 10;
  if (p.special) {
    // Only the first three places get added money, at 100, 40 and 25 percent of the draw.
    int add = p.graded() ? 20000 + rng.below(20000) : 1000 + rng.below(4000);
    p.added[0] = add;
    p.added[1] = add * 40 / 100;
    p.added[2] = add * 25 / 100;
  }

  // 1R at 9:50 and every thirty minutes; the main race of each course a little apart.
  static const int slotOffset[3] = {15, 5, -5};
  // Before the offset, race 10 starts at 14:20, race 11 at 15:25 and race 12 at 16:05. Example:
  // race 11 at slot 0 is 925 + 15 = 940 minutes, stored as 1540. slot must be 0 to 2 to index
  // slotOffset.
  int minutes = raceNo <= 10 ? 9 * 60 + 50 + (raceNo - 1) * 30 : raceNo == 11 ? 15 * 60 + 25 : 16 * 60 + 5;
  minutes += slotOffset[slot];
  p.startTime = (minutes / 60) * 100 + minutes % 60;

  p.targetField = p.graded() ? rng.between(13, 18) : rng.between(9, 18);
  return p;
}

// Age 0 asks for the youngest-age condition and skips the age check. Open classes, flat or jump,
// give 999. Example: a type-12 one-win race gives 000 for age 2, 005 for age 3 and 000 for age 4.
std::string ConditionCode(const RaceProgram& p, int age) {
  if (age != 0 && !p.admitsAge(age)) return "000";
  switch (p.horseClass) {
    case kUnraced: return "701";
    case kMaiden: case kJumpMaiden: return "703";
    case kOneWin: return "005";
    case kTwoWin: return "010";
    case kThreeWin: return "016";
    default: return "999";
  }
}

// Types 14 and 19 both read ４歳以上. Example: type 18 with kJumpMaiden gives 障害３歳以上未勝利, and the
// result is returned through Sjis.
std::string ConditionName(const RaceProgram& p) {
  std::string ages;
  switch (p.typeCode) {
    case 11: ages = "２歳"; break;
    case 12: ages = "３歳"; break;
    case 13: case 18: ages = "３歳以上"; break;
    default: ages = "４歳以上"; break;
  }
  static const char* const classes[kClassCount] = {"新馬", "未勝利", "１勝クラス", "２勝クラス",
                                                   "３勝クラス", "オープン", "未勝利", "オープン"};
  std::string name = (p.surface == kJump ? "障害" : "") + ages + classes[p.horseClass];
  return Sjis(name);
}
