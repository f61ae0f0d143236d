#pragma once

#include "frame/layers/vh_layer.h"

class Text;

// The offer to remove the ads, which comes with a gift of gold.
class RemoveADLayer : public VHLayer {
 public:
  Ref<Button> m_pClose, m_pBtnYes;
  Ref<Text> m_pBtnYesPrice, m_pGiftGoldTex;
  Ref<Node> m_pLoading;

 private:
  void OnShow() override;
  void RegisterEvents() override;

  void OnClickCloseBtn() { LayerDismiss(); }
  void OnClickBuyBtn();
  void PaySuccess();
  void PayFailed();
};
