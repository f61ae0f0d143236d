#pragma once

#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Text;

// The dig's home button: its countdown, a red dot while pickaxes are held, and the gain of a won hand.
class ActivityTreasureDigIcon : public Component {
 public:
  void PlayCompleteAnim();
  void ShowAddEffect();

  Ref<Text> m_pActivityTime;
  Ref<Text> m_pStateLabel;
  Ref<Node> m_pRedDot;
  Ref<Text> m_pGetPropNum;
  Ref<Node> m_pGetProp;
  Ref<Node> m_pGetEffect;
  bool bIsActivitying = false;  // it has counted a running event down since the home screen opened

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshCDTime();
  void RefreshRedDot();
  void ShowLabel(int key);

  Timer countdown_;
  Tween gain_;
};
