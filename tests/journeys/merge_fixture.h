/*
 * Shared ground for the merge board's tests: it lays out a board before the game reaches home,
 * opens it as a player would, and turns cell numbers into taps and drags, with a wait after each
 * for the board to settle.
 */
#pragma once

#include "drive/merge_board.h"
#include "drive/targets.h"
#include "engine/scene/node.h"
#include "events/merge/board/merge_activity_layer.h"
#include "frame/player/user_data.h"
#include "support/journey.h"

class MergeJourney : public Journey {
 protected:
  static constexpr int kBubble = MergeCfg::kMain + MergeCfg::kBubbleOffset;
  static constexpr char kCreate[] = "MergeActivityLayer/mBtnCreateItem";

  static MergeData& Record() { return MergeData::Instance(); }
  static UserData& Player() { return UserData::Instance(); }
  // Looked up afresh on each call, since a test may close and reopen the board. The layer has to
  // exist by then.
  static MergeActivityLayer& Board() {
    return *FindNodes("MergeActivityLayer").at(0)->Get<MergeActivityLayer>();
  }

  // "1001_3", or nothing for an empty cell.
  static std::string At(int cell) {
    const MergeItemData* piece = Record().GetMergeItemDataOfBoxIndex(cell);
    return piece ? std::to_string(piece->mMergeId) + "_" + std::to_string(piece->mLv) : "";
  }

  void StartOnBoard(int highest_level, const std::vector<merge_board::Piece>& pieces) {
    // The pieces are laid during the start, before the board is opened to show them.
    StartAtHome([&] { merge_board::Lay(highest_level, pieces); });
    OpenBoard();
  }

  void OpenBoard() {
    WaitAtHome();
    Tap("HomeLayer/m_pBtn_Cinderella");
    WaitFor("MergeActivityLayer");
  }

  void TapCell(int cell) {
    Tap(merge_board::Cell(cell));
    Wait(0.2);
  }

  void Move(int from, int to) {
    Drag(merge_board::Cell(from), merge_board::Cell(to));
    Wait(0.4);
  }
};
