#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Slider;
class Text;

// The wheel's home button: the wins toward the next spin, or that a spin is ready.
class ActivityTurntableIcon : public Component {
 public:
  void RefreshIcon();
  void PlayCompleteAnim();

  Ref<Text> m_pProgressText;
  Ref<Text> m_pCanGetText;
  Ref<Slider> m_pTurntableProgress;
  Ref<Node> m_pRedDot;
  Ref<Node> m_pGetProp;
  Ref<Node> m_pGetEffect;

 private:
  Tween gain_;
};
