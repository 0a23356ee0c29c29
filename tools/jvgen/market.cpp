/*
 * Builds a simulated betting market for one race. FinalProbabilities turns the entrants' win odds
 * into win chances, and Drifted can perturb them with a seed. BuildMarket then derives, for each
 * bet type, a state, odds in tenths, votes and popularity. Chances of finishing orders are chained
 * from win chances, with each later place's share taken from what the earlier finishers leave.
 * Trio is built first because place and wide read its sums, and quinella sums feed place when only
 * two places are paid.
 */
#include "market.h"

#include "jv_fields.h"
#include "rng.h"

#include <algorithm>

namespace {

// Odds are in tenths: rate / probability * 10, kept between 10 (1.0) and cap. For example, rate
// 0.8 and probability 0.25 give 32, that is 3.2. A probability of zero or less gives the cap.
long long OddsFor(double rate, double probability, long long cap) {
  if (probability <= 0) return cap;
  return std::clamp(static_cast<long long>(rate / probability * 10.0), 10LL, cap);
}

// Ranks entries by odds, the shortest first; ties keep the table order.
template <class Entries>
void Rank(Entries& entries) {
  // Only Sold entries are ranked. Entries in any other state keep whatever popularity they held.
  // stable_sort keeps table order for equal odds, and popularity 1 is the shortest odds.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (entries[static_cast<std::size_t>(i)].state == BetState::Sold) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return entries[static_cast<std::size_t>(a)].odds < entries[static_cast<std::size_t>(b)].odds;
  });
  for (std::size_t r = 0; r < order.size(); ++r) entries[static_cast<std::size_t>(order[r])].popularity = static_cast<int>(r + 1);
}

// The base pool depends on the grade letter; any grade not listed gets 120000.
long long PoolOf(const Race& race) {
  switch (race.program.grade) {
    case 'A': return 2000000;
    case 'B': case 'C': return 600000;
    case 'E': case 'L': return 250000;
    default: return 120000;
  }
}

}  // namespace

std::vector<double> FinalProbabilities(const World& world, const Race& race) {
  // The table is indexed by horse number up to 18, and index 0 is unused. Each running entrant
  // gets 1/odds, and the sum normalises the chances to 1. Entrants with abnormality 1 or without
  // odds stay at 0.
  std::vector<double> p(19, 0.0);
  double sum = 0;
  for (int e : race.field) {
    const Entrant& entrant = EntrantAt(world, e);
    if (entrant.abnormality == 1 || entrant.odds <= 0) continue;
    p[static_cast<std::size_t>(entrant.number)] = 1.0 / entrant.odds;
    sum += 1.0 / entrant.odds;
  }
  for (double& v : p) v /= sum;
  return p;
}

// Each positive chance is scaled by 1 + bell * spread, floored at 0.2 so no horse collapses to
// zero. The result is normalised again. Zeros stay zero, and the same seed gives the same result.
std::vector<double> Drifted(const std::vector<double>& p, std::uint64_t seed, double spread) {
  Rng rng(seed);
  std::vector<double> out(p.size(), 0.0);
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] <= 0) continue;
    out[i] = p[i] * std::max(0.2, 1.0 + rng.bell() * spread);
    sum += out[i];
  }
  for (double& v : out) v /= sum;
  return out;
}

// Picks a payout between the low and high odds, times 10, at (salt*37)%10 tenths of the way, then
// rounds down to a multiple of 10. Example: odds 15, high 25, salt 1 gives 150 + 100*7/10 = 220.
long long RangePayout(const BetEntry& entry, int salt) {
  long long low = entry.odds * 10, high = entry.high * 10;
  long long value = low + (high - low) * ((salt * 37) % 10) / 10;
  return value / 10 * 10;
}

