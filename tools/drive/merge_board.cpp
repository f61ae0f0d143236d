/*
 * Writes a board straight into the merge event's record, and finds the cells of the board on
 * screen.
 */
#include "drive/merge_board.h"

#include "drive/targets.h"
#include "engine/scene/node.h"
#include "events/merge/merge_data.h"

namespace merge_board {

void Lay(int highest_level, const std::vector<Piece>& pieces) {
  MergeData::StartNewActivity();
  MergeData& record = MergeData::Instance();
  record.SetCurMaxLv(highest_level);
  record.SetShownMaxLv(highest_level);
  record.SetMergeGuide(1);
  record.SetMergeTapGuide(0);
  for (const Piece& piece : pieces)
    record.AddMergeItemData(MergeItemData::Make(piece.cell, piece.id, piece.level));
}

// Cell 5 is the node "MergeBoxItem5". at(0) throws std::out_of_range when the scene has no such
// node.
Vec2 Cell(int cell) { return FindNodes("MergeBoxItem" + std::to_string(cell)).at(0)->CanvasPosition(); }

}  // namespace merge_board
