#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// A figure that the cards of a won hand fly.
struct CelebrationAnimation : Component {
  static constexpr int kCount = 9;
  static std::string TemplatePath(int number) {
    return "Prefabs/CelebrationAnimation/CelebrationAnimation" + std::to_string(number);
  }

  std::vector<Ref<Node>> m_pCelebrationAnimationPos;  // the path
  float m_fDealTime = 0.25f;                          // to its first point
  float m_fCelebrationAnimationMoveTime = 3;          // once along it
  float m_fCelebrationAnimationDelayedTime = 4;       // from a card's start until it fades
  float m_fCelebrationAnimationFadeTimeTime = 1.5f;
};
