/*
 * Measures what game backgrounds cost the processor: first the average step of a dealt table with
 * a background and an effect chosen, then the worst step of opening the theme screen and of
 * previewing each background. Only the second uses a window and draws its steps.
 */
#include <algorithm>

#include "bench/bench_window.h"
#include "bench/budget.h"
#include "bench/step_times.h"
#include "drive/driver.h"
#include "engine/assets/asset_store.h"
#include "frame/events/event_manager.h"
#include "home/themes/theme_cfg.h"

namespace {

void AquariumUnderADealtTable(benchmark::State& state) {
  for (auto _ : state) {
    WithNewPlayer([&state](const AppOptions& options) {
      Driver driver;
      driver.StartAtTable(options);
      EventManager::Dispatch(VHEventType::ThemeGameBgChanged, EThemeGameBG::ThemeGameBG_1004);
      EventManager::Dispatch(VHEventType::ThemeGameBgEffChanged, EThemeGameBgEffect::MapEffect_snow);
      Budget(state, "aquarium_step_ms", Average(TimesOfSteps([&driver] { driver.Wait(60); })), 0.3);
    });
  }
}
BENCHMARK(AquariumUnderADealtTable)->Unit(benchmark::kMillisecond)->Iterations(1);

// Pictures are uploaded, and some decoded, when they are first drawn; so each step here includes its frame.
void BrowsingBackgrounds(benchmark::State& state) {
  BenchWindow window;
  std::vector<double> openings, previews;
  for (auto _ : state) {
    WithNewPlayer([&](const AppOptions& options) {
      Driver driver;
      // Runs the action within the first step and returns the slowest step with its frame: 3, 9
      // and 4 ms give 9.
      const auto worst_of = [&](int steps, const Action& action) {
        double worst = 0;
        for (int step = 0; step < steps; ++step) {
          const double start = ProcessorMilliseconds();
          if (step == 0) action();
          driver.Step();
          window.ShowScene();
          worst = std::max(worst, ProcessorMilliseconds() - start);
          // Comes after the time is taken, so what Finish uses is not part of the step.
          window.Finish();
        }
        return worst;
      };
      driver.StartAtHome(options);
      AssetStore::Inst().UseWorker();
      // The result is dropped: these two steps draw the home screen beforehand, so that its first
      // frames do not count as opening the theme screen.
      worst_of(2, [] {});
      openings.push_back(worst_of(30, [&driver] { driver.Tap("HomeLayer/m_pBtn_Theme"); }));
      double worst = 0;
      for (const int id : ThemeCfg::IdsOf(EThemeType::GameBG)) {
        const auto preview = [id] {
          EventManager::Dispatch(VHEventType::ThemeGameBgPreview, EThemeGameBG{id}, false);
        };
        worst = std::max(worst, worst_of(10, preview));
      }
      // One figure for each player, the slowest step over all the backgrounds.
      previews.push_back(worst);
    });
  }
  state.SetLabel(window.Label());
  Budget(state, "theme_opening_worst_step_ms", Median(openings), 50);
  Budget(state, "theme_preview_worst_step_ms", Median(previews), 50);
}
BENCHMARK(BrowsingBackgrounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