Market BuildMarket(const World& world, const Race& race, const std::vector<double>& p, double share,
                   MarketKind kind) {
  Market m;
  m.registered = race.registered();
  for (int e : race.field) {
    const Entrant& entrant = EntrantAt(world, e);
    m.bracketOf[static_cast<std::size_t>(entrant.number)] = entrant.bracket;
    if (entrant.abnormality != 1) ++m.starters;
  }
  // Bracket bets need 9 or more registered horses. Places paid are 3 with 8 or more starters, 2
  // with 5 to 7, and none below 5.
  m.bracketSold = m.registered >= 9;
  m.placesPaid = m.starters >= 8 ? 3 : m.starters >= 5 ? 2 : 0;
  // The afternoon races (7 on) are sold from the day before, so a scratch on the day comes
  // after their sales opened.
  const BetState scratched = race.program.raceNo >= 7 ? BetState::Withdrawn : BetState::Scratched;
  auto exists = [&](int n) { return n <= m.registered; };
  auto runs = [&](int n) { return n <= m.registered && p[static_cast<std::size_t>(n)] > 0; };
  // A combination is Absent if any number lies beyond the registered field. Otherwise it takes the
  // scratched state if any horse has no chance. Otherwise it is Sold.
  auto stateOf = [&](std::initializer_list<int> numbers) {
    for (int n : numbers) {
      if (!exists(n)) return BetState::Absent;
    }
    for (int n : numbers) {
      if (!runs(n)) return scratched;
    }
    return BetState::Sold;
  };
  // The pools index by bet type, as used below: 0 win, 1 place, 2 bracket, 3 quinella, 4 wide, 5
  // exacta, 6 trio, 7 trifecta.
  const long long pool = static_cast<long long>(PoolOf(race) * share);
  const long long pools[8] = {pool, pool * 7 / 10, pool * 3 / 10, pool * 15 / 10, pool * 8 / 10, pool * 12 / 10,
                              pool * 25 / 10, pool * 6};

  auto pr = [&](int n) { return p[static_cast<std::size_t>(n)]; };
  // ordered2 is the chance a wins and b is second: p(a)·p(b)/(1−p(a)). For example, 0.5 and 0.25
  // give 0.25. ordered3 adds c third with p(c)/(1−p(a)−p(b)). The 1e-9 floor keeps the divisors
  // above zero.
  auto ordered2 = [&](int a, int b) { return pr(a) * pr(b) / std::max(1e-9, 1.0 - pr(a)); };
  auto ordered3 = [&](int a, int b, int c) {
    return ordered2(a, b) * pr(c) / std::max(1e-9, 1.0 - pr(a) - pr(b));
  };

  // Win.
  for (int n = 1; n <= 18; ++n) {
    BetEntry& entry = m.win[static_cast<std::size_t>(n)];
    entry.state = stateOf({n});
    if (entry.state != BetState::Sold) continue;
    entry.odds = OddsFor(0.8, pr(n), 9999);
    entry.votes = static_cast<long long>(pools[0] * pr(n));
  }
  // A Final market replaces the computed win odds of every starter with the entrant's own odds
  // before ranking.
  if (kind == MarketKind::Final) {
    for (int e : race.field) {
      const Entrant& entrant = EntrantAt(world, e);
      if (entrant.abnormality != 1) m.win[static_cast<std::size_t>(entrant.number)].odds = entrant.odds;
    }
  }
  Rank(m.win);

  // Trio first: place and wide probabilities come from it.
  const auto& triples = UnorderedTriples();
  m.trio.resize(triples.size());
  std::vector<double> trioP(triples.size(), 0.0);
  std::vector<double> top3(19, 0.0);
  std::vector<std::vector<double>> bothTop3(19, std::vector<double>(19, 0.0));
  for (std::size_t i = 0; i < triples.size(); ++i) {
    auto [a, b, c] = triples[i];
    BetEntry& entry = m.trio[i];
    entry.state = stateOf({a, b, c});
    if (entry.state != BetState::Sold) continue;
    // The trio chance sums all six finishing orders.
    double q = ordered3(a, b, c) + ordered3(a, c, b) + ordered3(b, a, c) + ordered3(b, c, a) +
               ordered3(c, a, b) + ordered3(c, b, a);
    trioP[i] = q;
    entry.odds = OddsFor(0.75, q, 999999);
    entry.votes = static_cast<long long>(pools[6] * q);
    // top3[x] gathers the chance that x finishes in the top three. bothTop3 is filled at [a][b],
    // [a][c] and [b][c] in the triple's order and read at the pair's [a][b] below.
    for (int x : {a, b, c}) top3[static_cast<std::size_t>(x)] += q;
    bothTop3[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] += q;
    bothTop3[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)] += q;
    bothTop3[static_cast<std::size_t>(b)][static_cast<std::size_t>(c)] += q;
  }
  // A WinToExacta market leaves the trio table unranked.
  if (kind != MarketKind::WinToExacta) Rank(m.trio);

  const auto& pairs = UnorderedPairs();
  m.quinella.resize(pairs.size());
  m.wide.resize(pairs.size());
  std::vector<double> top2(19, 0.0);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    auto [a, b] = pairs[i];
    BetEntry& q = m.quinella[i];
    BetEntry& wd = m.wide[i];
    q.state = wd.state = stateOf({a, b});
    if (q.state != BetState::Sold) continue;
    double prob = ordered2(a, b) + ordered2(b, a);
    // top2 gathers the chance of finishing in the top two, which place uses when two places are
    // paid.
    top2[static_cast<std::size_t>(a)] += prob;
    top2[static_cast<std::size_t>(b)] += prob;
    q.odds = OddsFor(0.775, prob, 999999);
    q.votes = static_cast<long long>(pools[3] * prob);
    double w = bothTop3[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    long long base = OddsFor(0.775, w, 99999);
    // Wide odds form a range around the base: low is 0.7× base but at least 10, and high is 1.4×
    // base, capped and never below low. For example, base 50 gives 35 to 70.
    wd.odds = std::max(10LL, base * 7 / 10);
    wd.high = std::min(99999LL, std::max(wd.odds, base * 14 / 10));
    wd.votes = static_cast<long long>(pools[4] * w / 3);
  }
  Rank(m.quinella);
  Rank(m.wide);

  for (int n = 1; n <= 18; ++n) {
    BetEntry& entry = m.place[static_cast<std::size_t>(n)];
    entry.state = m.win[static_cast<std::size_t>(n)].state;
    if (entry.state != BetState::Sold) continue;
    // Place uses the top-two chance when two places are paid, otherwise the top-three chance,
    // including when none are paid. The 1e-6 floor keeps the odds finite. Votes are divided by the
    // places paid, taking at least 1.
    double q = m.placesPaid == 2 ? top2[static_cast<std::size_t>(n)] : top3[static_cast<std::size_t>(n)];
    long long base = OddsFor(0.8, std::max(q, 1e-6), 9999);
    entry.odds = std::max(10LL, base * 7 / 10);
    entry.high = std::min(9999LL, std::max(entry.odds, base * 14 / 10));
    entry.votes = static_cast<long long>(pools[1] * q / std::max(1, m.placesPaid));
  }
  Rank(m.place);

  const auto& brackets = BracketPairs();
  for (std::size_t i = 0; i < brackets.size(); ++i) {
    auto [x, y] = brackets[i];
    BetEntry& entry = m.bracket[i];
    // When bracket betting is not sold, every bracket entry is left as constructed.
    if (!m.bracketSold) continue;
    double prob = 0;
    bool anyPair = false, anyRunning = false;
    for (int a = 1; a <= m.registered; ++a) {
      for (int b = a + 1; b <= m.registered; ++b) {
        int ba = m.bracketOf[static_cast<std::size_t>(a)], bb = m.bracketOf[static_cast<std::size_t>(b)];
        // Horse pairs match the bracket pair in either order, and x equal to y covers two horses
        // in one bracket.
        if (!((ba == x && bb == y) || (ba == y && bb == x))) continue;
        anyPair = true;
        if (runs(a) && runs(b)) {
          anyRunning = true;
          prob += ordered2(a, b) + ordered2(b, a);
        }
      }
    }
    if (!anyPair) continue;
    // Brackets with horses but none of their pairs running get the scratched state. Brackets with
    // no horse pair keep their entry untouched.
    entry.state = anyRunning ? BetState::Sold : scratched;
    if (!anyRunning) continue;
    entry.odds = OddsFor(0.775, prob, 99999);
    entry.votes = static_cast<long long>(pools[2] * prob);
  }
  Rank(m.bracket);

  const auto& orderedPairs = OrderedPairs();
  m.exacta.resize(orderedPairs.size());
  for (std::size_t i = 0; i < orderedPairs.size(); ++i) {
    auto [a, b] = orderedPairs[i];
    BetEntry& entry = m.exacta[i];
    entry.state = stateOf({a, b});
    if (entry.state != BetState::Sold) continue;
    double prob = ordered2(a, b);
    entry.odds = OddsFor(0.75, prob, 999999);
    entry.votes = static_cast<long long>(pools[5] * prob);
  }
  Rank(m.exacta);

  const auto& orderedTriples = OrderedTriples();
  // A WinToExacta market leaves the trifecta table empty, so its loop and ranking do nothing and
  // its total is 0.
  m.trifecta.resize(kind == MarketKind::WinToExacta ? 0 : orderedTriples.size());
  for (std::size_t i = 0; i < m.trifecta.size(); ++i) {
    auto [a, b, c] = orderedTriples[i];
    BetEntry& entry = m.trifecta[i];
    entry.state = stateOf({a, b, c});
    if (entry.state != BetState::Sold) continue;
    double prob = ordered3(a, b, c);
    entry.odds = OddsFor(0.725, prob, 9999999);
    entry.votes = static_cast<long long>(pools[7] * prob);
  }
  Rank(m.trifecta);

  auto sum = [](const auto& entries) {
    long long total = 0;
    for (const BetEntry& e : entries) total += e.votes;
    return total;
  };
  // The totals use the same bet-type order as the pools, except that trifecta has a total of its
  // own.
  m.totals[0] = sum(m.win);
  m.totals[1] = sum(m.place);
  m.totals[2] = sum(m.bracket);
  m.totals[3] = sum(m.quinella);
  m.totals[4] = sum(m.wide);
  m.totals[5] = sum(m.exacta);
  m.totals[6] = sum(m.trio);
  m.trifectaTotal = sum(m.trifecta);
  return m;
}
