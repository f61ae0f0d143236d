#pragma once

#include "engine/scene/component.h"

class Text;

// A developer's frame-rate label.
class FPS : public Component {
 public:
  // Counts a frame at this many seconds of real time since the start.
  void CountFrame(double now);

  float updateInterval = 0.5f;
  Ref<Text> m_pFPS;

 private:
  void Start() override;
  void Update() override;

  double start_ = 0;
  double lastInterval = 0;
  int frames = 0;
};
