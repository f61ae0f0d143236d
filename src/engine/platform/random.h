#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"

// Gives the same numbers for the same seed on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

  void Seed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t NextBits();

  int Range(int min, int max_exclusive);  // `min` when the range is empty
  float Range(float min, float max);
  float Value();  // from 0 up to, but never, 1
  bool Chance(float probability) { return Value() < probability; }

  // The list must not be empty.
  template <class List>
  auto& Pick(List& list) {
    return *(std::begin(list) + Range(0, static_cast<int>(std::size(list))));
  }
  template <class List>
  void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
      std::swap(list[count - 1], list[Range(0, count)]);
    }
  }

  // A generator of its own, seeded from this one.
  RandomGenerator Fresh() { return RandomGenerator(NextBits()); }

 private:
  std::uint64_t state_;
};

// The source of all the game's randomness, so that one seed replays a run. Unpredictable until seeded.
class Random : public Singleton<Random>, public RandomGenerator {
 public:
  Random();
};
