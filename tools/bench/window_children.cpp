#include "bench/window_children.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/app.h"
#include "app/command_line.h"
#include "bench/bench_window.h"
#include "bench/child_process.h"
#include "bench/presents.h"
#include "drive/table.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"
#include "frame/player/user_data.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"

namespace {

constexpr int kReportFd = 3;
constexpr int kIdleWaitMilliseconds = 100;

void Report(const std::string& line) {
  const std::string text = line + "\n";
  if (write(kReportFd, text.data(), text.size()) < 0) throw std::runtime_error("the benchmark has gone");
}

double ProcessMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double ThreadMilliseconds(pid_t thread) {
  // As pthread_getcpuclockid makes it, for any thread of this process.
  const auto clock = static_cast<clockid_t>((~static_cast<unsigned>(thread) << 3) | 6);
  timespec used{};
  if (clock_gettime(clock, &used) != 0) return 0;
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// What the threads of Mesa's software rasteriser have used: on a machine with a graphics card, its work.
double RasteriserMilliseconds() {
  double sum = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream name_file(task.path() / "comm");
    std::string name;
    std::getline(name_file, name);
    if (name.starts_with("llvmpipe")) sum += ThreadMilliseconds(std::stoi(task.path().filename().string()));
  }
  return sum;
}

// What the process has used since it was made, in every thread.
struct Tally {
  double cpu_ms = ProcessMilliseconds();
  double rasteriser_ms = RasteriserMilliseconds();
  double wall_ms = SteadySeconds() * 1e3;
  long frames = PresentCount();
  long steps = 0;

  std::string Since(const Tally& start) const {
    return fmt::format("{} {} {} {}", cpu_ms - start.cpu_ms, wall_ms - start.wall_ms, frames - start.frames,
                       rasteriser_ms - start.rasteriser_ms);
  }
};

// The most this process has held in memory since it began, in kB: unlike the peak that its parent is told,
// it does not count what the parent held when it started this program.
std::string PeakResidentSet() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return line.substr(line.find_first_not_of(" \t", 6));
  }
  return "0";
}

int RunBare() {
  CatchQuitSignals();
  BenchWindow window;
  BareTable table(window);
  Report("renderer " + window.RendererName());
  table.Draw(0);
  while (!QuitSignalArrived()) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
  }
  Report("peak " + PeakResidentSet());
  return 0;
}

// As many frames as `arguments` say, spread over as many seconds, each of a small square that changes.
int RunBareBeats(int argc, const char* const* argv) {
  CatchQuitSignals();
  if (argc < 3) throw std::runtime_error("beats: FRAMES SECONDS");
  const long frames = std::stol(argv[1]);
  const double seconds = std::stod(argv[2]);
  BenchWindow window;
  BareTable table(window);
  Report("renderer " + window.RendererName());
  table.Draw(0);
  const std::unique_ptr<SubBufferCopy> copier = SubBufferCopy::For(window.Window(), window.Renderer());
  constexpr SDL_Rect kSquare{235, 1032, 120, 120};
  const Tally start;
  for (long frame = 0; frame < frames && !QuitSignalArrived(); ++frame) {
    table.DrawBeat(static_cast<int>(frame), kSquare, copier.get());
    const double next =
        start.wall_ms + seconds * 1e3 * static_cast<double>(frame + 1) / static_cast<double>(frames);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(next - SteadySeconds() * 1e3));
  }
  Report("rest " + Tally{}.Since(start));
  while (!QuitSignalArrived()) SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
  return 0;
}

bool TableHasSettled() {
  const GameLayer* screen = GameLayer::Current();
  return screen && !screen->m_bLock && CurrentTable().IsAtRest();
}

// Leaves a new player's first hand alone once it lies still, and counts what the game does once minimised.
class RestWatch {
 public:
  void AfterStep() {
    ++steps_;
    UserData& player = UserData::Instance();
    if (!resting_) {
      if (player.bCanSaveData) player.m_pSolitaireMainData->m_bDidShowHowToPlayLayer = true;
      if (TableHasSettled()) resting_ = Tally{};
    } else if (!reported_ && SteadySeconds() * 1e3 - resting_->wall_ms >= kRestSeconds * 1e3) {
      Report("rest " + Tally{}.Since(*resting_));
      reported_ = true;
    }
  }

  void Paused(bool paused) {
    if (paused && reported_ && !minimised_) minimised_ = Tally{.steps = steps_};
  }

  void Closed() const {
    if (minimised_)
      Report(fmt::format("minimised {} {}", Tally{}.Since(*minimised_), steps_ - minimised_->steps));
  }

 private:
  long steps_ = 0;
  bool reported_ = false;
  std::optional<Tally> resting_;
  std::optional<Tally> minimised_;
};

// As the game's main function, with a look at the table when `watch` is given.
int RunGame(int argc, const char* const* argv, RestWatch* watch) {
  CatchQuitSignals();
  const int status = RunProgram(Program::kGame, argc, argv, [watch](AppOptions options) {
    Window window("Solitaire", options.size);
    window.SetIcon("art/Desktop/icon.png");
    options.size = window.Size();
    App app(options);
    window.ConnectDevices();
    Report("renderer " + Device::Inst().graphics_interface);
    if (watch) {
      app.GetEngine().after_step.Add(app.GetEngine(), [watch] { watch->AfterStep(); });
      Application::Inst().on_pause.Add(app.GetEngine(), [watch](bool paused) { watch->Paused(paused); });
    }
    app.Launch();
    window.Run(app.GetEngine());
    if (watch) watch->Closed();
    app.Close();
  });
  Report("peak " + PeakResidentSet());
  return status;
}

}  // namespace

int RunChild(std::string_view role, int argc, const char* const* argv) {
  ReportFirstPresentTo(kReportFd);
  if (role == "bare") return RunBare();
  if (role == "beats") return RunBareBeats(argc, argv);
  if (role == "game") return RunGame(argc, argv, nullptr);
  RestWatch watch;
  if (role == "table") return RunGame(argc, argv, &watch);
  fmt::print(stderr, "no such role: {}\n", role);
  return 2;
}
