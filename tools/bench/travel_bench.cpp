/*
 * Scrolls the travel map from end to end and back for a new player, laying out each step without a
 * window, and budgets the median of three worst steps.
 */
#include <algorithm>

#include "bench/budget.h"
#include "bench/step_times.h"
#include "drive/driver.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "events/travel/activity_vayren_main_layer.h"
#include "events/travel/activity_vayren_manager.h"
#include "frame/layers/layer_name.h"

namespace {

constexpr double kMostStepMilliseconds = 16;
constexpr int kStepsAlongTheMap = 150;  // a hard fling, kept up

// Up the whole map and down again. Each step is also laid out for drawing, which paints the new numbers.
std::vector<double> ScrollTheMap(const AppOptions& options) {
  Driver driver;
  driver.StartAtHome(options, [] { ActivityVayrenManager::Inst().SetFirstShowed(); });
  driver.Open(ELayerName::ActivityVayrenMainLayer);
  Scene& scene = Scene::Inst();
  ScrollView& map = *scene.Canvas().GetInChildren<ActivityVayrenMainLayer>()->m_pLevelScrollView;
  const auto draw = [&scene] {
    DrawList list;
    list.SetView(scene.CanvasSize(), 1);
    scene.Draw(list);
  };
  // Drawn once before the measuring starts, so that the first layout of the map is not in the
  // figures.
  draw();

  return TimesOfSteps([&] {
    for (int step = -kStepsAlongTheMap; step <= kStepsAlongTheMap; ++step) {
      // Goes from 0 up to 1 and back: step -150 gives 0, -75 gives 0.5, 0 gives 1 and 150 gives 0
      // again, 301 steps in all.
      map.SetNormalizedPosition(1 - static_cast<float>(std::abs(step)) / kStepsAlongTheMap);
      driver.Step();
      // Comes after the update within the step, so its time is counted with the next step.
      draw();
    }
  });
}

void StepsAlongTheTravelMap(benchmark::State& state) {
  std::vector<double> worst;
  for (auto _ : state) {
    WithNewPlayer(
        [&worst](const AppOptions& options) { worst.push_back(std::ranges::max(ScrollTheMap(options))); });
  }
  Budget(state, "travel_map_worst_step_ms", Median(worst), kMostStepMilliseconds);
}
BENCHMARK(StepsAlongTheTravelMap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
