/*
 * Presents a travel series by the rewards of its last level, with buttons to preview the
 * background and to go to the map. The reward display and the preview come from TravelRewardView,
 * and the level data from ActivityVayrenManager.
 */
#include "events/travel/activity_new_vayren_layer.h"

#include "engine/scene/node.h"
#include "events/travel/activity_vayren_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/sound/audio_manager.h"

void ActivityNewVayrenLayer::RegisterEvents() {
  OnClick(m_pCloseBtn, &VHLayer::LayerDismiss);
  OnClick(m_pStartLevelBtn, &ActivityNewVayrenLayer::OnClickStartBtn);
  OnClick(m_pPreviewBtn, &ActivityNewVayrenLayer::OnClickPreviewBgBtn);
}

void ActivityNewVayrenLayer::OnShow() {
  AudioManager::Instance().PlaySound(sound::kActivityShow);
  RefreshReward();
}

void ActivityNewVayrenLayer::OnHideLayer() {
  // An open map lets go of the pictures itself.
  if (LayerManagement::Instance().IsAddLayer(ELayerName::ActivityVayrenMainLayer)) {
    ActivityVayrenManager::Inst().ReleaseAllRes();
  }
}

void ActivityNewVayrenLayer::RefreshReward() {
  const TravelLevelData& last = ActivityVayrenManager::GetLastTravelData();
  ShowRewardsOf(last);
  // The mark shows only when the last level's rewards include a background.
  m_pSearchObj->SetActive(last.Background().has_value());
}

void ActivityNewVayrenLayer::OnClickStartBtn() {
  // The map is requested before this layer is dismissed, so that OnHideLayer asks about the map
  // after that request.
  LayerManagement::Instance().ShowLayer(ELayerName::ActivityVayrenMainLayer);
  LayerDismiss();
}

void ActivityNewVayrenLayer::OnClickPreviewBgBtn() {
  PreviewBackgroundOf(ActivityVayrenManager::GetLastTravelData());
}
