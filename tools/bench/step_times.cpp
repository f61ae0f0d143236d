/*
 * Measures steps by the processor time of the calling thread: TimesOfSteps keeps a component in
 * the scene while the play lasts, and each of its updates records the time used since the one
 * before.
 */
#include "bench/step_times.h"

#include <ctime>
#include <filesystem>
#include <numeric>

#include "engine/scene/scene.h"

namespace {

class StepTimes : public Component {
 public:
  std::vector<double> milliseconds;

 private:
  void Update() override {
    const double now = ProcessorMilliseconds();
    milliseconds.push_back(now - std::exchange(last_, now));
  }

  double last_ = ProcessorMilliseconds();
};

}  // namespace

double ProcessorMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

std::vector<double> TimesOfSteps(const Action& play) {
  auto& times = Scene::Inst().Canvas().AddChild("StepTimes").Add<StepTimes>();
  play();
  times.GetNode().Destroy();
  return times.milliseconds;
}

// `values` must not be empty, or the result is 0 / 0, which is NaN.
double Average(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

void WithNewPlayer(const std::function<void(const AppOptions&)>& run) {
  std::string folder = std::filesystem::temp_directory_path() / "solitaire-bench-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so `folder` names the new directory from
  // here on.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
  run({.data_dir = folder, .seed = 1, .language = "English"});
  std::filesystem::remove_all(folder);
}
