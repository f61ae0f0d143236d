#pragma once

#include "events/travel/travel_reward_view.h"
#include "frame/layers/vh_layer.h"

// Announces a travel series with its final reward. Showing it starts the series.
class ActivityNewVayrenLayer : public VHLayer, public TravelRewardView {
 public:
  Ref<Button> m_pCloseBtn;
  Ref<Button> m_pStartLevelBtn;
  Ref<Button> m_pPreviewBtn;
  Ref<Node> m_pSearchObj;  // marks a background, which can be previewed

 private:
  void RegisterEvents() override;
  void OnShow() override;
  void OnHideLayer() override;

  void RefreshReward();
  void OnClickStartBtn();
  void OnClickPreviewBgBtn();
};
