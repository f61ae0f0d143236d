#pragma once

#include "engine/scene/component.h"

// The star that carries the pending stars to their counter, once.
class StarTrail : public Component {
 public:
  void Init();
  // Gives the seconds it takes; 0 when it has played before or has no target.
  float ShowStartsAnimation(const Ref<Node>& target);

 private:
  Ref<Node> pIcon;
  bool m_bIsStart = false;
  int m_nNum = 0;
};
