// The rotating events' buttons, and their steps in the pop-up queue.

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "events/dig/activity_treasure_dig_icon.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/sound/audio_manager.h"
#include "home/screen/home_layer.h"

namespace {

void PopIn(Button& button) {
  // Shown first, then grown from nothing to full size with a slight overshoot.
  button.SetActive(true);
  ScaleTo(button, 1, 0.4f).From(0).Ease(Ease::OutBack);
}

}  // namespace

// True ends the search in OpenNextPopUp. Starting an event counts as this run's step even if its
// announcement does not open; with no event to start, the result is that of a still owed
// announcement.
bool HomeLayer::StartNextEvent() {
  ActivityLoopManager& rotation = ActivityLoopManager::Inst();
  if (!rotation.IsCanOpenAnActivity()) return AnnounceEvent();
  // The Pinata slot owes no announcement, as its introduction has a step of its own in
  // OpenNextPopUp.
  const EActivityLoopType slot = rotation.GetActivityLoopIndex();
  // Owed before the start, which saves it along.
  rotation.m_pActivityLoopData->m_bIsAnnouncementOwed = slot != EActivityLoopType::EPinata;
  switch (slot) {
    case EActivityLoopType::ETreasureDig:
      ActivityTreasureDigMananger::Inst().StartNewActivity();
      // The dig button waits for proof that the event really opened, while the other two events
      // show their buttons straight after the start.
      if (ActivityTreasureDigMananger::Inst().IsActivityOpen()) PopIn(*m_pTreasureDigBtn);
      break;

    case EActivityLoopType::EPinata:
      ActivityPinataManager::Inst().StartNewActivity();
      PopIn(*m_pPinataBtn);
      PopIn(*m_pPinataGiftBtn);
      break;

    case EActivityLoopType::MergeCinderella:
      MergeData::StartNewActivity();
      PopIn(*m_pBtn_Cinderella);
      PopIn(*m_pCinderellaGiftBtn);
      break;
  }
  // The result is dropped on purpose of the return below: the new event has already taken this
  // turn.
  AnnounceEvent();
  return true;
}

bool HomeLayer::AnnounceEvent() { return ActivityLoopManager::Inst().OwedAnnouncement().Ask(*this); }

void HomeLayer::RefreshMergeActivityState() {
  MergeData& merge = MergeData::Instance();
  if (merge.OneAndOneGiftIsOpen()) merge.GetOneAndOneTime();  // an ended window gives way to the next
  // Asked again, because the call above may have changed the answer.
  RefreshOneAndOneState(merge.OneAndOneGiftIsOpen());
  m_pBtn_Cinderella->SetActive(MergeData::IsActivityOpen());
}

void HomeLayer::RefreshOneAndOneState(bool is_open) { m_pCinderellaGiftBtn->SetActive(is_open); }

void HomeLayer::OnClickCinderellaGiftBtn() {
  // The window can end while the button is still on screen, so the tap checks once more.
  if (MergeData::Instance().OneAndOneGiftIsOpen())
    LayerManagement::Instance().ShowLayer(ELayerName::OneAndOneLayer);
}

// True when the reward screen opens. The board may just have closed with its last level reached.
bool HomeLayer::SettleMergeBoard() {
  if (MergeData::IsActivityOpen()) return false;
  // Brings the buttons in line with the closed board before any reward screen covers them.
  RefreshMergeActivityState();
  // MergeActivityEnd runs only when a reward is pending, and its own result decides whether the
  // queue stops here.
  return MergeData::Instance().m_bIsNeedShowReward && MergeData::Instance().MergeActivityEnd();
}

void HomeLayer::RefreshPinataActivityState() {
  ActivityPinataManager& party = ActivityPinataManager::Inst();
  const bool is_open = party.IsActivityOpen();
  m_pPinataBtn->SetActive(is_open);
  // The gift needs both a running event and an offer that can still be bought.
  m_pPinataGiftBtn->SetActive(is_open && party.IsCanBuyGift());
}

