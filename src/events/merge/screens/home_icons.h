#pragma once

#include "engine/motion/timer.h"
#include "engine/scene/component.h"

class Button;
class Text;

// The merge event's button on the home screen. It hides itself when the event is over.
class ActivityCinderellaIcon : public Component {
 public:
  // Flies a won hand's currency into the count.
  void PlayCompleteAnim();

  Ref<Text> m_pActivityTime, m_pResPointNum, m_pGetPropNum;
  Ref<Node> m_pRedDot, m_pGetProp, m_pGetEffect;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshCDTime();
  void RefreshRedDot();

  Timer countdown_;
};

// The gift offer's button. It hides itself when the window ends.
class ActivityCinderellaGiftIcon : public Component {
 public:
  Ref<Text> m_pActivityTime;

 private:
  void OnEnable() override;
  void OnDisable() override { countdown_.Cancel(); }
  void RefreshCDTime();

  Timer countdown_;
};

// These dress the home screen's two buttons.
ActivityCinderellaIcon& AddCinderellaIcon(Button& button);
void AddCinderellaGiftIcon(Button& button);
