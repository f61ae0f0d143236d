#pragma once

#include <vector>

#include "engine/core/geometry.h"

// For scenes and tests of the merge event.
namespace merge_board {

struct Piece {
  int cell;
  int id;
  int level;
};

// Starts the event, with its tutorial done, its levels presented and these pieces on the board.
void Lay(int highest_level, const std::vector<Piece>& pieces);
// The middle of a cell of the open board, on the canvas.
Vec2 Cell(int cell);

}  // namespace merge_board
