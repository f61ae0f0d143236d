#pragma once

#include "engine/scene/component.h"

// Makes the clip of its node follow the opacity of a group.
class FadeWithCanvasGroup : public Component {
 public:
  Ref<Node> canvasGroup;     // the parent when null
  bool ignoreColor = false;  // the clip goes from black to white as well

 private:
  void OnEnable() override;
  void Update() override;
};
