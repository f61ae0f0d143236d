#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/travel/travel_reward_view.h"

class Button;
class ClipPlayer;
class Text;

// A station of the travel map, with the road that leads on from it.
class VayrenLevelItem : public Component, public TravelRewardView {
 public:
  static constexpr int kLast = TravelLevelCfg::kLevelCount - 1;
  // There are three kinds: for the last level, for the one before it, and for all others.
  static const char* TemplateOf(int index);

  void SetLevelData(int levelIndex);
  void PlayChangeToUnlockedStateAnim();
  void PlayChangeToUnlokingStateAnim();

  Ref<Button> m_pLevelBtn;
  Ref<Text> m_pLevelTex;
  Ref<Node> m_pHardState;  // the setting of a reward level, with its icons
  Ref<Node> m_pNormalLock;
  Ref<ClipPlayer> m_pAnimSpine;
  Ref<Node> m_pNormalUnlock;

  // The last station lacks these.
  Ref<Node> m_pScaleRoot;
  Ref<Node> m_pNormalObj;  // the setting of a plain level
  Ref<Node> m_pHardLock;
  Ref<Node> m_pHardUnlocked;
  Ref<Image> m_pTravelPicture;
  // For each place in a block, the trail that fills the road. Its parent is the road.
  std::vector<Ref<Image>> m_pAllLineSlider;

  // Only the last station has these.
  Ref<Node> m_pLockedBg;
  Ref<Button> m_pPreviewBgBtn;
  Ref<Node> m_pLastLockImage;
  Ref<ClipPlayer> m_pLastLockSpine;
  Ref<ClipPlayer> m_pCompletedObj;

 private:
  void Awake() override;
  void OnDisable() override;

  void RefreshState();
  void SetUIState(ELockState eState);
  void SetRewardUI(bool isLock);
  void RefreshSlider();
  void ResetAllSlider();
  void RefreshTravelPicture(int index);
  void OnClickSelf();

  ELockState State() const { return ActivityVayrenManager::Inst().GetLockStateByIndex(nIndex); }
  Image* Trail() const;

  int nIndex = 0;
  int nSliderIndex = 0;
  TravelLevelData pLevelData;
  Tween change_;
};
