#pragma once

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "frame/layers/vh_layer.h"
#include "home/rewards/reward_data.h"

class Atlas;
class ClipPlayer;
class HomeBtnItem;
class RewardedVideoButton;
class Text;

// The wheel. A visit takes one spin at most, and ends with its payout.
class ActivityTurntableMainLayer : public VHLayer {
 public:
  static constexpr float kSegmentDegrees = 60;

  Ref<Button> m_pCloseBtn;
  Ref<Node> m_pTurntableRoot;
  Ref<Node> pointer;
  Ref<ClipPlayer> lights;

  // Below the wheel: the spin button and the track to the bonus.
  Ref<Node> m_pNormalBottom;
  Ref<Button> m_pStopBtn;
  Ref<Text> m_pLevelTips;
  std::vector<Ref<Node>> m_pTurntableLevel;
  std::vector<Ref<Text>> m_pTurntableTexts;
  std::vector<Ref<Node>> m_pTurntableSpine;
  Ref<Node> m_pSpecialSpine;
  Ref<Image> m_pSpecialRewardIcon;
  Ref<Text> m_pSpecialRewardNum;

  // The prize.
  Ref<Node> m_pRewardRoot;
  Ref<Node> m_pMagicRewardRoot;
  Ref<Node> m_pLightSpine;
  Ref<Image> m_pRewardIcon;
  Ref<Text> m_pRewardNum;
  Ref<Node> m_pGetRewardRoot;
  Ref<Button> m_pGetBtn;
  Ref<RewardedVideoButton> m_pADBtn;
  Ref<HomeBtnItem> m_pGoldBtn;
  Ref<HomeBtnItem> m_pMagicStick;
  Ref<Node> m_pFlyMagicEff;

 private:
  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void OnShow() override;
  void OnHideLayer() override;

  void SetAllTargetLevel();
  void RefreshAllTurntableState();
  void SetSpecialRewardData();
  void OnCloseBtnClick();
  void StartRotate();
  void FlickPointer();
  void TickPastPeg();
  void ShowReward();

  void OnGetBtnClick();
  void VideoAdsCompletedDone();
  RewardData Collect(int factor);
  void FlySticksToCounter();
  float FlyGoldToCounter();
  Routine DoubleSticks(int amount);
  Routine DoubleGold(int amount);
  Routine ShowRewardAnim(float delay);

  int m_nTargetRewardIndex = 0;
  std::shared_ptr<const Atlas> m_pUISpriteAtlas;
  Tween turn_;
  int pegs_passed_ = 0;    // by the pointer, since the spin began
  RewardPayout owed_ = 0;  // this screen's prize or bonus, while the reward manager holds it
};
