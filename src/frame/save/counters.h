#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

// Arithmetic for saved counters, which may come from a file with any value and must never overflow.

constexpr int Saturate(std::int64_t value) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  return value < kLowest ? kLowest : value > kHighest ? kHighest : static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

// Adds to a counter that stays between 0 and the largest int.
constexpr void AddToCounter(int& counter, int amount = 1) {
  const int sum = SaturatingAdd(counter, amount);
  counter = sum < 0 ? 0 : sum;
}

// For Repair: a number or enum outside `first`..`last` becomes `fallback`.
template <class T>
constexpr void RepairRange(T& value, T first, T last, T fallback) {
  if (value < first || value > last) value = fallback;
}

// For Repair: a negative counter becomes 0, and so does a time or score too large to be shown as an int.
template <class... Counters>
constexpr void RepairCounters(Counters&... counters) {
  constexpr int kLargestReal = 1'000'000'000;
  (RepairRange<Counters>(
       counters, 0, std::is_integral_v<Counters> ? std::numeric_limits<Counters>::max() : kLargestReal, 0),
   ...);
}
