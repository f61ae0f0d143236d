/*
 * Runs one child role when started with --child, and otherwise the registered benchmarks;
 * arguments that the library does not know end it with 2.
 */
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/budget.h"
#include "bench/window_children.h"

// Exits with 1 when a figure is over its budget.
int main(int argc, char** argv) {
  if (argc >= 3 && std::string_view(argv[1]) == "--child") return RunChild(argv[2], argc - 2, argv + 2);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return ReportBudgets() ? 0 : 1;
}
