// Real-time answers for every race day and race of the store's week: results and payouts, race
// cards, horse weights, news of the day, forecasts, votes, odds and their time series, WIN5.

#include "jv_fields.h"
#include "market.h"
#include "odds_records.h"
#include "other_records.h"
#include "race_records.h"
#include "store_plan.h"
#include "util/fixed_width.h"

#include <map>

namespace {

// yyyymmddJJRR
std::string RaceKey(const Race& race) {
  // Builds the twelve-character race key by joining the 8-digit date with the course code and the
  // race number, each zero-padded to two digits. For example, course 5, race 11 gives the date
  // followed by "0511".
  return Yyyymmdd(race.day) + ZeroPadded(static_cast<unsigned long long>(race.meeting.course), 2) +
         ZeroPadded(static_cast<unsigned long long>(race.program.raceNo), 2);
}

// Works in minutes of the day, so subtracting across an hour boundary comes out right. For
// example, Minus(1510, 20) is 910 - 20 = 890 minutes, which gives 1450. A negative argument adds
// minutes, so Minus(1540, -8) gives 1548.
int Minus(int hhmm, int minutes) {
  int m = hhmm / 100 * 60 + hhmm % 100 - minutes;
  return m / 60 * 100 + m % 60;
}

// News of a course-day: the morning report of weather and going, a change when the weather
// turned, and per race the scratches, jockey changes and start-time changes.
struct DayNews {
  // Weather and going records per course code: the morning report first, then at most one change.
  std::map<int, std::vector<std::string>> byCourse;  // WE by course code
  // Items per race index. NewsOf creates an entry for every race it is given, even an empty one,
  // so callers can use at() on any of those races.
  std::map<int, std::vector<std::string>> byRace;    // AV, JC, TC by race index
};

// Walks the races in the order given. The first race seen at a course stands for that course's
// morning conditions. Every later race is compared with that first race, not with the race just
// before it.
DayNews NewsOf(const World& w, const std::vector<int>& races) {
  DayNews news;
  std::map<int, const Race*> firstOfCourse;
  for (int index : races) {
    const Race& race = w.races[static_cast<std::size_t>(index)];
    Going now{race.weather, race.goingTurf, race.goingDirt};
    auto found = firstOfCourse.find(race.meeting.course);
    if (found == firstOfCourse.end()) {
      firstOfCourse[race.meeting.course] = &race;
      // The morning report is stamped 08:00 with change code 1. It passes the same conditions as
      // both the current and the earlier state, because nothing has changed yet.
      news.byCourse[race.meeting.course].push_back(WeRecord(race.day, race.meeting, 800, 1, now, now));
    } else {
      const Race& first = *found->second;
      Going before{first.weather, first.goingTurf, first.goingDirt};
      // Only race 7 can report a change, so each course has at most one change record. It is
      // stamped 30 minutes before 7R's start and carries both the new and the morning conditions.
      if (race.program.raceNo == 7 && before.weather != now.weather) {
        news.byCourse[race.meeting.course].push_back(WeRecord(race.day, race.meeting, Minus(race.startTime, 30), 2, now, before));
      }
    }
    // operator[] inserts the entry even when no item follows. This is what makes the later
    // news.byRace.at(index) calls succeed.
    std::vector<std::string>& items = news.byRace[index];
    for (int e : race.field) {
      const Entrant& entrant = EntrantAt(w, e);
      // An AV record is written at 08:30 for abnormality 1. A JC record is written at 09:00 only
      // when a previous jockey index is set (zero or more).
      if (entrant.abnormality == 1) items.push_back(AvRecord(w, race, entrant, 830));
      if (entrant.prevJockey >= 0) items.push_back(JcRecord(w, race, entrant, 900));
    }
    if (race.prevTrack) items.push_back(CcRecord(race, 830));
    // The start-time change is announced 20 minutes before the old start time.
    if (race.prevStartTime) items.push_back(TcRecord(race, Minus(race.prevStartTime, 20)));
  }
  return news;
}

// Builds the final market once, with a share of 1.0, and uses it for payouts, confirmed odds and
// the last point of each time series. Every write goes through ctx.out.realtime, keyed by this
// race.
void WriteRaceAnswers(StoreContext& ctx, int index, const DayNews& news) {
  const World& w = ctx.world;
  const Race& race = w.races[static_cast<std::size_t>(index)];
  std::string key = RaceKey(race);
  std::vector<double> final = FinalProbabilities(w, race);
  Market m = BuildMarket(w, race, final, 1.0, MarketKind::Final);

  // This is a copy, not a reference, because the race's own items are appended to it. It requires
  // the race's course to be in byCourse, which holds when `news` was built from a list containing
  // this race.
  std::vector<std::string> news16 = news.byCourse.at(race.meeting.course);
  const std::vector<std::string>& items = news.byRace.at(index);
  news16.insert(news16.end(), items.begin(), items.end());
  ctx.out.realtime("0B16", key, news16);

  ctx.out.realtime("0B20", key, {H1Record(w, race, m, '4', race.day), H6Record(w, race, m, '4', race.day)});

  // Confirmed odds are stamped 8 minutes after the start: with a start of 1540, Minus(1540, -8)
  // gives 1548.
  OddsMoment confirmed{'4', race.day, race.day, Minus(race.startTime, -8)};
  std::vector<std::string> all;
  // Kinds 1 to 6 each get their own file, 0B31 to 0B36, holding one record. The same records are
  // also collected for the combined 0B30 answer.
  for (int k = 1; k <= 6; ++k) {
    std::string record = OddsRecord(k, race, m, confirmed);
    ctx.out.realtime("0B3" + std::to_string(k), key, {record});
    all.push_back(record);
  }
  // Only the combined 0B30 answer is replaced for 12R. The separate 0B31–0B36 files written above
  // keep the confirmed odds.
  if (race.program.raceNo == 12) {
    // The last race asked early in the day: trio and trifecta are not on sale yet.
    Market early = BuildMarket(w, race, Drifted(final, Mix(w.seed, static_cast<std::uint64_t>(index) * 3), 0.3), 0.2, MarketKind::WinToExacta);
    OddsMoment morning{'1', race.day, race.day, 1005};
    all.clear();
    for (int k = 1; k <= 4; ++k) all.push_back(OddsRecord(k, race, early, morning));
  }
  ctx.out.realtime("0B30", key, all);

  // Time series: snapshots every half hour until the close, then the final odds.
  std::vector<std::string> series1, series2;
  // Minutes before the start for each snapshot. For i from 0 to 5, the share rises by 0.14 a step,
  // from 0.15 to 0.85. The drift falls as 0.3/(i+1), from 0.3 down to 0.05. The seed index*16+i is
  // different for each snapshot of a race.
  const int snapshots[] = {150, 120, 90, 60, 30, 10};
  for (std::size_t i = 0; i < std::size(snapshots); ++i) {
    double share = 0.15 + 0.14 * static_cast<double>(i);
    Market snap = BuildMarket(w, race, Drifted(final, Mix(w.seed, static_cast<std::uint64_t>(index) * 16 + i), 0.3 / static_cast<double>(i + 1)),
                              share, MarketKind::WinToExacta);
    OddsMoment moment{'1', race.day, race.day, Minus(race.startTime, snapshots[i])};
    series1.push_back(OddsRecord(1, race, snap, moment));
    series2.push_back(OddsRecord(2, race, snap, moment));
  }
  // The closing point uses status '3' at the start time with the final market, so each series ends
  // on the same odds as the confirmed records.
  OddsMoment close{'3', race.day, race.day, race.startTime};
  series1.push_back(OddsRecord(1, race, m, close));
  series2.push_back(OddsRecord(2, race, m, close));
  ctx.out.realtime("0B41", key, series1);
  ctx.out.realtime("0B42", key, series2);
}

// A week without WIN5 (no Sunday racing, as at the turn of the year) still has the last one sold.
void WriteWin5OfAnEarlierSunday(StoreContext& ctx) {
  const World& w = ctx.world;
  for (const RaceDay& day : w.calendar.between(ctx.weekStart(), w.weekEnd())) {
    if (Weekday(day.day) == 0 && !Win5Legs(w, w.racesBetween(day.day, day.day)).empty()) return;
  }
  std::vector<RaceDay> before = w.calendar.between(ctx.weekStart() - 28, ctx.weekStart() - 1);
  for (auto day = before.rbegin(); day != before.rend(); ++day) {
    std::vector<int> legs = Win5Legs(w, w.racesBetween(day->day, day->day));
    if (Weekday(day->day) != 0 || legs.empty()) continue;
    ctx.out.realtime("0B51", Yyyymmdd(day->day), {WfRecord(w, legs, '1', day->day)});
    return;
  }
}

}  // namespace

