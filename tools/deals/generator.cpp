/*
 * Finds a deal string for one level by shuffling until a deal passes its pool's tests. A fixed
 * deal is returned untested. Otherwise the id chooses the band and, with the seed, starts the run
 * of shuffles, and win rates, hints and the solver judge each result.
 */
#include "deals/generator.h"

#include <algorithm>
#include <numeric>

#include "deals/players.h"
#include "deals/pools.h"
#include "deals/solver.h"
#include "engine/platform/random.h"
#include "game/deals/deal_string.h"

namespace deals {
namespace {

constexpr int kTrialGames = 10;
constexpr int kTrialMargin = 25;  // how far outside the band a trial may fall
constexpr int kGradingGames = 100;
constexpr int kQuickSearch = 20'000;

bool IsWithin(int rate, Band band, int margin = 0) {
  return rate >= band.lowest - margin && rate <= band.highest + margin;
}

// The cheap tests come first.
bool MeetsStandard(const std::string& deal, const Pool& pool, Band band, RandomGenerator& random) {
  const GameData hand = DealHand(deal, pool.draw_three);
  // For a band of 40 to 69 the ten trial games let through 15 to 94, in effect 20% to 90%; the 100
  // games then apply the band itself.
  return IsWithin(PlainWinRate(hand, kTrialGames, random.NextBits()), band, kTrialMargin) &&
         IsWithin(PlainWinRate(hand, kGradingGames, random.NextBits()), band) &&
         (!pool.won_by_hints || IsWonByHints(deal)) && FindWinningLine(hand, kQuickSearch);
}

}  // namespace

std::string GenerateDeal(int id, std::uint64_t seed) {
  id = OriginalOf(id);
  const Pool& pool =
      *std::ranges::find_if(Pools(), [id](const Pool& each) { return std::ranges::count(each.ids, id) > 0; });
  if (const std::string_view fixed = FixedDeal(pool.table, id); !fixed.empty()) return std::string(fixed);

  // Counts from the pool's first id, not by position in the list: in the pool that starts at 51,
  // id 54 gives 3 % 7, the fourth band.
  const Band band = pool.bands[(id - pool.ids.front()) % pool.bands.size()];
  RandomGenerator random = RandomGenerator(seed << 32 | id).Fresh();
  DealOrder order;
  std::iota(order.begin(), order.end(), 1);
  while (true) {
    random.Shuffle(order);
    std::string deal = FormatDeal(order, IsWrittenWithBlanks(id) ? "; " : ";");
    if (MeetsStandard(deal, pool, band, random)) return deal;
  }
}

}  // namespace deals
