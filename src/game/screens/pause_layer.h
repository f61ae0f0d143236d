#pragma once

#include "frame/layers/vh_layer.h"

// Hides the table behind its background, and stops time until the player goes on.
class PauseLayer : public VHLayer {
 public:
  void OnClickContinueBtn() { LayerDismiss(); }

  Ref<Image> m_pGameBgImage;

 private:
  void OnShow() override;
  void UnRegisterEvents() override;
};
