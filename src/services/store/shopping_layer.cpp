/*
 * Shows the shop, fills its rows from the product table on each showing, and raises the loading
 * cover when a row announces a payment. Rows and products are matched by position. A successful
 * purchase ends by dismissing the layer, through the callback given in RefreshAllShopItems.
 */
#include "services/store/shopping_layer.h"

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/kit/panel.h"
#include "frame/player/user_data.h"
#include "services/store/google_pay_manager.h"
#include "services/store/shopping_item.h"

void ShoppingLayer::OnInit() {
  // No elastic pull until the show animation has finished, when OnShowAnimationComplete allows it.
  m_pScrollRect->SetEnds(ScrollView::Ends::Clamped);
  ShowOrHideLoading(false);
  GooglePayManager::Inst().Initiliaze();
}

void ShoppingLayer::OnShow() {
  kit::SetCount(*m_pGoldNumText, UserData::Instance().GetGoldNum());
  RefreshAllShopItems();
}

void ShoppingLayer::OnShowAnimationComplete() { m_pScrollRect->SetEnds(ScrollView::Ends::Elastic); }

void ShoppingLayer::RegisterEvents() {
  OnClick(m_pCloseBtn, &ShoppingLayer::OnClickCloseBtn);
  EventManager::Register(VHEventType::OnIAPLoading, *this, &ShoppingLayer::ShowOrHideLoading);
}

void ShoppingLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void ShoppingLayer::RefreshAllShopItems() {
  for (int row = 0; row < m_pScrollContent->ChildCount(); ++row) {
    // The same index picks the child, the product and the item, so the three must line up.
    const IAPConfigData& product = *GooglePayManager::Inst().GetIAPConfigItemByIndex(row);
    ShoppingItem& item = *m_pAllShoppingItem[row];
    // The guard drops the call if the layer is gone before the purchase ends.
    item.InitData(product, Guard(*this, [this] { LayerDismiss(); }));
    if (product.m_bRemoveAD && UserData::Instance().GetADIsRemoved()) item.SetActive(false);
  }
}

void ShoppingLayer::ShowOrHideLoading(bool show) { m_pLoading->SetActive(show); }

void ShoppingLayer::OnClickCloseBtn() {
  // A tap during a payment or after the first close is ignored; m_bLock is set ahead of the
  // dismissal so that a second tap cannot start another.
  if (m_bLock || GooglePayManager::Inst().bIsPaying) return;
  m_bLock = true;
  LayerDismiss();
}