void HomeLayer::OnClickPinataGiftBtn() {
  ActivityPinataManager& party = ActivityPinataManager::Inst();
  if (!party.IsCanBuyGift()) return;
  // Both fields are set before the layer is shown, so it can read them as it opens. The position
  // is that of the event button, not of the gift button that was tapped.
  party.giftLayerFromHome = true;
  party.m_pPinataIconPos = m_pPinataBtn->GetNode().WorldPosition();
  LayerManagement::Instance().ShowLayer(ELayerName::ActivityPinataGiftLayer);
}

void HomeLayer::RefreshTreasureDigActivityState() {
  m_pTreasureDigBtn->SetActive(ActivityTreasureDigMananger::Inst().IsActivityOpen());
}

void HomeLayer::OnClickTreasureDigBtn() {
  ActivityTreasureDigMananger& dig = ActivityTreasureDigMananger::Inst();
  // The delay offer comes before the open board. When neither applies the event is over: the
  // finish screen opens and the button goes away.
  if (dig.IsCanShowDelayUI())
    return LayerManagement::Instance().ShowLayer(ELayerName::ActivityTreasureDigDelayTimeLayer);
  if (dig.IsActivityOpen())
    return LayerManagement::Instance().ShowLayer(ELayerName::ActivityTreasureDiggingLayer);
  LayerManagement::Instance().ShowLayer(ELayerName::ActivityFinishTreasureDiggingLayer);
  m_pTreasureDigBtn->SetActive(false);
}

// A level finished as its board closed, or as the event ended, pays here. True when the reward screen opens.
bool HomeLayer::SettleDigLevel() {
  if (!LayerManagement::Instance().IsAddLayer(ELayerName::ActivityTreasureDiggingLayer)) return false;
  // The button's position is passed along with the request, and the result tells the queue whether
  // to stop.
  return ActivityTreasureDigMananger::Inst().PayLevelReward(m_pTreasureDigBtn->GetNode().WorldPosition());
}

// Once an event, on the grace day.
bool HomeLayer::OpenTreasureDigExtension() {
  ActivityTreasureDigMananger& dig = ActivityTreasureDigMananger::Inst();
  // The offer is not even asked for until RefreshCDTime comes back empty.
  return dig.RefreshCDTime().empty() && dig.OwedDelayOffer().Ask(*this);
}

// The bought clock flies onto the dig button, which then opens the board again.
void HomeLayer::OnTreasureDidDelayPaySuccess(Node& clock) {
  // One flag blocks taps, the other keeps LayerDismissDelegate from starting the queue when the
  // delay layer is dismissed below. They are cleared together a second after the clock has landed.
  m_bIsLuck = bIsPlayingClockAnim = true;
  clock.SetDrawOrder(100);
  // As a child of the button, the clock can aim its jump at the empty offset, the button's own
  // origin.
  clock.SetParent(m_pTreasureDigBtn->GetNode());
  // The clock grows until 0.6 s, rests until 1.0 and jumps until 1.8. The shrinking inserted at
  // 1.3 lasts 0.5 s and so ends with the landing; the board opens at 2.8.
  Sequence(*this)
      .Append(ScaleTo(clock, 1.8f, 0.6f).Ease(Ease::OutBack))
      .Wait(0.4f)
      .Append(JumpTo(clock, {}, 100, 0.8f).Ease(Ease::InSine))
      .Insert(1.3f, ScaleTo(clock, 0.3f, 0.5f))
      .Then([this, &clock] {
        // The tweens and this callback hold the clock by reference, so it must live until the
        // landing and is destroyed here, after the last tween that moves it.
        clock.Destroy();
        m_pTreasureDigIcon->ShowAddEffect();
        AudioManager::Instance().PlaySound(sound::kTreasureDigGet);
        LayerManagement::Instance().DismissLayer(ELayerName::ActivityTreasureDigDelayTimeLayer);
      })
      .Wait(1)
      .Then([this] {
        m_bIsLuck = bIsPlayingClockAnim = false;
        LayerManagement::Instance().ShowLayer(ELayerName::ActivityTreasureDiggingLayer);
      });
}
