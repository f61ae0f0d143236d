/*
 * Offers the removal of the ads and carries the purchase from the tap to the grant. Each showing
 * sets the button to the price, or to a note when the ads are already gone, and asks the store to
 * start. The loading cover goes up before the payment begins and comes down in both of its
 * outcomes.
 */
#include "services/store/remove_ad_layer.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/text/game_text.h"
#include "frame/vh_const_data.h"
#include "services/store/google_pay_manager.h"

// The layer shows one of these numbers and the grant is given the other, so the build stops if
// they differ.
static_assert(products::kRemoveAds.m_pGoldNum == VHConstData::RemoveADGiftGoldNum);

void RemoveADLayer::OnShow() {
  GooglePayManager& store = GooglePayManager::Inst();
  m_pBtnYesPrice->SetText(UserData::Instance().GetADIsRemoved()
                              ? GameText::Get(txt::kAdsAlreadyRemoved)
                              : store.GetProductPriceById(products::kRemoveAds.m_Id));
  m_pGiftGoldTex->SetNumber(VHConstData::RemoveADGiftGoldNum);
  m_pLoading->SetActive(false);
  store.Initiliaze();
}

void RemoveADLayer::RegisterEvents() {
  OnClick(m_pClose, &RemoveADLayer::OnClickCloseBtn);
  OnClick(m_pBtnYes, &RemoveADLayer::OnClickBuyBtn);
}

void RemoveADLayer::OnClickBuyBtn() {
  // Ends before the store is asked, so nobody pays for a removal they already have.
  if (UserData::Instance().GetADIsRemoved()) {
    LayerManagement::Instance().ShowTips(GameText::Get(txt::kAdsAlreadyRemoved));
    return LayerDismiss();
  }
  m_pLoading->SetActive(true);
  GooglePayManager::Inst().PayNew(
      products::kRemoveAds.m_Id, *this, [this] { PaySuccess(); }, [this] { PayFailed(); });
}

void RemoveADLayer::PaySuccess() {
  m_pLoading->SetActive(false);
  GooglePayManager::GrantProduct(products::kRemoveAds);
  LayerDismiss();
}

void RemoveADLayer::PayFailed() { m_pLoading->SetActive(false); }
