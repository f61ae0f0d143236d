/*
 * Plays a whole hand through the driver, five times with a new player, and holds the processor
 * time of its steps to two budgets. Each hand gives one average and one worst step; the median
 * over the hands is what counts, so one slow run does not decide.
 */
#include <algorithm>

#include "bench/budget.h"
#include "bench/step_times.h"
#include "drive/driver.h"

namespace {

constexpr double kMostAverageMilliseconds = 0.2;
constexpr double kMostMilliseconds = 16;

// From the home screen through the loads, the deal, a hint, the wand and every move to the game-over screen.
std::vector<double> PlayAHand(const AppOptions& options) {
  Driver driver;
  driver.StartAtHome(options);
  return TimesOfSteps([&driver] {
    for (const char* button : {"HomeLayer/m_pStartBtn", "GameLayer/m_pHint", "GameLayer/m_pBtn_MagicStick"}) {
      driver.Tap(button);
      driver.WaitAtTable();
    }
    driver.PlayToWin();
    driver.Wait(11);
  });
}

void StepsOfAHand(benchmark::State& state) {
  std::vector<double> averages;
  std::vector<double> worst;
  for (auto _ : state) {
    std::vector<double> steps;
    WithNewPlayer([&steps](const AppOptions& options) { steps = PlayAHand(options); });
    averages.push_back(Average(steps));
    // Steps of 0.1, 0.3 and 2 ms give an average of 0.8 and a worst of 2.
    worst.push_back(std::ranges::max(steps));
  }
  Budget(state, "hand_step_ms", Median(averages), kMostAverageMilliseconds);
  Budget(state, "hand_worst_step_ms", Median(worst), kMostMilliseconds);
}
BENCHMARK(StepsOfAHand)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
