/*
 * Fills one row of the shop and takes its purchase from the tap to the grant. InitData must come
 * before the first tap, which reads the product. The row reports the loading state by events, true
 * before paying and false on either outcome, and so needs no link to the layer.
 */
#include "services/store/shopping_item.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "services/store/google_pay_manager.h"

void ShoppingItem::InitData(const IAPConfigData& product, Action on_bought) {
  pIAPConfigData = &product;
  successCallback = std::move(on_bought);
  m_pBuyBtnPriceText->SetText(GooglePayManager::Inst().GetProductPriceById(product.m_Id));
  m_pGoldNumText->SetNumber(product.m_pGoldNum);
}

void ShoppingItem::OnEnable() {
  m_pBuyBtn->on_click.Add(*this, [this] { OnClickBuyBtn(); });
}

void ShoppingItem::OnDisable() {
  // The button may be gone before the row is disabled.
  if (m_pBuyBtn) m_pBuyBtn->on_click.Remove(*this);
}

void ShoppingItem::OnClickBuyBtn() {
  if (GooglePayManager::Inst().bIsPaying) return;
  EventManager::Dispatch(VHEventType::OnIAPLoading, true);
  GooglePayManager::Inst().PayNew(
      pIAPConfigData->m_Id, *this, [this] { OnPaySuccess(); }, [this] { OnPayFailed(); });
}

void ShoppingItem::OnPaySuccess() {
  EventManager::Dispatch(VHEventType::OnIAPLoading, false);
  GooglePayManager::GrantProduct(*pIAPConfigData);
  // Comes last, since the shop's callback dismisses the layer this row stands in.
  successCallback();
}

void ShoppingItem::OnPayFailed() { EventManager::Dispatch(VHEventType::OnIAPLoading, false); }
