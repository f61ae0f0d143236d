#pragma once

#include <optional>
#include <vector>

#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "home/fish/fish_speak_type.h"

class FishSprite;
class UILocalization;

// Shows one speech bubble at a time over a fish, while the player is at home.
class FishSpeakManager : public Component {
 public:
  Ref<Node> m_pSpeakRoot;
  Ref<Node> m_pArrowImage;  // the bubble's pointer; the bubble grows out of it
  Ref<Node> m_pBg;
  Ref<UILocalization> m_pSpeakTex;
  std::vector<Ref<FishSprite>> m_pAllFish;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnEnterHome();
  void OnLeaveHome();
  void OnClickSetFishTarget(Node& fish) { m_pClickTargetObj = fish; }
  void SetCanSpeak(EFishSpeakType reason);

  void ShowSpeak();
  Ref<Node> ChooseSpeaker() const;
  void RefreshSpeakText();
  void FollowSpeaker(float pointer_share, float bubble_share);
  void GrowBubble();
  void HideBubble();
  void HideBubbleAtOnce();
  void SetScaling(bool scaling);

  Ref<Node> m_pTargetObj;
  Ref<Node> m_pClickTargetObj;
  EFishSpeakType eFishSpeakType{};
  std::vector<EFishSpeakType> pSpeakEventType;  // reasons that wait their turn, oldest first
  bool bSpeakShowing = false;
  bool bIsScaleing = false;
  bool bIsInHomeLayer = false;
  std::optional<double> nLastClickFishTime;
  Timer tick_;
  Tween speakSeq;
  Tween hideSeq;
};
