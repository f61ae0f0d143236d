#pragma once

#include <string>

#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Text;

// What the event's countdowns show. Asking closes an event that has run out.
std::string PinataTimeLeft();

// A home button that counts the event down while it shows.
class PinataCountdownIcon : public Component {
 public:
  Ref<Text> m_pActivityTime;

 protected:
  void OnEnable() override;
  void OnDisable() override { countdown_.Cancel(); }
  virtual void RefreshCDTime();

 private:
  Timer countdown_;
};

// The piñata's home button, with a red dot while one can be hit.
class ActivityPinataIcon : public PinataCountdownIcon {
 public:
  void PlayCompleteAnim();
  void ShowAddEffect();

  Ref<Text> m_pGetPropNum;
  Ref<Node> m_pGetProp;
  Ref<Node> m_pGetEffect;
  Ref<Node> m_pRedDot;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshRedDot();

  Tween gain_;
};

// The party pack's home button, which goes once the pack is bought.
class ActivityPinataGiftIcon : public PinataCountdownIcon {
  void RefreshCDTime() override;
};
