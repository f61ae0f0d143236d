// Freeing bubbles, and collecting the pieces that pay.

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "events/merge/board/merge_activity_layer.h"
#include "events/merge/board/merge_item.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "home/counters/home_btn_item.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/rewarded_video_button.h"
#include "services/analytics/firebase_manager.h"

using namespace DataConstant;

// Call once, before the panels can be used: this wires their buttons and ends by hiding both, so
// the board starts with no panel up and no bubble noted.
void MergeActivityLayer::InitBubblePanels() {
  m_pBtn_Gold->Init(kHomeBtnItemType_Gold);
  m_pBtn_Magic->Init(kHomeBtnItemType_MagicStick);
  // Both panels share one action, as it works on the selected bubble and not on the panel that was
  // tapped.
  OnClick(m_pBubbleNode.gold_button, &MergeActivityLayer::BubbleGoldAction);
  OnClick(m_pOnlyBubbleNode.gold_button, &MergeActivityLayer::BubbleGoldAction);
  m_pBtnBubble_Ad->Offer(*this, {.on_reward = [this] { VideoAdsCompletedDone(); }, .delay = 0});
  EventManager::Register(VHEventType::LayerDismiss, *this, &MergeActivityLayer::OnScreenDismissed);
  HiddenBubbleAdNode();
}

void MergeActivityLayer::ShowBubbleAdNode(const MergeItem& bubble, float time) {
  // Hiding comes first. It stops the opening tween of the last panel and resets m_pOldBubbleIndex,
  // which would wipe the new cell if the order were turned round.
  HiddenBubbleAdNode();
  m_pOldBubbleIndex = bubble.GetBoxIndex();
  AudioManager::Instance().PlaySound(sound::kButton);
  const BubblePanel& panel = bubble.CanAd() ? m_pBubbleNode : m_pOnlyBubbleNode;
  panel.price->SetNumber(bubble.GetNeedGold());
  // The panel is active but flat, with a y scale of 0, while the delay runs. The tween then opens
  // it from the bubble's cell.
  panel.node->SetActive(true).SetScale({1, 0}).SetWorldPosition(GetMergeBoxItemPosOfIndex(m_pOldBubbleIndex));
  m_pSeqBubbleAd = ScaleYTo(panel.node, 1, 0.15f).Ease(Ease::OutSine).Delay(time);
}

void MergeActivityLayer::HiddenBubbleAdNode() {
  m_pSeqBubbleAd.Kill();
  // Cells count from 1, so -1 matches no bubble, and the next release on any bubble opens a panel
  // again.
  m_pOldBubbleIndex = -1;
  m_pBubbleNode.node->SetActive(false);
  m_pOnlyBubbleNode.node->SetActive(false);
}

// Asked afresh at each payment, because the selection can change while a panel or a video is up.
// Null stands for no selection and for a selected piece that is not a bubble.
MergeItem* MergeActivityLayer::SelectedBubble() const {
  return m_pSelectItem && m_pSelectItem->GetMergeItemData().IsBubble() ? m_pSelectItem.Get() : nullptr;
}

void MergeActivityLayer::BubbleGoldAction() {
  MergeItem* bubble = SelectedBubble();
  if (!bubble) return;
  UserData& player = UserData::Instance();
  if (!player.CheckIsGoldEnough(bubble->GetNeedGold())) {
    // With too little gold the shop opens only while GetMergeCanShowShop is above zero. Otherwise
    // the player gets a tip, and in both cases the bubble stays as it is.
    if (MergeData::Instance().GetMergeCanShowShop() <= 0) return ShowTips(txt::kInsufficientCoins);
    return OpenShopForBubble();
  }
  FirebaseManager::LogEvent_1Parameter("BubbleGold_" + std::to_string(bubble->GetMergeId()), bubble->GetLv());
  player.AddGold(-bubble->GetNeedGold());
  bubble->ShowPopBubble();
  m_pBtn_Gold->RefreshUi();
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
}

// A jump counts once the shop is there. The bubbles wait while the shop, and the purchase that it brings,
// lie over the board.
void MergeActivityLayer::OpenShopForBubble() {
  // A null shop leaves both the count and the hold on the bubbles untouched.
  LayerManagement::Instance().ShowLayer(ELayerName::ShoppingLayer, *this, [this](const VHLayer* shop) {
    if (!shop) return;
    MergeData::Instance().AddMergeCanShowShop();
    is_under_shop_ = true;
  });
}

