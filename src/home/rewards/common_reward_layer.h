#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/motion/tween.h"
#include "frame/layers/vh_layer.h"
#include "home/rewards/reward_data.h"

class Image;
class RewardedVideoButton;
class RowLayout;
class Text;

// One line of a payout on the reward screen.
struct CommonRewardItem : Component {
  Ref<Node> m_pRoot;
  Ref<Image> m_pRewardIcon;
  Ref<Text> m_pRewardNumTex;
  Ref<Node> m_pGoldAddingParticle;
};

// Shows the payout that waits in RewardManager, and flies it to the counters when the player collects.
class CommonRewardLayer : public VHLayer {
 public:
  static constexpr float kShade = 0.85f;
  static constexpr char kFlyInAnimation[] = "TurntableReward_Show";

  Ref<Button> m_pGetBtn;
  Ref<RewardedVideoButton> m_pADGetBtn;
  Ref<Button> m_pMaskBtn;
  Ref<Node> m_pTapToContinueObj;
  Ref<Node> m_pRewardRoot;
  Ref<RowLayout> m_pHorizontalGroup;
  Ref<Node> m_pGold;  // each counter's pivot is on its icon
  Ref<Node> m_pMagicStick;
  Ref<Text> m_pGoldNum;
  Ref<Text> m_pMagicStickNum;
  Ref<Node> m_pBtnsRoot;
  Ref<Node> m_pTitle;  // the ribbon, with the frame that hangs from it
  Ref<Node> m_pShadow;
  Ref<Node> m_pLayer;
  Ref<Node> m_pTop;  // the light behind the row
  Ref<Node> m_pCenter;

 private:
  struct Flight {
    RewardData reward;
    Ref<CommonRewardItem> item;
  };

  void RegisterEvents() override;
  void PlayShowAnimation() override;
  void OnShow() override;
  void PlayHideAnimation() override;
  void OnHideLayer() override;

  void RefreshRewardUI();
  void SetRewardItemData(const RewardData& reward, CommonRewardItem& item);
  void ShowControls();
  void OnClickGetBtn();
  void OnClickMaskBtn();
  void OnVideoCompleted();
  void Collect();
  void Grant();
  void NotifyGoldRefresh() const;

  // common_reward_layout.cpp
  void FitPanel(int button_count);

  // common_reward_flights.cpp
  void FlyInFirstReward();
  void CloseSelf(int held_gold, int held_sticks);
  void AddFlight(const Flight& flight, float at, float regain_at);
  void AddCounting(EPropID kind, Text& counter, int held, int balance, float first_at);
  Vec2 WorldTargetOf(EPropID kind) const;

  RewardList pAllShowReward;
  std::vector<Flight> flights_;
  Tween rewardAnimationSequence;
  ERewardType eRewardType = ERewardType::Normal;
  ERewardSource source_ = ERewardSource::None;
  RewardPayout payout_ = 0;  // what this screen shows, and grants
  bool is_purchase_ = false;
  bool bIsClosing = false;
  bool bIsDouble = false;
};
