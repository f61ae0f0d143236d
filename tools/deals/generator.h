#pragma once

#include <cstdint>
#include <string>

namespace deals {

inline constexpr std::uint64_t kShippedSeed = 1;

// The deal string of a level that some pool lists: the first shuffle that meets the pool's standard and that
// the solver wins. Each level has its own run of shuffles, so levels can be made in any order.
std::string GenerateDeal(int id, std::uint64_t seed);

}  // namespace deals
