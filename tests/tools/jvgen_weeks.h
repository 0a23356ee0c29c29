#pragma once
// The generated stores of the jvgen tests, made side by side before the first test needs one.

#include <string>
#include <vector>

// A Tuesday after a Monday holiday: the week's results are out, so every stored kind has
// something to say. WIN5 was sold on the Sunday.
inline const std::string kAfterHoliday = "--today 20261013";
inline const std::string kAfterHolidayRaceDay = "20261012";
inline const std::string kAfterHolidayWin5Day = "20261011";

// Mid-year on the Saturday, and across New Year.
inline const std::string kMidYearSaturday = "--today 20260613";
inline const std::string kNewYear = "--today 20270106";
// The year's last race day on the Friday after the switch Thursday, its week ending in the new
// year: the entries come before the switch date.
inline const std::string kYearEnd = "--today 20300102";

// The first store again, with its seed given: the same seed must give the same bytes.
inline const std::string kAfterHolidayAgain = kAfterHoliday + " --seed 1";

inline const std::vector<std::string> kJvgenWeeks{kAfterHoliday, kMidYearSaturday, kNewYear,
                                                  kYearEnd, kAfterHolidayAgain};
