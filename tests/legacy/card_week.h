#pragma once
// A hand-built race week for the race-card and horse tests: JV-Data records made by field name
// (tools/jvgen's RecordBuilder), each ending in CR LF as a per-record file holds it.
//
// Race A, 13 June 2026, Tokyo (05) meeting 3 day 4 race 11: 16 registered horses, runners with
// horse numbers 1, 16 and 17, a course record (race type 14, kept under 13). Race B, the same
// day, Kyoto (08) meeting 3 day 4 race 1: race type 15 (no course records), track 10, one
// runner, horse number 2. Horse 1 (2023100001) has a UM record and three past runs; horse 16
// has neither.

#include <string>
#include <vector>

inline constexpr const char* kCardDate = "20260613";
inline constexpr const char* kHorse1 = "2023100001";

std::string RaceA(const std::string& dataKind = "2");
std::string RaceB();
std::string RunnerA1(const std::string& dataKind = "2");
std::string RunnerA16();
std::string RunnerA17();
std::string RunnerB2();
std::string CourseRecordA();
std::string Horse1(const std::string& trainerName = "鹿戸雄");

// A race with `number` at a course on a date, with one runner of horse `horse` (no name).
std::string PlainRace(const std::string& date, const std::string& course, int number,
                      const std::string& dataKind = "2");
std::string PlainRunner(const std::string& date, const std::string& course, int race,
                        int horseNumber, const std::string& horse,
                        const std::string& dataKind = "2");
// A UM record of `horse` with no past placings, affiliated `affiliation`.
std::string PlainHorse(const std::string& horse, const std::string& affiliation = "1",
                       const std::string& centralPlacings = "000000000000000000");

// One past run of horse 1: the race and the runner's fields as they stand in the records
// (texts in UTF-8), and what the layouts make of them.
struct PastRunCase {
  std::string date, course, meeting, day, race;
  std::string shortName, grade, raceType, symbol, weightRule, youngest, conditionName;
  std::string distance, track, registered, starters, finishers, weather, turfGoing, dirtGoing;
  std::string number, bracket, sex, carried, blinker, jockeyCode, jockeyName, apprentice;
  std::string trainerCode, trainerName, abnormality, bodyWeight, sign, change, corners;
  std::string last4, last3, time, margin, arrival, placing, popularity, odds, prize, added;
  std::string rivalId, rivalName, timeDifference;
  // Expected: the going, the weight change, the time difference of the old record, the
  // rival's time of the old-old record.
  std::string going, weightChange, oldDifference, rivalTime;
};

const std::vector<PastRunCase>& Horse1PastRuns();  // newest first
std::string PastRace(const PastRunCase& run);
std::string PastRunner(const PastRunCase& run, const std::string& horse = kHorse1);
