/*
 * Fills one or two reward icons from a level's reward list, and opens the theme screen with the
 * level's background as preview.
 */
#include "events/travel/travel_reward_view.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "events/travel/activity_vayren_manager.h"
#include "frame/layers/layer_management.h"
#include "home/themes/theme_layer_manager.h"

void TravelRewardView::ShowRewardsOf(const TravelLevelData& level) const {
  ActivityVayrenManager& series = ActivityVayrenManager::Inst();
  const RewardList& rewards = level.m_pAllRewards;
  // The list must not be empty here; VayrenLevelItem calls this just for levels that pay.
  series.SetRewardIcon(rewards.at(0), *m_pHardRewardIcon);
  if (!m_pRewardIcon2) return;
  const bool has_second = rewards.size() > 1;
  // Set both ways, since a reused station may still show a second reward.
  m_pAdd->SetActive(has_second);
  m_pRewardIcon2->SetActive(has_second);
  if (has_second) series.SetRewardIcon(rewards[1], *m_pRewardIcon2);
}

void TravelRewardView::PreviewBackgroundOf(const TravelLevelData& level) {
  const std::optional<EThemeGameBG> background = level.Background();
  if (!background) return;
  ThemeLayerManager::Inst().SetPreviewBG(*background);
  LayerManagement::Instance().ShowLayer(ELayerName::ThemeLayer);
}
