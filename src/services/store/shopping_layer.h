/*
 * Declares the shop layer, whose loading cover follows an event sent by its rows.
 */
#pragma once

#include <vector>

#include "frame/layers/vh_layer.h"

class ScrollView;
class ShoppingItem;
class Text;

// The shop: row i sells product i.
class ShoppingLayer : public VHLayer {
 public:
  void OnShowAnimationComplete();

  Ref<Button> m_pCloseBtn;
  Ref<Text> m_pGoldNumText;
  Ref<ScrollView> m_pScrollRect;
  Ref<Node> m_pScrollContent, m_pLoading;
  // In the order of the children of m_pScrollContent, with no fewer entries than there are
  // children.
  std::vector<Ref<ShoppingItem>> m_pAllShoppingItem;

 private:
  void OnInit() override;
  void OnShow() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;

  void RefreshAllShopItems();
  void ShowOrHideLoading(bool show);
  void OnClickCloseBtn();
};
