/*
 * Steps a 64-bit state and scrambles it into numbers; both ranges draw on NextBits, so each draw
 * moves the sequence on.
 */
#include "engine/platform/random.h"

#include <random>

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max_exclusive) {
  // An empty range uses up no number.
  if (max_exclusive <= min) return min;
  // Widened first, since the distance between two ints can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max_exclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomGenerator::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and is not rounded up to 1.
  return static_cast<float>(NextBits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

Random::Random() : RandomGenerator(0) {
  std::random_device device;
  Seed(std::uint64_t{device()} << 32 | device());
}
