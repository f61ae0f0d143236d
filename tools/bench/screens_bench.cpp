#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "bench/bench_window.h"
#include "bench/budget.h"
#include "bench/drawn_steps.h"
#include "bench/step_times.h"
#include "drive/driver.h"
#include "engine/assets/asset_store.h"
#include "frame/layers/layer_name.h"

namespace {

constexpr double kMostMilliseconds = 50;
constexpr int kScreensNamed = 8;  // the slowest, on standard error

// Every screen that the driver can open: all but the logo and the passing tip, which are no screen layers.
std::vector<ELayerName> Screens() {
  std::vector<ELayerName> screens;
  for (int value = 1; value < 3000; ++value) {
    const auto name = static_cast<ELayerName>(value);
    if (LayerNamed(NameOf(name)) != name || name == ELayerName::LogoLayer ||
        name == ELayerName::TextTipsLayer)
      continue;
    screens.push_back(name);
  }
  return screens;
}

// The worst step, with its frame, from the home screen of a new player until `name` takes taps. The home
// screen itself is opened from the table.
double WorstStepOfOpening(ELayerName name, BenchWindow& window) {
  double worst = 0;
  WithNewPlayer([&](const AppOptions& options) {
    Driver driver;
    if (name == ELayerName::HomeLayer) {
      driver.StartAtTable(options);
    } else {
      driver.StartAtHome(options);
    }
    AssetStore::Inst().UseWorker();
    DrawnSteps steps(driver.GetEngine(), window);
    driver.Step(2);
    steps.Take();
    driver.Open(name);
    worst = std::ranges::max(steps.Take().processor_ms);
  });
  return worst;
}

void OpeningEveryScreen(benchmark::State& state) {
  BenchWindow window;
  std::map<ELayerName, std::vector<double>> worst;
  std::vector<std::string> refused;
  for (auto _ : state) {
    for (const ELayerName name : Screens()) {
      try {
        const double milliseconds = WorstStepOfOpening(name, window);
        worst[name].push_back(milliseconds);
      } catch (const std::exception& error) {
        refused.push_back(fmt::format("{}: {}", NameOf(name), error.what()));
      }
    }
  }
  std::vector<std::pair<double, ELayerName>> slowest;
  for (const auto& [name, times] : worst) slowest.emplace_back(Median(times), name);
  std::ranges::sort(slowest, std::greater());
  for (const std::string& each : refused) fmt::print(stderr, "not opened: {}\n", each);
  for (const auto& [milliseconds, name] : slowest | std::views::take(kScreensNamed))
    fmt::print(stderr, "worst step opening {}: {:.1f} ms\n", NameOf(name), milliseconds);
  if (slowest.empty()) return state.SkipWithError("no screen opened");
  state.SetLabel(fmt::format("{} on {}", NameOf(slowest.front().second), window.Label()));
  state.counters["screens"] = static_cast<double>(worst.size());
  Budget(state, "screen_opening_worst_step_ms", slowest.front().first, kMostMilliseconds);
}
BENCHMARK(OpeningEveryScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
