/*
 * Keeps figures by name for the whole process while benchmarks run, then judges them together in
 * ReportBudgets. A later value under the same name replaces the earlier one.
 */
#include "bench/budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace {

struct Figure {
  double value;
  double limit;
};

std::map<std::string, Figure>& Figures() {
  static std::map<std::string, Figure> figures;
  return figures;
}

}  // namespace

void Budget(benchmark::State& state, const std::string& name, double value, double limit) {
  state.counters[name] = value;
  Figures()[name] = {value, limit};
}

bool ReportBudgets() {
  bool all_met = true;
  for (const auto& [name, figure] : Figures()) {
    // A value equal to its limit passes, which lets a limit of 0 demand exactly none.
    const bool met = figure.value <= figure.limit;
    fmt::print("{:4} {} = {:.3g} (at most {:g})\n", met ? "ok" : "OVER", name, figure.value, figure.limit);
    all_met = all_met && met;
  }
  return all_met;
}

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  // Sorts its own copy. An even count gives the upper middle value, so 1, 2, 3, 4 gives 3, and an
  // empty list makes at() throw.
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}
