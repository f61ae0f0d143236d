#pragma once

#include "frame/layers/vh_layer.h"

// Asks whether to reset the statistics of the mode that the statistics screen shows.
class WarningLayer : public VHLayer {
 public:
  void YesItemAction();
  void NoItemAction() { LayerDismiss(); }
  void CloseItemAction() { LayerDismiss(); }

  Ref<Button> m_pClose, m_pBtnYes, m_pBtnNo;
  int m_nCardPattern = 0;  // draw one, draw three, challenge

 private:
  void OnInit() override;
};
