#pragma once

#include <optional>

#include "deals/line.h"

namespace deals {

inline constexpr int kPatientSearch = 20'000'000;

// A way to win from this table, without undo, the wand or automatic moves. The solver sees every card.
// It gives up after looking at about `max_positions`; whatever it finds with fewer it also finds with more.
std::optional<Line> FindWinningLine(const GameData& hand, int max_positions = kPatientSearch);

}  // namespace deals
