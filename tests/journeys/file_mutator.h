#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// Spoils a file as a failing disk, a careless editor or a hostile hand would: cuts it short, flips bits,
// gives values the wrong type, makes numbers huge and nests arrays deeper than any parser should follow. The
// same seed spoils the same way.
class FileMutator {
 public:
  explicit FileMutator(std::uint64_t seed) : random_(seed) {}

  // Any text, as bytes.
  std::string SpoilBytes(std::string text);
  // A JSON text: mostly still JSON, with something wrong inside.
  std::string SpoilJson(const std::string& json);

  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  bool Chance(double chance) { return std::bernoulli_distribution(chance)(random_); }

 private:
  std::string Truncate(std::string text);
  std::string FlipBits(std::string text);
  std::string Retype(const std::string& json, bool numbers_only);

  std::mt19937_64 random_;
};
