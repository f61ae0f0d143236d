/*
 * Compares the game in a real window with a bare SDL program, by the time to the first frame and
 * by memory and processor use at rest, and checks that the game stands still when minimised. A
 * WindowRace holds one child at a time; a benchmark starts it, awaits its reports and terminates
 * it before the next. An exception on the way skips the benchmark with an error.
 */
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "bench/budget.h"
#include "bench/child_process.h"
#include "bench/step_times.h"
#include "bench/window_children.h"

namespace {

// The longest wait for a single report. It must stay well above kRestSeconds, as a table child is
// silent for that long before it reports its rest.
constexpr double kPatienceSeconds = 60;
constexpr double kMinimisedSeconds = 3;
constexpr const char* kWindowSize = "768x1280";

// A real window beside the bare one, each in a process of its own on the same X server.
class WindowRace {
 public:
  ChildProcess& Start(const std::string& role, const std::string& data_dir) {
    if (role == "bare") return StartWith({"--child", role});
    return StartWith({"--child", role, "--data-dir", data_dir, "--size", kWindowSize});
  }
  ChildProcess& StartWith(const std::vector<std::string>& arguments) {
    // This destroys the child before, so read its last reports first and keep no reference to it.
    child_.emplace(arguments, server_.Environment());
    return *child_;
  }

  ChildProcess& Child() { return *child_; }
  void Minimise() const { server_.Minimise("Solitaire"); }

  // Reads reports up to the one that starts with `word`, and gives what follows it. Notes the renderer.
  std::string Await(const std::string& word) {
    // Reports passed over are dropped, so words must be awaited in the order in which the child
    // writes them: "frame" asked for after "rest" would never come.
    for (;;) {
      std::istringstream line(child_->NextReport(kPatienceSeconds));
      std::string first, rest;
      line >> first;
      std::getline(line >> std::ws, rest);
      if (first == "renderer") renderers_.insert(rest);
      if (first == word) return rest;
    }
  }

  // Milliseconds from the start of the child to its first present.
  double FirstFrameMilliseconds() { return std::stod(Await("frame")) / 1e6 - child_->StartedAt() * 1e3; }

  // What the child reports last, once it has been closed.
  double PeakMegabytes() { return std::stod(Await("peak")) / 1024; }

  // The renderers met, which should be one.
  std::string Renderers() const {
    std::string names;
    for (const std::string& name : renderers_) names += (names.empty() ? "" : ",") + name;
    return names;
  }

 private:
  // Declared before the child and so destroyed after it, as the child's window needs the server.
  XServer server_;
  std::optional<ChildProcess> child_;
  std::set<std::string> renderers_;
};

std::vector<double> Numbers(const std::string& text) {
  std::istringstream stream(text);
  std::vector<double> numbers;
  for (double number; stream >> number;) numbers.push_back(number);
  return numbers;
}

void FirstFrameAgainstBareSdl(benchmark::State& state) {
  std::vector<double> game, bare;
  try {
    WindowRace race;
    for (auto _ : state) {
      WithNewPlayer([&](const AppOptions& options) {
        race.Start("bare", "");
        bare.push_back(race.FirstFrameMilliseconds());
        race.Child().Terminate();
        race.Start("game", options.data_dir);
        game.push_back(race.FirstFrameMilliseconds());
        race.Child().Terminate();
      });
    }
    state.SetLabel(race.Renderers());
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  state.counters["game_ms"] = Median(game);
  state.counters["bare_ms"] = Median(bare);
  // Each median is taken by itself, then they are subtracted: 400 ms and 280 ms give 120, within
  // the 150.
  Budget(state, "first_frame_after_bare_ms", Median(game) - Median(bare), 150);
}
BENCHMARK(FirstFrameAgainstBareSdl)->Unit(benchmark::kMillisecond)->Iterations(5);

// The peak memory of the bare program once it has drawn, and of a new player's first hand, left alone and
// then minimised.
void TableAtRestAgainstBareSdl(benchmark::State& state) {
  std::vector<double> bare_mb, game_mb, rest_percent, rest_rasteriser_percent, rest_frames, frame_cpu_ms,
      minimised_percent, minimised_frames, minimised_steps, bare_beats_percent;
  try {
    WindowRace race;
    for (auto _ : state) {
      WithNewPlayer([&](const AppOptions& options) {
        race.Start("bare", "");
        race.Await("frame");
        // The child reports its peak only as it closes, so it must be told to end before the
        // figure is awaited.
        race.Child().Terminate();
        bare_mb.push_back(race.PeakMegabytes());
        race.Start("table", options.data_dir);
        // processor, wall, frames, rasteriser
        const std::vector<double> rest = Numbers(race.Await("rest"));
        // 250 ms of processor in 10000 ms of wall time make 2.5 percent. All threads count, so
        // several busy ones could pass 100.
        rest_percent.push_back(100 * rest.at(0) / rest.at(1));
        rest_rasteriser_percent.push_back(100 * rest.at(3) / rest.at(1));
        rest_frames.push_back(rest.at(2));
        // Counts at least one frame, so that a table which drew nothing does not divide by zero.
        frame_cpu_ms.push_back(rest.at(0) / std::max(1.0, rest.at(2)));
        race.Minimise();
        std::this_thread::sleep_for(std::chrono::duration<double>(kMinimisedSeconds));
        // The child writes its minimised report as it closes, and its peak after that, so both are
        // read below in that order.
        race.Child().Terminate();
        const std::vector<double> minimised = Numbers(race.Await("minimised"));
        game_mb.push_back(race.PeakMegabytes());
        minimised_percent.push_back(100 * minimised.at(0) / minimised.at(1));
        minimised_frames.push_back(minimised.at(2));
        minimised_steps.push_back(minimised.at(4));

        // The bare program now draws as many frames in as much time as the game did at rest, so
        // that the difference is not just the cost of showing frames. The wall time goes from
        // milliseconds to seconds.
        race.StartWith(
            {"--child", "beats", fmt::format("{}", rest.at(2)), fmt::format("{}", rest.at(1) / 1e3)});
        const std::vector<double> beats = Numbers(race.Await("rest"));
        bare_beats_percent.push_back(100 * beats.at(0) / beats.at(1));
        race.Child().Terminate();
      });
    }
    state.SetLabel(race.Renderers());
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  state.counters["bare_mb"] = Median(bare_mb);
  state.counters["game_mb"] = Median(game_mb);
  state.counters["rest_frames"] = Median(rest_frames);
  state.counters["rest_cpu_ms_per_frame"] = Median(frame_cpu_ms);
  state.counters["rest_rasteriser_cpu_percent"] = Median(rest_rasteriser_percent);
  state.counters["rest_cpu_percent"] = Median(rest_percent);
  state.counters["bare_beats_cpu_percent"] = Median(bare_beats_percent);
  state.counters["minimised_cpu_percent"] = Median(minimised_percent);
  Budget(state, "peak_memory_over_bare_mb", Median(game_mb) - Median(bare_mb), 100);
  Budget(state, "rest_cpu_over_bare_percent", Median(rest_percent) - Median(bare_beats_percent), 3);
  // The maximum and not the median, so that a single run which drew is enough to fail: 0, 0 and 2
  // give 2, over the budget of 0.
  Budget(state, "minimised_frames_drawn", *std::ranges::max_element(minimised_frames), 0);
  Budget(state, "minimised_steps", *std::ranges::max_element(minimised_steps), 0);
}
BENCHMARK(TableAtRestAgainstBareSdl)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
