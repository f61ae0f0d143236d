// Every counter of the game at the largest values it can hold.

#include <limits>

#include "drive/merge_board.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/player/user_data.h"
#include "gallery/stage.h"
#include "home/rewards/reward_manager.h"

namespace {

// Each counter of the player, and of the running event, holds `amount`.
void FillCounters(int amount) {
  // Writes the fields directly, so a counter holds exactly `amount` whatever it held before.
  // Adding to it instead would depend on the starting value.
  SolitaireMainData& player = *UserData::Instance().m_pSolitaireMainData;
  player.m_nGoldNum = player.m_nMagicNum = player.m_nCurStarsNum = amount;
  MergeData::Instance().m_nActivityMonetaryNum = amount;
}

// Walks through the home screen, merge board and shop, going back from one before it opens the
// next.
void ShowCounters(Stage& stage, int amount) {
  stage.StartAtHome([amount] {
    merge_board::Lay(3, {{1, MergeCfg::kMain, 3}, {2, MergeCfg::kCoin, 2}});
    FillCounters(amount);
  });
  stage.Wait(1);
  stage.Snap("home");
  stage.Open(ELayerName::MergeActivityLayer);
  stage.Wait(1);
  stage.Snap("board");
  stage.Back();
  stage.Open(ELayerName::ShoppingLayer);
  stage.Snap("shop");
  stage.Back();
  stage.Wait(1);
  // The payment comes last, so the earlier pictures are taken before any reward is added to
  // `amount`.
  RewardManager::Inst().Pay({{EPropID::Gold, 240}, {EPropID::MagicStick, 2}}, ERewardType::Normal);
  stage.Wait(1);
  stage.Snap("reward");
}

// Covers the counters that ShowCounters doesn't reach: the hammers of the dig and those at the
// table.
void ShowEventCounters(Stage& stage, int amount) {
  stage.StartAtHome([amount] {
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
        EActivityLoopType::ETreasureDig;
    ActivityTreasureDigMananger& dig = ActivityTreasureDigMananger::Inst();
    // Starts the event before its record is written, so that the guide step and the hammers set
    // below are the values that stand.
    dig.StartNewActivity();
    dig.m_pActivityData->m_eGuideStep = TreasureDigGuideStep::GuideFinish;
    dig.m_pActivityData->m_nHammerProp = amount;
    FillCounters(amount);
  });
  stage.Wait(1);
  stage.Open(ELayerName::ActivityTreasureDiggingLayer);
  stage.Wait(1);
  stage.Snap("dig");
  stage.Back();
  stage.Wait(1);
  // A second start within the same scene, so it gets its own FillCounters call instead of relying
  // on the values set for the home screen.
  stage.StartAtTable([amount] { FillCounters(amount); });
  stage.Wait(0.5);
  stage.Snap("table");
  stage.Open(ELayerName::NoMovesLayer);
  stage.Snap("no_moves");
}

}  // namespace

GALLERY_SCENE(counters_four_digits) { ShowCounters(stage, 2682); }
GALLERY_SCENE(counters_five_digits) { ShowCounters(stage, 99999); }
// The largest int is 2147483647. Its ten digits are the most a non-negative int counter can show,
// which makes this the tightest fit for the labels.
GALLERY_SCENE(counters_largest) { ShowCounters(stage, std::numeric_limits<int>::max()); }
GALLERY_SCENE(counters_events_five_digits) { ShowEventCounters(stage, 99999); }
GALLERY_SCENE(counters_events_largest) { ShowEventCounters(stage, std::numeric_limits<int>::max()); }
