#include <benchmark/benchmark.h>

#include "bench/budget.h"

// Exits with 1 when a figure is over its budget.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return ReportBudgets() ? 0 : 1;
}
