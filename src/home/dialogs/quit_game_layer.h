/*
 * Yes saves and then quits unless the save failed; No and Close just dismiss.
 */
#pragma once

#include "frame/layers/vh_layer.h"

class QuitGameLayer : public VHLayer {
 public:
  void YesItemAction();
  void NoItemAction() { LayerDismiss(); }

  Ref<Button> m_pBtn_Yes, m_pBtn_No, m_pBtn_Close;

 private:
  void OnShow() override;
};
