/*
 * Plays the merge event from its announcement to a merge on a full board, and shows its offers.
 * Some scenes begin with a newly started event, the board scene with a prepared layout. Cells are
 * addressed by number through merge_board::Cell, so the taps in the board scene depend on what
 * LayBusyBoard puts there.
 */
#include "drive/merge_board.h"
#include "engine/scene/input.h"
#include "events/merge/merge_data.h"
#include "frame/events/event_manager.h"
#include "gallery/stage.h"

using namespace MergeCfg;
using merge_board::Cell;

namespace {

constexpr double kUntilAVideoIsReady = 5;

void OpenBoard(Stage& stage) {
  stage.Open(ELayerName::MergeActivityLayer);
  stage.Wait(kUntilAVideoIsReady);
}

void LayBusyBoard() {
  // Entries give a cell, a kind and a level. A bubble is the kind of its content plus an offset,
  // so {11, kBubble, 4} is a level 4 main item in a bubble. Cells that aren't listed, such as 4
  // and 9, get no item here. Cells 1 and 8 must hold equal items, because the board scene merges
  // them.
  constexpr int kBubble = kMain + kBubbleOffset;
  merge_board::Lay(8, {{1, kMain, 8},
                       {2, kMain, 7},
                       {3, kMain, 6},
                       {5, kCoin, 5},
                       {6, kMain, 5},
                       {7, kMain, 4},
                       {8, kMain, 8},
                       {10, kCoin, 3},
                       {11, kBubble, 4},
                       {13, kMain, 3},
                       {15, kBubble, 7},
                       {16, kMain, 2},
                       {17, kMain, 1},
                       {19, kCoin, 1},
                       {21, kMagicStick, 1},
                       {22, kMagicStick, 3},
                       {23, kMagicStick, 5},
                       {25, kMain, 1}});
}

}  // namespace

GALLERY_SCENE(merge_start) {
  stage.StartAtHome(MergeData::StartNewActivity);
  stage.Snap("home");
  stage.Open(ELayerName::ActivityNewMergeLayer);
  stage.Wait(1);
  stage.Snap("announcement");
  stage.Tap("ActivityNewMergeLayer/m_pStartBtn");
  stage.Wait(1.2);
  stage.Snap("checklist");
  // The default vector is the centre of the canvas, so this taps there to move on from the
  // checklist.
  stage.Tap(Vec2());
  stage.Wait(1);
  stage.Snap("tap");
  // Two taps make two items, which the drag step of the tutorial needs as a pair.
  for (int tap = 0; tap < 2; ++tap) {
    stage.Tap("MergeActivityLayer/mBtnCreateItem");
    stage.Wait(1.7);
  }
  stage.Snap("drag");
}

GALLERY_SCENE(merge_board) {
  stage.StartAtHome(LayBusyBoard);
  OpenBoard(stage);
  stage.Snap();
  stage.Tap(Cell(11));
  stage.Wait(0.5);
  stage.Snap("bubble");
  stage.Tap(Cell(15));
  stage.Wait(0.5);
  stage.Snap("dear_bubble");
  stage.Tap(Cell(19));
  stage.Tap(Cell(19));
  // Stops 44 to the left of the partner's centre and 40 above it, so that the held item doesn't
  // hide the one below. The release is at the same point, so the merge doesn't need an exact hit.
  const Vec2 near_partner = Cell(8) + Vec2(-44, 40);
  // Press, move and release are sent one by one, because the picture of the held item has to be
  // taken between them.
  Input::Inst().Press(Cell(1));
  Input::Inst().Move(near_partner);
  stage.Wait(0.3);
  stage.Snap("held");
  Input::Inst().Release(near_partner);
  stage.Wait(0.3);
  stage.Snap("merging");
  stage.Wait(1);
  stage.Snap("new_item");
}

GALLERY_SCENE(merge_won_hand) {
  stage.StartAtHome(MergeData::StartNewActivity);
  // The win is recorded before the event, so the home screen has something new to show when it is
  // told to appear.
  MergeData::Instance().CompleteLevel();
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  stage.Wait(0.75);
}

GALLERY_SCENE(merge_earn_more) {
  stage.StartAtHome(MergeData::StartNewActivity);
  stage.Open(ELayerName::CinderellaEarnMoreLayer);
  stage.Wait(kUntilAVideoIsReady);
}

GALLERY_SCENE(merge_gift) {
  stage.StartAtHome(MergeData::StartNewActivity);
  stage.Open(ELayerName::OneAndOneLayer);
  stage.Snap();
  stage.Back();
  stage.Wait(1);
  // Set while the layer is closed, so that opening it again shows the offer as bought.
  MergeData::Instance().SetIsBuyOneAndOne(true);
  stage.Open(ELayerName::OneAndOneLayer);
  stage.Snap("bought");
}
