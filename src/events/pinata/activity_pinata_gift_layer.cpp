#include "events/pinata/activity_pinata_gift_layer.h"

#include "engine/platform/log.h"
#include "engine/ui/text.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/text/game_text.h"
#include "services/store/google_pay_manager.h"

void ActivityPinataGiftLayer::RegisterEvents() {
  PinataScreen::RegisterEvents();
  OnTap(m_pBuyBtn, &ActivityPinataGiftLayer::OnClickBuyBtn);
  OnTap(m_pCloseBtn, &ActivityPinataGiftLayer::OnClickCloseBtn);
}

// Near the end of the track the pack holds only what still fits.
void ActivityPinataGiftLayer::OnShow() {
  m_pStickCount->SetNumber(ActivityPinataManager::Inst().GetGiftStickNum());
}

void ActivityPinataGiftLayer::OnClickBuyBtn() {
  GooglePayManager::Inst().PayNew(
      ActivityPinataManager::PinataGiftId, *this, [this] { OnPaySuccess(); }, [this] { OnPayFailed(); });
}

void ActivityPinataGiftLayer::OnPaySuccess() {
  Log::Info("支付成功！");
  LayerDismiss();  // the store has granted the pack by its product
}

void ActivityPinataGiftLayer::OnPayFailed() {
  LayerManagement::Instance().ShowTips(GameText::Get(txt::kPurchaseFailed));
  Log::Info("支付失败！");
}

void ActivityPinataGiftLayer::OnClickCloseBtn() {
  if (ActivityPinataManager::Inst().giftLayerFromHome) return LayerDismiss();
  // The player was on the way out of the piñata screen.
  ReturnHomeLayer();
}

void ActivityPinataGiftLayer::ReturnHomeLayer() { EventManager::Dispatch(VHEventType::ShowHomeLayer); }
