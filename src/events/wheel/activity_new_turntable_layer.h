#pragma once

#include "frame/layers/vh_layer.h"

// Announces the wheel, once, when the first spin is earned.
class ActivityNewTurntableLayer : public VHLayer {
 public:
  Ref<Button> m_pGreatBtn;

 private:
  void RegisterEvents() override;
  void OnShow() override;
  void OnGreatBtnClick();
};
