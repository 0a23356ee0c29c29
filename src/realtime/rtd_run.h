#pragma once
// Real-time odds of chosen races of one race day ("速報オッズ", run kinds 3 and 4): odds of all
// bet types ("0B30") and the time series of win, place and bracket quinella odds ("0B41") and of
// quinella odds ("0B42") per race, and the day's payouts ("0B12"). Each request goes through the
// working folder; the JV-Data layout copies the received per-record files into output folder
// slot 16, the old layout converts them into ".rtd" files in slot 17.

#include <cstdint>
#include <string>
#include <vector>

class RunContext;

enum class RtdLayout { JvData, Old };

constexpr int kSlotRtdJvData = 16;

// The data kinds of the page's boxes: "0B30" 速報オッズ, "0B41" 時系列（単複枠）, "0B42"
// 時系列（馬連）.
enum class RtdDataKind { Odds, Jikei1, Jikei2 };

// What one run fetches: the chosen data kinds, courses and races, empty entries left out.
struct RtdOrder {
  std::string date;                  // the race day, "yyyymmdd"
  std::vector<RtdDataKind> kinds;    // in the order above
  std::vector<std::string> courses;  // course codes "01" to "10"
  std::vector<std::string> races;    // "01" to "12", ascending
  bool payouts = false;              // "速報払戻金": the day's payouts ("0B12")
};

// Files written (old layout) or copied (JV-Data layout) per kind in one run.
struct RtdCounts {
  std::int32_t RtdOddsCount = 0;
  std::int32_t RtdJikei1Count = 0;
  std::int32_t RtdJikei2Count = 0;
  std::int32_t RtdHaitoCount = 0;
};

// One race of the day.
struct RtdRace {
  std::string date;
  std::string course;
  std::string race;
};

// The work of run kinds 3 and 4. Checks the output folder and, unless payouts are wanted, that
// the choice names a data kind, a course and a race (9 otherwise); then every data kind of every
// course of every race in turn, a cancel ending them at the next race; then the payouts, which
// come whatever happened before; then the summary lines. 0 once the requests ran: their failures
// show only in the log.
int RunRtd(RunContext& context, const RtdOrder& order, RtdLayout layout);

// One request and its output: 0, 5, 6 or 9.
int RunRtdOdds(RunContext& context, RtdLayout layout, const RtdRace& race, RtdCounts& counts);
int RunRtdJikei1(RunContext& context, RtdLayout layout, const RtdRace& race, RtdCounts& counts);
int RunRtdJikei2(RunContext& context, RtdLayout layout, const RtdRace& race, RtdCounts& counts);
int RunRtdHaito(RunContext& context, RtdLayout layout, const std::string& date,
                RtdCounts& counts);

// The conversion of the old layout on its own, on the per-record files already in the working
// folder, as a run converts them after a request of `dataSpec` ("0B30", "0B41", "0B42" or
// "0B12"), with the run's summary line for it (`ostravel-cli realtime convert`). 0 or 9.
int ConvertRtdStep(RunContext& context, const std::string& dataSpec);
