/*
 * Pays different rewards in each style of the reward screen. Pay does the setup and the payment,
 * so a scene differs in its rewards, type and source.
 */
#include "gallery/stage.h"
#include "home/rewards/reward_manager.h"

namespace {

void Pay(Stage& stage, std::string_view rewards, ERewardType type,
         ERewardSource source = ERewardSource::None) {
  stage.StartBare();
  // Set before the payment, and used by the reward whose source is the turntable.
  RewardManager::Inst().SetTurntableRewardStartPos({2.5f, -4});
  RewardManager::Inst().Pay(ParseRewards(rewards), type, source);
  stage.Wait(1);
}

}  // namespace

GALLERY_SCENE(reward_ordinary) {
  Pay(stage, "1,1240|2,2", ERewardType::Normal);
  stage.Snap();
  stage.Tap("CommonRewardLayer/m_pGetBtn");
  stage.Wait(0.7);
  stage.Snap("flying");
}

GALLERY_SCENE(reward_background) { Pay(stage, "1,240|3,14|2,1", ERewardType::SingleGet); }

GALLERY_SCENE(reward_purchase) { Pay(stage, "1,2000|4,1", ERewardType::Buy); }

GALLERY_SCENE(reward_by_tap) { Pay(stage, "1,150", ERewardType::TapToContinue, ERewardSource::Turntable); }
