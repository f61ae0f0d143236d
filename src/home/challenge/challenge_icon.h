/*
 * Declares the home button component, which redraws itself whenever it is enabled; the Refs are
 * filled in by AddChallengeIcon, and ShowFinished decides which of them are visible.
 */
#pragma once

#include "engine/scene/component.h"

class ClipPlayer;
class Slider;
class Text;

// The challenge's button on the home screen, with today's progress.
class ChallengeIcon : public Component {
 public:
  void RefreshUI();
  void PlayCompleteAnim();
  void ShowFirstGuide();
  void HideFirstGuide();

  Ref<Node> m_pRedDot;
  Ref<Slider> m_pChallengeProgress;
  Ref<Text> m_pChallengeProgressNumText;
  Ref<Text> m_pChallengeFinishText;
  Ref<Node> m_pSliderFg;
  Ref<Node> m_pGuide;
  Ref<ClipPlayer> m_pIconSpine;

 private:
  void OnEnable() override { RefreshUI(); }
  void ShowFinished(bool finished);
};
