#include <algorithm>
#include <ctime>
#include <filesystem>
#include <numeric>

#include "bench/budget.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"

namespace {

constexpr double kMostAverageMilliseconds = 0.2;
constexpr double kMostMilliseconds = 16;

// Notes the processor time from each step to the next. That of the driver's own search counts too.
class StepTimes : public Component {
 public:
  std::vector<double> milliseconds;

 private:
  void Update() override {
    const std::clock_t now = std::clock();
    milliseconds.push_back(1000.0 * static_cast<double>(now - std::exchange(last_, now)) / CLOCKS_PER_SEC);
  }

  std::clock_t last_ = std::clock();
};

// From the home screen through the loads, the deal, a hint, the wand and every move to the game-over screen.
std::vector<double> PlayAHand(const std::string& folder) {
  Driver driver;
  driver.StartAtHome({.data_dir = folder, .seed = 1, .language = "English"});
  const auto& times = Scene::Inst().Canvas().AddChild("StepTimes").Add<StepTimes>();
  for (const char* button : {"HomeLayer/m_pStartBtn", "GameLayer/m_pHint", "GameLayer/m_pBtn_MagicStick"}) {
    driver.Tap(button);
    driver.WaitAtTable();
  }
  driver.PlayToWin();
  driver.Wait(11);
  return times.milliseconds;
}

void StepsOfAHand(benchmark::State& state) {
  std::vector<double> averages;
  std::vector<double> worst;
  for (auto _ : state) {
    std::string folder = std::filesystem::temp_directory_path() / "solitaire-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a data folder");
    const std::vector<double> steps = PlayAHand(folder);
    std::filesystem::remove_all(folder);
    averages.push_back(std::reduce(steps.begin(), steps.end()) / static_cast<double>(steps.size()));
    worst.push_back(std::ranges::max(steps));
  }
  Budget(state, "hand_step_ms", Median(averages), kMostAverageMilliseconds);
  Budget(state, "hand_worst_step_ms", Median(worst), kMostMilliseconds);
}
BENCHMARK(StepsOfAHand)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
