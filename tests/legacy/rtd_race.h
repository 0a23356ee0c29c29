#pragma once
// A hand-built race for the real-time odds tests: JV-Data records made by field name (tools/
// jvgen's RecordBuilder), each ending in CR LF, and the ".rtd" bytes the old layout makes of
// them, spelled out part by part from the layout.
//
// Race 11 of day 3 of meeting 2 at Tokyo (05) on 11 June 2023 (file names "??23523b.rtd"):
// 16 registered horses, horse 3 scratched before the sales ("----") and horse 7 after ("****").
// Every odds entry follows a simple pattern of its number, with a few entries that test the
// narrowing: place odds of horse 1 "1234" (→ "999") and "0987" (→ "987"), a bracket quinella
// "12345", a quinella "123456", an exacta "100000", a trio "654321" (→ nines), dashes and
// asterisks.

#include <string>

inline constexpr const char* kRtdDate = "20230611";
inline constexpr const char* kRtdCourse = "05";
inline constexpr const char* kRtdRace = "11";
inline constexpr const char* kRtdKey = "202306110511";
// The vote totals of O2 to O5, as the records hold them.
inline constexpr const char* kRtdQuinellaVotes = "00001111111";
inline constexpr const char* kRtdWideVotes = "00002222222";
inline constexpr const char* kRtdExactaVotes = "00003333333";
inline constexpr const char* kRtdTrioVotes = "00004444444";

// Odds records of the race; `announced` is 発表月日時分 "mmddhhnn".
std::string RtdO1(const std::string& dataKind = "1", const std::string& starters = "00",
                  const std::string& announced = "06111530");
std::string RtdO2(const std::string& dataKind = "1", const std::string& starters = "00",
                  const std::string& announced = "06111530");
std::string RtdO3(const std::string& dataKind = "1");
std::string RtdO4(const std::string& dataKind = "1");
std::string RtdO5(const std::string& dataKind = "1");
// The payouts of race `race` of the same day.
std::string RtdHr(const std::string& dataKind = "1", const std::string& race = kRtdRace,
                  const std::string& winPayout = "000000450");

// Expected parts of the ".rtd" records (without CR LF).
// Offsets 0 to 34: the race, 登録頭数 16, `starters`, the announcement and the odds state.
std::string ExpectedRtdHeader(const std::string& starters, const std::string& state,
                              const std::string& announced = "06111530");
std::string ExpectedRtdWinPlaceTotals();  // the three totals of O1
std::string ExpectedRtdWin();             // 18 × 4
std::string ExpectedRtdPlace();           // 18 × 6
std::string ExpectedRtdBracket();         // 36 × 4
std::string ExpectedRtdQuinella();        // 153 × 5
std::string ExpectedRtdWide();            // 153 × 10
std::string ExpectedRtdExacta();          // 306 × 5
std::string ExpectedRtdTrio();            // 816 × 5
// The "pp" record of RtdHr(…, race, winPayout).
std::string ExpectedRtdPayout(const std::string& race = kRtdRace,
                              const std::string& winPayout = "00000450");
