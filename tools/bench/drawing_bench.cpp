#include "bench/allocations.h"
#include "bench/bench_window.h"
#include "bench/budget.h"
#include "bench/drawn_steps.h"
#include "bench/step_times.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// The engine's counterpart of the bare table. Returns the cards.
std::vector<Node*> BuildTable() {
  Node& canvas = Scene::Inst().Canvas();
  canvas.AddChild("Background").Stretch().Add<Image>(BareTable::kBackground);
  Node& cards = canvas.AddChild("Cards");
  for (int card = 0; card < BareTable::kCards; ++card) {
    cards.AddChild("Card").SetSize(BareTable::kCardSize).Add<Image>(BareTable::CardSprite(card));
  }
  return cards.Children();
}

// The two take turns frame by frame, so that a busy machine slows both alike.
void MovingCardsAgainstBareSdl(benchmark::State& state) {
  BenchWindow window, bare_window;
  BareTable bare(bare_window);
  Engine engine(kBenchCanvas);
  const std::vector<Node*> cards = BuildTable();

  std::vector<double> engine_times, bare_times;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    engine_times.push_back(MillisecondsOf([&] {
      for (int card = 0; card < BareTable::kCards; ++card)
        cards[card]->At(BareTable::CardPosition(card, frame));
      engine.Step();
      window.ShowScene();
      window.Finish();
    }));
    bare_times.push_back(MillisecondsOf([&] {
      bare.Draw(frame);
      bare_window.Finish();
    }));
  }
  state.SetLabel(window.Label());
  state.counters["engine_ms"] = Median(engine_times);
  state.counters["bare_ms"] = Median(bare_times);
  Budget(state, "engine_to_bare", Median(engine_times) / Median(bare_times), 1.3);
}
BENCHMARK(MovingCardsAgainstBareSdl)->Iterations(200)->Unit(benchmark::kMillisecond);

// A new player's first hand, played to the win: each step that drew, with its frame, against a bare frame
// drawn right after it. The game draws only what changed where a software rasteriser on X11 lets it, as
// chosen, and whole frames where asked; the figure is named after the path that it measures.
void RunningHandAgainstBareSdl(benchmark::State& state, Presenter::Frames frames) {
  BenchWindow window(frames), bare_window;
  if (!window.DrawsChanges() && frames != Presenter::Frames::kWhole) {
    return state.SkipWithError("here the game draws whole frames, which the other run measures");
  }
  BareTable bare(bare_window);
  std::vector<double> hand_times, bare_times;
  for (auto _ : state) {
    WithNewPlayer([&](const AppOptions& options) {
      Driver driver;
      driver.StartAtTable(options);
      DrawnSteps steps(driver.GetEngine(), window);
      steps.after_frame = [&] {
        bare_times.push_back(MillisecondsOf([&] {
          bare.Draw(static_cast<int>(bare_times.size()));
          bare_window.Finish();
        }));
      };
      driver.PlayToWin();
      const std::vector<double> frames = steps.Take().frame_ms;
      hand_times.insert(hand_times.end(), frames.begin(), frames.end());
    });
  }
  state.SetLabel(window.Label());
  state.counters["hand_frames"] = static_cast<double>(hand_times.size());
  state.counters["hand_ms"] = Median(hand_times);
  state.counters["bare_ms"] = Median(bare_times);
  const char* figure = window.DrawsChanges() ? "hand_frame_to_bare_changes" : "hand_frame_to_bare_whole";
  Budget(state, figure, Median(hand_times) / Median(bare_times), 1.5);
}
BENCHMARK_CAPTURE(RunningHandAgainstBareSdl, changes, Presenter::Frames::kChosen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(RunningHandAgainstBareSdl, whole_frames, Presenter::Frames::kWhole)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void IdleStep(benchmark::State& state) {
  BenchWindow window;
  Engine engine(kBenchCanvas);
  BuildTable();
  Scene::Inst().Canvas().AddChild("Score").Add<Text>("340");
  engine.Step();
  window.ShowScene();

  int frames_drawn = 0;
  const long allocations_before = AllocationCount();
  for (auto _ : state) {
    engine.Step();
    frames_drawn += window.ShowScene();
  }
  const long allocations = AllocationCount() - allocations_before;
  Budget(state, "idle_allocations", static_cast<double>(allocations), 0);
  Budget(state, "idle_frames_drawn", frames_drawn, 0);
}
BENCHMARK(IdleStep)->Iterations(100'000);

}  // namespace
