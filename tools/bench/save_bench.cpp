#include <ctime>

#include "bench/budget.h"
#include "engine/engine.h"
#include "frame/player/user_data.h"
#include "game/deals/deal_tables.h"
#include "game/rules/game_data.h"

namespace {

constexpr size_t kUndoSteps = 300;

// Going round the stock three cards at a time makes the largest undo steps that a player can pile up.
std::shared_ptr<GameData> LongHand() {
  const auto hand = std::make_shared<GameData>();
  hand->InitData(/*isChallenge=*/false, /*is3CardPattern=*/true);
  hand->Deal(Draw1Cfg::GetLevelCfgOfId(1));
  while (hand->m_pAllRegretStackDataList.size() < kUndoSteps) {
    if (!hand->Redeal()) hand->CheckMoveDeckCard(hand->Top(piles::kStock));
  }
  return hand;
}

// Processor time, as the wait for the disk is not the game's to shorten.
void SavingALongHand(benchmark::State& state) {
  UserData& player = UserData::Instance();
  player.initData("English");
  player.SetGaData(LongHand());
  std::vector<double> times;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    player.SaveData();
    times.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  Budget(state, "save_cpu_ms", Median(times), 30);
  Engine::DestroyAll();
}
BENCHMARK(SavingALongHand)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace
