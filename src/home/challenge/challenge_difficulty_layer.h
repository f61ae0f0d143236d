#pragma once

#include "frame/layers/vh_layer.h"
#include "home/challenge/challenge_data.h"

// One of the day's three deals.
class ChallengeDifficultyItem : public Component {
 public:
  void SetChallengeData(EChallengeType challengeType, EChallengeLevelState state);

  Ref<Button> m_pChallengeBtn;
  Ref<Node> m_pCompleteBtn;

 private:
  void Awake() override;
  void OnClickChallengeBtn();

  EChallengeType eChallengeType = EChallengeType::ChallengeLevel1;
};

// Lets the player choose which deal of the selected day to play.
class ChallengeDifficultyLayer : public VHLayer {
 public:
  Ref<Button> m_pCloseBtn;
  Ref<ChallengeDifficultyItem> m_pChallengeItem1;
  Ref<ChallengeDifficultyItem> m_pChallengeItem2;
  Ref<ChallengeDifficultyItem> m_pChallengeItem3;

 private:
  void RegisterEvents() override { OnClick(m_pCloseBtn, &ChallengeDifficultyLayer::OnClickCloseBtn); }
  void OnShow() override { RefreshUI(); }
  void RefreshUI();
  void OnClickCloseBtn() { LayerDismiss(); }
};
