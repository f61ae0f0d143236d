#pragma once

#include <cstdint>
#include <string_view>

#include "deals/line.h"

namespace deals {

// How many of `games` a plain player wins, in percent. This player sees only face-up cards, never plans or
// undoes, mostly makes the most promising move, and now and then overlooks one.
int PlainWinRate(const GameData& hand, int games, std::uint64_t seed);

// Whether making each hinted move wins the draw-one deal: by drags or by taps, with auto-collect or without.
bool IsWonByHints(std::string_view deal_string);

}  // namespace deals
