#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/pointer.h"

// Makes the control on its node give way under the finger, and click.
class UIBtnScaleEffect : public Component, public PressHandler {
 public:
  Ref<Node> m_player;  // scaled in place of the control
  bool m_bIsPlaySunod = true;
  bool m_bIsScale = true;
  bool m_bIsShadow = false;  // half fades the control while it is pressed
  float _downScale = 0.92f;
  Signal<> onPointerDown;
  Signal<> onPointerUp;

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDisable() override;

  bool IsUsable() const;
  void SpringBack();

  bool pressed_ = false;
};