// Until the board is on top again, with nothing on its way over it. The screen that has just closed is
// still there for this frame.
void MergeActivityLayer::OnScreenDismissed(ELayerName) {
  // A screen still opening would cover the board again, so the hold stays until a later dismissal
  // finds nothing on its way.
  if (!is_under_shop_ || LayerManagement::Instance().IsOpening()) return;
  const std::vector<Node*> screens = Scene::Inst().FindWithTag(kLayerTag);
  // Searches from the last screen backwards and passes over those being dismissed. A node without
  // a VHLayer counts as a screen in its own right.
  const auto top = std::ranges::find_if(screens.rbegin(), screens.rend(), [](const Node* screen) {
    const auto* layer = screen->Get<VHLayer>();
    return !layer || !layer->m_bIsDismiss;
  });
  // With the board and a closing shop the search ends at the board, and the hold is lifted. With a
  // purchase screen between them it ends there, and the hold stays.
  is_under_shop_ = top == screens.rend() || *top != &GetNode();
}

// Any video over the board, as the earn-more popup's too: on a phone it covers the game and pauses it.
bool MergeActivityLayer::IsWatchingVideo() const {
  return m_pBtnBubble_Ad->IsWatching() || ADMediationManager::inst().GetAdIsShowing();
}

bool MergeActivityLayer::HoldsBubbles() const { return is_under_shop_ || IsWatchingVideo(); }

void MergeActivityLayer::VideoAdsCompletedDone() {
  MergeItem* bubble = SelectedBubble();
  // Logged even when the bubble has gone during the video, then with level 0.
  FirebaseManager::LogEvent_1Parameter("Rv_CinderellaBubble", bubble ? bubble->GetLv() : 0);
  if (!bubble) return;
  bubble->ShowPopBubble();
}

void MergeActivityLayer::MergeItemBubbleTimeEndDelegate(MergeItem& item) {
  // The hint's chosen pair may no longer fit the board, so CheckTipMergeItem has to choose again.
  mCreateNewMergeItemOfTip = true;
  if (item.GetBoxIndex() == m_pOldBubbleIndex) HiddenBubbleAdNode();
}

void MergeActivityLayer::ShowRewardAction(MergeItem& item) {
  // A copy by value, since the record's entry is removed and the view goes back to the pool before
  // the pay is worked out.
  const MergeItemData piece = item.GetMergeItemData();
  const Node& cell = *m_pMergeBoxItemDic.at(piece.mBoxIndex);
  MergeData::Instance().RemoveMergeItemData(piece.mBoxIndex);
  m_pMergeItemDic.erase(piece.mBoxIndex);
  Recycle(item);

  UserData& player = UserData::Instance();
  // Anything but a coin piece pays into the magic counter.
  HomeBtnItem& counter = piece.mMergeId == MergeCfg::kCoin ? *m_pBtn_Gold : *m_pBtn_Magic;
  // The counters rest at scale 0, so this one must be opened before something flies to it. It is
  // refreshed ahead of the pay being added.
  counter.GetNode().SetScale(1);
  counter.RefreshUi();
  if (piece.mMergeId == MergeCfg::kCoin) {
    player.AddGoldChangeNum(piece.Pay());
    ShowCounterFor(counter.ShowGoldChangeFly(cell, *counter.m_pIcon, GetNode()), counter, m_pSeqGoldReward);
    EventManager::Dispatch(VHEventType::RefreshHomeLayer);
  } else {
    player.AddMagicChangeNum(piece.Pay());
    ShowCounterFor(counter.ShowCollect(cell.WorldPosition(), {}), counter, m_pSeqMagicReward);
  }
}

void MergeActivityLayer::ShowCounterFor(float seconds, HomeBtnItem& counter, Tween& hiding) {
  // Without this, a second piece collected soon after the first would see the counter shrink on
  // the first one's schedule. A flight of 1 second starts the shrinking after 1.5. Gold and magic
  // pass their own tweens, so neither cuts the other short.
  hiding.Kill();
  hiding = ScaleTo(counter, 0, 0.1f).Delay(seconds + 0.5f);
}
