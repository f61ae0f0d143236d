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
    const std::clock_t now = std::clock();
    milliseconds.push_back(1000.0 * static_cast<double>(now - std::exchange(last_, now)) / CLOCKS_PER_SEC);
  }

  std::clock_t last_ = std::clock();
};

}  // namespace

std::vector<double> TimesOfSteps(const Action& play) {
  auto& times = Scene::Inst().Canvas().AddChild("StepTimes").Add<StepTimes>();
  play();
  times.GetNode().Destroy();
  return times.milliseconds;
}

double Average(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

void WithNewPlayer(const std::function<void(const AppOptions&)>& run) {
  std::string folder = std::filesystem::temp_directory_path() / "solitaire-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
  run({.data_dir = folder, .seed = 1, .language = "English"});
  std::filesystem::remove_all(folder);
}
