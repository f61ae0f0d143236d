/*
 * Puts the treasure dig into a chosen state by writing its record and opening cells through the
 * manager, then shows the screen for it. StartDigging does the common part, and StartOneStoneShort
 * builds on it to leave a level one tap from its end. Scenes that open the board do so after the
 * record is ready.
 */
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/rotation/activity_loop_manager.h"
#include "gallery/stage.h"

namespace {

ActivityTreasureDigMananger& Dig() { return ActivityTreasureDigMananger::Inst(); }

// With the tutorial done, on that level, and some of its cells dug.
void StartDigging(Stage& stage, int level, int dug) {
  stage.StartAtHome([=] {
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
        EActivityLoopType::ETreasureDig;
    Dig().StartNewActivity();
    ActivityTreasureDiggingData& record = *Dig().m_pActivityData;
    record.m_eGuideStep = TreasureDigGuideStep::GuideFinish;
    record.m_nCurLevel = level;
    // Follows the choice of level and comes before GetAllGridTarget, whose treasures the loop
    // below walks.
    Dig().SetTreasureData();
    Dig().GMAddProp(17);
    // Dug cells reveal the treasures on them; whole treasures are taken.
    int left = dug;
    // `dug` counts cells across the treasures in their order, and cells without a treasure aren't
    // opened here. If the first two had 4 and 6 cells, a `dug` of 7 would open the first whole and
    // three cells of the second.
    for (TreasureData& treasure : Dig().GetAllGridTarget()) {
      for (const TreasureGridPos cell : treasure.m_pAllGridIndex) {
        if (left-- > 0) Dig().OpenGrid(cell.x, cell.y);
      }
      // Worked out after the treasure's cells are opened, so a partly dug treasure isn't marked as
      // taken.
      treasure.m_bIsCollectComplete = Dig().IsTreasureUncovered(treasure);
    }
    Dig().ResetAllTargetInfo();
  });
}

// Every picture of the level is out but the last, which lacks one stone. Gives that stone.
std::string StartOneStoneShort(Stage& stage, int level) {
  // Starts with nothing dug, so the loop below alone decides which cells are open.
  StartDigging(stage, level, 0);
  TreasureGridPos last{};
  for (TreasureData& treasure : Dig().GetAllGridTarget()) {
    if (treasure.IsCoin()) continue;
    for (const TreasureGridPos cell : treasure.m_pAllGridIndex) Dig().OpenGrid(cell.x, cell.y);
    treasure.m_bIsCollectComplete = true;
    // Overwritten on each pass, so it ends as the final cell of the last treasure that isn't a
    // coin.
    last = treasure.m_pAllGridIndex.back();
  }
  // Covers that one cell again in the record; OpenGrid had opened it with the rest.
  Dig().m_pActivityData->m_pCurLevelAllGridState[last.x][last.y] = 0;
  // The flags were set before the cell was covered again, so they are checked anew: the treasure
  // over `last` loses its flag. The && keeps treasures that weren't marked, such as coins still
  // covered, from gaining one.
  for (TreasureData& treasure : Dig().GetAllGridTarget()) {
    treasure.m_bIsCollectComplete = treasure.m_bIsCollectComplete && Dig().IsTreasureUncovered(treasure);
  }
  Dig().ResetAllTargetInfo();
  stage.Open(ELayerName::ActivityTreasureDiggingLayer);
  stage.Wait(1);
  // A target for Stage::Tap: x = 3 and y = 2 give "ActivityTreasureDiggingLayer/Cell3_2". It is
  // valid because the board has just been opened.
  return "ActivityTreasureDiggingLayer/Cell" + std::to_string(last.x) + "_" + std::to_string(last.y);
}

}  // namespace

GALLERY_SCENE(dig_level_done) {
  // The argument is evaluated first, so the level is set up and its board open before the tap,
  // which digs the last stone.
  stage.Tap(StartOneStoneShort(stage, 3));
  stage.Wait(1.9);
  stage.Snap("flying");
  stage.Wait(2.5);
  stage.Snap("reward");
  stage.Tap("CommonRewardLayer/m_pGetBtn");
  stage.Wait(1.2);
  stage.Snap("next_level");
}

GALLERY_SCENE(dig_closing) {
  // Uses level 9, the one the largest-board and finished scenes use too, so its last stone leads
  // to the closing words and not to another level.
  stage.Tap(StartOneStoneShort(stage, 9));
  stage.Wait(5.5);
  stage.Snap("words");
}

GALLERY_SCENE(dig_tutorial) {
  stage.StartAtHome([] {
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
        EActivityLoopType::ETreasureDig;
    Dig().StartNewActivity();
  });
  stage.Open(ELayerName::ActivityTreasureDiggingLayer);
  stage.Wait(1);
  stage.Snap("first");
  stage.Tap("ActivityTreasureDiggingLayer/Cell0_1");
  // The short wait catches the stone while it cracks; the next picture comes 1.5 seconds later, at
  // the tutorial's second step.
  stage.Wait(0.25);
  stage.Snap("crack");
  stage.Wait(1.5);
  stage.Snap("second");
}

GALLERY_SCENE(dig_board) {
  StartDigging(stage, 4, 7);
  stage.Open(ELayerName::ActivityTreasureDiggingLayer);
  stage.Wait(1);
}

GALLERY_SCENE(dig_largest_board) {
  StartDigging(stage, 9, 9);
  stage.Open(ELayerName::ActivityTreasureDiggingLayer);
  stage.Wait(1);
}

GALLERY_SCENE(dig_announcement) {
  stage.StartAtHome([] {
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
        EActivityLoopType::ETreasureDig;
    Dig().StartNewActivity();
  });
  stage.Open(ELayerName::ActivityNewTreasureDiggingLayer);
  stage.Wait(1);
}

GALLERY_SCENE(dig_out_of_pickaxes) {
  StartDigging(stage, 2, 0);
  stage.Open(ELayerName::ActivityTreasureDigTipLayer);
  stage.Wait(1);
}

GALLERY_SCENE(dig_extension) {
  StartDigging(stage, 3, 4);
  // A week and a minute: 604800 + 60 = 604860 seconds, which carries the clock just past seven
  // full days before the offer is opened.
  stage.Skip(7 * 24 * 3600 + 60);
  stage.Open(ELayerName::ActivityTreasureDigDelayTimeLayer);
  stage.Wait(1.5);
}

GALLERY_SCENE(dig_finished) {
  StartDigging(stage, 9, 0);
  stage.Open(ELayerName::ActivityFinishTreasureDiggingLayer);
  stage.Wait(1);
}

GALLERY_SCENE(dig_help) {
  stage.StartBare();
  stage.Open(ELayerName::ActivityTreasureDigHelpLayer);
  stage.Wait(1);
}

GALLERY_SCENE(dig_home) {
  StartDigging(stage, 1, 0);
  stage.Wait(2);
}
