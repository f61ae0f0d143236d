/*
 * Measures the search for a hint on tables in mid-game, where it has more to look through than a
 * finished one. The hands are built before the clock starts, and each pass goes over all of them.
 */
#include <vector>

#include "bench/budget.h"
#include "deals/solver.h"
#include "game/deals/deal_tables.h"

namespace {

constexpr int kFirstLevel = 51;
constexpr int kLevels = 100;
constexpr double kMostMicroseconds = 20;

// Tables of both modes, each half of the way along a winning line.
std::vector<GameData> MidGameTables() {
  std::vector<GameData> hands;
  for (int level = kFirstLevel; level < kFirstLevel + kLevels; ++level) {
    hands.push_back(deals::DealHand(Draw1Cfg::GetLevelCfgOfId(level), /*draw_three=*/false));
    // The ids of this mode lie 10000 higher, so level 51 is read as 10051.
    hands.push_back(deals::DealHand(Draw3Cfg::GetLevelCfgOfId(10000 + level), /*draw_three=*/true));
  }
  for (GameData& hand : hands) {
    const deals::Line line = deals::FindWinningLine(hand).value();
    // A line of 101 moves is played for 50.
    for (size_t step = 0; step < line.size() / 2; ++step) deals::Play(hand, line[step]);
  }
  return hands;
}

void HintSearch(benchmark::State& state) {
  std::vector<GameData> hands = MidGameTables();
  const double milliseconds = MillisecondsOf([&] {
    while (state.KeepRunningBatch(std::ssize(hands))) {
      for (GameData& hand : hands) {
        // Clears the hints of the pass before, so each search starts alike.
        hand.ClearAllHintsData();
        benchmark::DoNotOptimize(hand.CheckHintCard());
      }
    }
  });
  // Iterations count hands, not passes: 40 ms over 10,000 hands is 4 microseconds each.
  Budget(state, "hint_search_us", 1000 * milliseconds / state.iterations(), kMostMicroseconds);
}
BENCHMARK(HintSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