// For each race day of the week, builds the day's news once, collects the day-level files race by
// race, and writes each race's own answers. After the loop it calls the WIN5 fallback.
void WriteRealtime(StoreContext& ctx) {
  const World& w = ctx.world;
  for (const RaceDay& day : w.calendar.between(ctx.weekStart(), w.weekEnd())) {
    std::vector<int> races = w.racesBetween(day.day, day.day);
    std::string key = Yyyymmdd(day.day);
    std::vector<std::string> wh, results, cards, dm, tm, news14;
    DayNews news = NewsOf(w, races);
    // The day's news starts with every course report, ordered by course code, and then gets each
    // race's items appended in race order.
    for (const auto& [course, reports] : news.byCourse) news14.insert(news14.end(), reports.begin(), reports.end());
    for (int index : races) {
      const Race& race = w.races[static_cast<std::size_t>(index)];
      wh.push_back(WhRecord(w, race, day.day));
      results.push_back(RaRecord(w, race, Stage::Result, '6', day.day));
      for (int e : race.field) results.push_back(SeRecord(w, race, EntrantAt(w, e), Stage::Result, '6', day.day));
      // The payout record uses a market built with the same arguments that WriteRaceAnswers uses
      // for its confirmed odds.
      results.push_back(HrRecord(w, race, BuildMarket(w, race, FinalProbabilities(w, race), 1.0, MarketKind::Final), '1', day.day));
      // The card is dated CardDay, the day before the race, with record kind '2'. The results use
      // '6' on the race day itself.
      cards.push_back(RaRecord(w, race, Stage::Card, '2', CardDay(day.day)));
      for (int e : race.field) cards.push_back(SeRecord(w, race, EntrantAt(w, e), Stage::Card, '2', CardDay(day.day)));
      // From the race card on: the payouts follow once the race is run.
      cards.push_back(results.back());
      dm.push_back(DmRecord(w, race, '2', day.day, 900));
      tm.push_back(TmRecord(w, race, '2', day.day, 900));
      const std::vector<std::string>& items = news.byRace.at(index);
      news14.insert(news14.end(), items.begin(), items.end());
      WriteRaceAnswers(ctx, index, news);
    }
    ctx.out.realtime("0B11", key, wh);
    ctx.out.realtime("0B12", key, results);
    ctx.out.realtime("0B13", key, dm);
    ctx.out.realtime("0B14", key, news14);
    ctx.out.realtime("0B15", key, cards);
    ctx.out.realtime("0B17", key, tm);
    std::vector<int> legs = Win5Legs(w, races);
    // Only a Sunday that has WIN5 legs gets a 0B51 answer.
    if (Weekday(day.day) == 0 && !legs.empty()) ctx.out.realtime("0B51", key, {WfRecord(w, legs, '1', day.day)});
  }
  // This runs after every day is written. It only produces output when no Sunday of the week had
  // WIN5.
  WriteWin5OfAnEarlierSunday(ctx);
}
