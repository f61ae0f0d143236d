#pragma once

#include <vector>

#include "engine/platform/date_time.h"
#include "frame/layers/vh_layer.h"
#include "home/rewards/reward_data.h"

class DailyBonusItem;
class HomeBtnItem;
class RewardedVideoButton;

// The seven days of the round, of which the player claims today's.
class DailyBonusLayer : public VHLayer {
 public:
  Ref<Node> m_pClaimBtns;  // holds the next two
  Ref<Button> m_pReceiveBtn;
  Ref<RewardedVideoButton> m_pADBtn;
  Ref<Button> m_pGotBtn;
  std::vector<Ref<DailyBonusItem>> m_pAllDayItems;
  Ref<HomeBtnItem> m_pGoldCounter;
  Ref<Node> m_pGoldFlyTarget;

 private:
  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void OnShow() override;
  void PlayHideAnimation() override;

  void OnClickReceiveBtn();
  void OnClickGotBtn();
  void VideoAdsCompletedDone();
  void Claim();
  void Grant();
  void RefreshPlayTip();

  enum class Stage { kOffering, kFlying, kOnRewardScreen, kClaimed };
  Stage stage_ = Stage::kOffering;
  int today_ = 0;
  DateTime offered_on_;
  bool bIsDoubleReward = false;
  RewardPayout payout_ = 0;  // the day's reward, while it flies
};

// The screen and its flying reward.
void RegisterDailyBonusTemplates();
