#pragma once
// Horse records: each horse of UmList with its past runs ("TempKyosoba.txt"), the horses running
// on a date selected from them ("JracUmaj.dat"), and the two kinds that consist of horses alone:
// the first-run horses of a race date and the horses of special registrations.

#include <string>
#include <string_view>

class TempRecordFile;
class TLegacy;

inline constexpr const char* kHorseWorkFile = "TempKyosoba.txt";
inline constexpr const char* kHorseFile = "JracUmaj.dat";

// The past races, past runners and horses of the data kind `kind` ("RCVN", "TCVN"): PastRaceList,
// SeList and UmList, each keeping only the latest record of a key (a master delivered again
// replaces the first delivery). 0, or 9 at the first that fails.
int LoadHorseSources(TLegacy& legacy, const std::string& kind, bool firstRunOnly);
// The as-of date of the horses running on `date`: the day before when more than 7 races are
// run that day, else two days before. Empty when `date` is not a date.
std::string HorsesAsOf(std::string_view date, int races);
// One record per horse of UmList (with `dayOnly`, only the day's horses) into `file`
// ("TempKyosoba.txt"), counted in HorseCount. 0 or 9.
int WriteHorses(TLegacy& legacy, const std::string& asOfDate, bool dayOnly, TempRecordFile& file);
// The horse record (of the records `horses`) of each runner of `date` in CardSeList, in race
// and horse number order, into `file` ("JracUmaj.dat"). 0; 6 when there are no horse records;
// 9.
int SelectDayHorses(TLegacy& legacy, std::string_view date, std::string_view horses,
                    TempRecordFile& file);

// The number of courses racing on `date`, 1 to 3, as the race-card and first-run archive names
// need it; 0 (logged) for any other number or a course code outside the table.
int CoursesOfDay(TLegacy& legacy, std::string_view date);

int LoadFirstRunSources(TLegacy& legacy, const std::string& date);
// 0 (also when no first-run horse runs that day: nothing is placed) or 9; fills HorseCount.
int ConvertFirstRunHorses(TLegacy& legacy, const std::string& date);

int LoadSpecialHorseSources(TLegacy& legacy);
// `endDate` is the schedule's EndDate. 0 or 9; fills HorseCount.
int ConvertSpecialHorses(TLegacy& legacy, const std::string& endDate);
