/*
 * Runs the offer of one paid pack that unlocks a free one. OnShow fixes the gift row and the
 * window's end for as long as the screen is up, and a one-second timer closes the screen when that
 * window runs out. Paying goes through the store, whose grant delivers the paid pack by way of
 * MergeData, so PaySuccess only changes what is shown. FreeItemAction then moves the offer to its
 * next row and delivers the free pack itself.
 */
#include "events/merge/screens/one_and_one_layer.h"

#include <algorithm>

#include "events/merge/merge_data.h"
#include "events/merge/screens/purchase_success_layer.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/game_text.h"
#include "frame/text/vh_core.h"
#include "services/store/google_pay_manager.h"

namespace {

constexpr int kClaimSeconds = 30;  // enough to see the paid pack arrive and claim the free one

}  // namespace

std::string OneAndOneLayer::GetFreeSpriteName() {
  // By DataConstant::VHCountryNum, from none to Traditional Chinese.
  constexpr const char* kSuffixes[] = {"en", "zh", "en", "ja", "de", "ru", "pl",
                                       "pt", "fr", "sp", "it", "ko", "zht"};
  // As an unsigned number a negative value becomes huge, so the one bounds check below sends it to
  // "en" as well.
  const auto language = static_cast<std::size_t>(UserData::Instance().GetVHCountryNum());
  return std::string("Free_") + kSuffixes[language < std::size(kSuffixes) ? language : 0];
}

void OneAndOneLayer::OnShow() {
  MergeData& record = MergeData::Instance();
  if (record.OneAndOneGiftIsOpen()) window_end_ = record.GetOneAndOneTime();  // may move on to the next row
  // Asked again because the line above may have moved past the last row, which leaves nothing to
  // sell.
  if (!record.OneAndOneGiftIsOpen()) return LayerDismissImm();
  // Held for the life of the screen, so the free pack matches the paid one even if the record
  // moves on meanwhile.
  gift_ = &GooglePayManager::mOneAndOneGiftCfgs.at(record.GetOneAndOneCurIndex());

  m_pText_GoldNum1->SetNumber(gift_->m_nGoldNum1);
  m_pText_ActivityNum1->SetNumber(gift_->m_nActivityNum1);
  m_pText_GoldNum2->SetNumber(gift_->m_nGoldNum2);
  m_pText_ActivityNum2->SetNumber(gift_->m_nActivityNum2);
  m_pText_Product->SetText(GooglePayManager::Inst().GetProductPriceById(gift_->m_nIAPID));
  SetSpriteFromAtlasAnsyc("SpriteAtlas/OneAndOneLayer", GetFreeSpriteName(), m_pImage_Free, nullptr,
                          /*setNative=*/true);
  ShowBought(record.GetIsBuyOneAndOne());
  m_pAnimation_unlock->SetActive(!is_bought_);

  OnClick(m_pBtn_Close, &VHLayer::LayerDismiss);
  OnClick(m_pBtn_Pay, &OneAndOneLayer::Pay);
  OnClick(m_pBtn_Free, &OneAndOneLayer::FreeItemAction);
  UpdateActivityTime();
  Every(*this, 1, [this] { UpdateActivityTime(); });
}

// Sets the flag and the four parts that depend on it together; the free button answers only once
// the paid pack is bought.
void OneAndOneLayer::ShowBought(bool bought) {
  is_bought_ = bought;
  m_pHui->SetActive(bought);
  m_pText_DidPay->SetActive(bought);
  m_pBtn_Pay->SetActive(!bought);
  m_pBtn_Free->SetInteractable(bought);
}

// A purchase that was begun in time is seen through, and its free pack may still be claimed.
void OneAndOneLayer::UpdateActivityTime() {
  // Takes off the same second as the home icon, so both reach zero together, one second before
  // GetOneAndOneTime would move the offer on.
  const int left = std::max(window_end_ - MergeData::GetTodayTotalSeconds() - 1, 0);
  m_pText_Time->SetText(VHCore::FormatWholeHours(TimeSpan::FromSeconds(left)));
  if (IsHeldBeforeStart(MergeData::Instance()) && !m_pLoading->IsActive()) return LayerDismiss();
  // A pending purchase keeps the screen open past zero, and so does overtime after a late one.
  if (left == 0 && !m_pLoading->IsActive() && !is_in_overtime_) LayerDismiss();
}

// The end time identifies the window: once the offer has moved on, the record holds a different
// one.
bool OneAndOneLayer::IsCurrentWindow() const { return MergeData::Instance().m_nOneAndOneTime == window_end_; }

void OneAndOneLayer::Pay() {
  m_pLoading->SetActive(true);
  GooglePayManager::Inst().PayNew(
      gift_->m_nIAPID, *this, [this] { PaySuccess(); }, [this] { PayFailed(); });
}

// The store has granted the pack.
void OneAndOneLayer::PaySuccess() {
  m_pLoading->SetActive(false);
  // With an end of 1000, paying at 980 leaves 20 seconds, under the 30, so the timer no longer
  // closes the screen. Paying at 950 leaves 50, and the window ends as usual.
  is_in_overtime_ = window_end_ - MergeData::GetTodayTotalSeconds() < kClaimSeconds;
  ShowBought(true);
  m_pAnimation_unlock->Play("lock2");
}

void OneAndOneLayer::PayFailed() {
  m_pLoading->SetActive(false);
  AudioManager::Instance().PlaySound(sound::kTipsShow);
  LayerManagement::Instance().ShowTips(GameText::Get(txt::kPurchaseFailed));
}

void OneAndOneLayer::FreeItemAction() {
  // Clears the flag as it reads it, so a second tap during the dismissal delivers nothing.
  if (!std::exchange(is_bought_, false)) return;
  // If the window has already moved on, another step would skip a row the player has not been
  // offered. The free pack is delivered either way.
  if (IsCurrentWindow()) MergeData::Instance().AddOneAndOneCurIndex();
  Deliver(gift_->m_nGoldNum2, gift_->m_nActivityNum2);
  LayerDismiss();
}

// Static, because GrantPaidPack also calls it, possibly with no offer screen open.
void OneAndOneLayer::Deliver(int gold, int currency) {
  UserData::Instance().AddGoldChangeNum(gold);
  MergeData::Instance().AddActivityMonetaryChangeNum(currency);
  MergeData::Instance().AddActivityMonetaryNum(currency);
  LayerManagement& screens = LayerManagement::Instance();
  // The amounts are copied into the callback, which may run after this call has returned. The
  // currency is already booked by then, so a null layer costs the player only the message.
  screens.ShowLayer(ELayerName::PurchaseSuccessLayer, screens, [gold, currency](VHLayer* result) {
    if (result)
      static_cast<PurchaseSuccessLayer*>(result)->Init(gold, /*removeAd=*/0, currency, txt::kCongrats);
  });
}
