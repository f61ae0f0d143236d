/*
 * Fills the reward screen with the amounts it is handed, then on the first tap runs the closing
 * timeline. The jump of the no-ads icon and the flight of the event currency start together, while
 * the gold waits for the currency to land. Each later stage is started by a callback of the stage
 * before it, so a stage that is skipped must still call the next one or the screen would never
 * close. The layer stays locked from the tap until the last stage.
 */
#include "events/merge/screens/purchase_success_layer.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "events/merge/merge_data.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "home/counters/home_btn_item.h"

bool PurchaseSuccessLayer::Init(int goldNum, int removeAd, int activityNum, int textIndex) {
  m_mRemoveAd = removeAd;
  m_nActivityNum = activityNum;

  m_pRemoveAdNode->SetActive(removeAd != 0);
  m_pActivityNode->SetActive(activityNum != 0);
  m_pBtn_Activity->SetActive(activityNum != 0);
  if (activityNum != 0) {
    m_pText_Activity->SetNumber(activityNum);
    m_pBtn_Activity->Init(DataConstant::kHomeBtnItemType_OneAndOne);
  }
  // Gold on its own leaves the place it has beside the currency and moves to the world origin.
  if (removeAd == 0 && activityNum == 0) m_pGoldNode->SetWorldPosition({});

  m_pBtn_Gold->Init(DataConstant::kHomeBtnItemType_Gold);
  m_pText_RewardNum->SetNumber(goldNum);
  kit::SetKey(*m_pText_Reward, textIndex);
  AudioManager::Instance().PlaySound(sound::kBonus);
  return true;
}

void PurchaseSuccessLayer::RegisterEvents() { OnClick(m_pBtn_Close, &PurchaseSuccessLayer::OnClickClose); }

void PurchaseSuccessLayer::Update() {
  if (!m_bisActivityHiding) return;
  const float alpha = m_pRewardActivityNodeCanvasGroup->Opacity();
  m_pAnimation_ActivityLight->SetColor({alpha, alpha, alpha, alpha});
}

void PurchaseSuccessLayer::OnClickClose() {
  // The exchange returns the old value, so a second tap stops here and cannot start a second
  // timeline.
  if (std::exchange(m_bDidClick, true)) return;
  m_bLock = true;
  FadeTo(m_pText_Top, 0, 0.25f);
  ShowCloseAni();
}

void PurchaseSuccessLayer::ShowCloseAni() {
  if (m_mRemoveAd != 0) {
    const Vec2 counter = m_pBtn_Gold->GetNode().WorldPosition();
    Sequence(*this)
        .Append(JumpTo(m_pRemoveAdNode, counter, /*height=*/1, 0.5f, Space::World).Ease(Ease::InSine))
        .Join(ScaleTo(m_pRemoveAdIcon, 0.5f, 0.5f))
        .Then([this] { ShowRemoveAdGuang(); })
        .Append(ScaleTo(m_pBtn_Gold, 0.9f, 0.1f))
        .Append(ScaleTo(m_pBtn_Gold, 1.1f, 0.1f))
        .Append(ScaleTo(m_pBtn_Gold, 1, 0.1f));
  }
  ShowActivityNum();
}

void PurchaseSuccessLayer::ShowRemoveAdGuang() {
  m_pRemoveAdIcon->SetActive(false);
  m_pRemoveAdGuang->SetActive(true);
  m_pRemoveAdGuang->Play("animation");
}

void PurchaseSuccessLayer::ShowActivityNum() {
  if (m_nActivityNum == 0) return ShowGoldChange();
  m_bisActivityHiding = true;
  float flight = 0;
  if (MergeData::Instance().GetActivityMonetaryChangeNum() > 0) {
    flight =
        m_pBtn_Activity->ShowCollect(m_pActivityNode->WorldPosition(), m_pActivityFlyEnd->WorldPosition());
  }
  // The gold starts half a second before the currency's flight ends: a flight of 2 seconds gives
  // 1.5, and one of 0.3 gives 0. Without a flight it starts at once.
  const float landing = std::max(flight - 0.5f, 0.0f);
  Sequence(*this)
      .Append(FadeTo(m_pRewardActivityNodeCanvasGroup, 0, 0.25f))
      .Insert(landing, ScaleTo(m_pBtn_Activity, 0, 0.25f))
      .At(landing, [this] { ShowGoldChange(); });
}

void PurchaseSuccessLayer::ShowGoldChange() {
  m_bisActivityHiding = false;
  m_pAnimation_ActivityLight->SetActive(false);
  float flight = 0;
  if (UserData::Instance().GetGoldChangeNum() > 0) {
    flight = m_pBtn_Gold->ShowGoldChangeFly(*m_pGoldNode, *m_pGoldFlyEnd, GetNode());
  }
  Sequence(*this).Insert(0.5f, FadeTo(m_pRewardNodeCanvasGroup, 0, 0.5f)).At(flight, [this] {
    ItemActionDone();
  });
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
}

// Listeners of the signal run before the dismissal is asked for.
void PurchaseSuccessLayer::ItemActionDone() {
  m_bLock = false;
  m_pPurchaseSuccessDelegate.Emit();
  LayerDismiss();
}
