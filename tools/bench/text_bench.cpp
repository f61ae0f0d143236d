/*
 * Times laying out and painting a text, with a new TextLayout in each iteration; no budget is set
 * for these figures.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/text_layout.h"

namespace {

// What each frame of a number that counts up costs.
void CountingNumber(benchmark::State& state) {
  int number = 1000;
  for (auto _ : state) {
    // The number goes up first, so the texts run 1001, 1002 and on, and successive iterations
    // never lay out the same one.
    const TextLayout layout(std::to_string(++number), {.size = 48, .outline_width = 4}, nullptr, {200, 60});
    benchmark::DoNotOptimize(layout.Paint(1, kWhite));
  }
}
BENCHMARK(CountingNumber)->Unit(benchmark::kMicrosecond);

void ShrinkingMessage(benchmark::State& state) {
  constexpr std::string_view kMessage =
      "Merge two matching items by dragging one over the other to create a new item!";
  for (auto _ : state) {
    const TextLayout layout(kMessage, {.size = 40, .outline_width = 3}, nullptr, {500, 110});
    benchmark::DoNotOptimize(layout.Paint(1, kWhite));
  }
}
BENCHMARK(ShrinkingMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
