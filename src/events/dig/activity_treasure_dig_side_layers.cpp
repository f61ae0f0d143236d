/*
 * Holds the pop-ups around the dig board: the paid extension, the offer when hammers run out, the
 * announcement of a new dig and its end. They read their state from the dig manager and report
 * back through its methods or through events. Buttons share the layer's m_bLock, which is set
 * while a payment, a video, a load or a closing is under way, so that a second tap does not start
 * another action.
 */
#include "events/dig/activity_treasure_dig_side_layers.h"

#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/rotation/event_announcement.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "home/themes/theme_layer_manager.h"
#include "services/ads/rewarded_video_button.h"
#include "services/store/google_pay_manager.h"

namespace {

ActivityTreasureDigMananger& Dig() { return ActivityTreasureDigMananger::Inst(); }

}  // namespace

void ActivityTreasureDigDelayTimeLayer::RegisterEvents() {
  // The lock is tested here and set in OnClickBuyBtn, so taps during a payment do nothing.
  OnClick(m_pBuyBtn, [this] {
    if (!m_bLock) OnClickBuyBtn();
  });
  OnClick(m_pCloseBtn, &ActivityTreasureDigDelayTimeLayer::OnClickCloseBtn);
  OnClick(m_pCancelBtn, &ActivityTreasureDigDelayTimeLayer::OnClickCloseBtn);
}

void ActivityTreasureDigDelayTimeLayer::OnShow() {
  PlayLoss(*m_pGoldReward, *m_pGoldNo, 0);
  PlayLoss(*m_pMagicReward, *m_pMagicNo, 0.5f);
  m_pPrice->SetText(
      GooglePayManager::Inst().GetProductPriceById(ActivityTreasureDigMananger::DelayTimePayId));
  countdown_ = Every(*this, /*first_delay=*/0, 1, [this] { RefreshLeftTime(); });
}

// What the player gives up: the prize shakes, fades to grey and is crossed out.
void ActivityTreasureDigDelayTimeLayer::PlayLoss(Node& reward, ClipPlayer& no_sign, float delay) {
  // Shrunk at once, outside the timer, so that the sign stays unseen until its delay is over.
  no_sign.GetNode().SetScale(0);
  // Both nodes are captured by reference, so they must live until the timer fires.
  After(*this, delay, [&reward, &no_sign] {
    PunchScale(reward, 0.2f, 0.8f);
    kit::SetGreyed(reward, true);
    ScaleTo(no_sign.GetNode(), 1, 0.4f).Ease(Ease::OutBack);
    no_sign.Play("play");
  });
}

void ActivityTreasureDigDelayTimeLayer::RefreshLeftTime() {
  const std::string left = Dig().RefreshDelayTime();
  if (!left.empty()) return m_pLeftTime->SetText(left);
  // A purchase under way still gets its answer here.
  if (GooglePayManager::Inst().IsPaying()) return;
  // Stopped before the finish screen opens, as another tick would open it again.
  countdown_.Cancel();
  LayerManagement::Instance().ShowLayer(ELayerName::ActivityFinishTreasureDiggingLayer);
  LayerDismiss();
}

void ActivityTreasureDigDelayTimeLayer::OnClickBuyBtn() {
  m_bLock = true;
  m_pLoading->SetActive(true);
  // Exactly what follows depends on the answer: failure frees the buttons, while success leaves
  // them locked. The extension itself comes from the grant that the manager registered under this
  // product id, not from these callbacks.
  GooglePayManager::Inst().PayNew(
      ActivityTreasureDigMananger::DelayTimePayId, *this, [this] { OnPaySuccess(); },
      [this] { OnPayFailed(); });
}

void ActivityTreasureDigDelayTimeLayer::OnPaySuccess() {
  Log::Info("支付成功！");
  m_pLoading->SetActive(false);
  countdown_.Cancel();  // the store has granted the extension
  m_pClockAnim->Play("play");
  EventManager::Dispatch(VHEventType::OnTreasureDelayPaySuccess, *m_pClock);
  // m_bLock is still set, so no button works while the panel shrinks.
  ScaleTo(m_pPanel, 0, 0.3f);
}

void ActivityTreasureDigDelayTimeLayer::OnPayFailed() {
  m_bLock = false;
  m_pLoading->SetActive(false);
}

void ActivityTreasureDigDelayTimeLayer::OnClickCloseBtn() {
  // Sets the lock and tests its old value in one step: the first tap closes, later ones return.
  // During a payment the lock is already set, so the layer cannot be closed under it.
  if (std::exchange(m_bLock, true)) return;
  LayerDismiss();
}

void ActivityTreasureDigTipLayer::OnInit() {
  // Kept from the opening, so that a video started before midnight and finished after it is
  // charged to the day on which it was offered.
  offered_on_ = DateTime::Today();
  const bool has_videos = Dig().GetCanAdNum() > 0;
  m_pHui->SetActive(!has_videos);
  m_pAdBtn->SetActive(has_videos);
  m_pAdBtn->Offer(*this, {.on_reward = [this] { VideoAds_Completed(); },
                          .on_dismissed = [this] { VideoAds_DidDismiss(); },
                          .is_allowed = [this] { return m_eLayerStatus == kDigLayerStatus_Normal; },
                          .delay = 0});
  OnClick(m_pDraw1Btn, [this] { StartGame(false); });
  OnClick(m_pDraw3Btn, [this] { StartGame(true); });
  OnClick(m_pCloseBtn, &ActivityTreasureDigTipLayer::OnClickCloseBtn);
}

// Pays once, however often the video reports its end.
void ActivityTreasureDigTipLayer::VideoAds_Completed() {
  // The status is set before anything is granted, so a repeated report returns here with no second
  // five hammers and no second video used up.
  if (m_eLayerStatus == kDigLayerStatus_VideoCompleted) return;
  m_bLock = false;
  m_eLayerStatus = kDigLayerStatus_VideoCompleted;
  Dig().GMAddProp(kVideoHammers);
  Dig().AddCanAdNum(offered_on_);
  EventManager::Dispatch(VHEventType::OnTreasureHummerRefresh);
  if (m_successCallback) m_successCallback();
  LayerDismiss();
}

void ActivityTreasureDigTipLayer::VideoAds_DidDismiss() {
  // A dismissal that follows the reward must not put the status back to normal, since that would
  // allow another video and another payout.
  if (m_eLayerStatus == kDigLayerStatus_VideoCompleted) return;
  m_eLayerStatus = kDigLayerStatus_Normal;
  m_bLock = false;
}

void ActivityTreasureDigTipLayer::StartGame(bool draws_three) {
  // The lock holds while the atlas loads, so tapping both draw buttons starts one game, with the
  // mode tapped first.
  if (std::exchange(m_bLock, true)) return;
  ThemeLayerManager::Inst().InitGameSpriteAtlas(*this, [this, draws_three] {
    // The mode is stored before the game layer is told to show, so the new hand starts with it.
    UserData::Instance().Set3CardPattern(draws_three);
    UserData::Instance().ResetDrawType();
    EventManager::Dispatch(VHEventType::ShowGameLayer);
    LayerDismiss();
  });
}

void ActivityTreasureDigTipLayer::OnClickCloseBtn() {
  // Tests the lock without setting it; closing is refused while a game is being loaded.
  if (!m_bLock) LayerDismiss();
}

void ActivityNewTreasureDiggingLayer::RegisterEvents() {
  OnClick(m_pStartBtn, &ActivityNewTreasureDiggingLayer::OnClickStartBtn);
}

void ActivityNewTreasureDiggingLayer::OnShow() {
  AudioManager::Instance().PlaySound(sound::kActivityShow);
  // The second callable does more than answer: IsActivityOpen may close an event that has run out.
  RunEventCountdown(
      *this, *m_pActivityTime, [] { return Dig().RefreshCDTime(); }, [] { return Dig().IsActivityOpen(); });
}

void ActivityNewTreasureDiggingLayer::OnClickStartBtn() {
  if (std::exchange(m_bLock, true)) return;
  LayerDismiss();
  LayerManagement::Instance().ShowLayer(ELayerName::ActivityTreasureDiggingLayer);
}

void ActivityFinishTreasureDiggingLayer::RegisterEvents() {
  OnClick(m_pOKBtn, &ActivityFinishTreasureDiggingLayer::OnClickOKBtn);
}

// All ten levels done, or the time ran out first.
void ActivityFinishTreasureDiggingLayer::OnShow() {
  // Levels count from 0, so with ten of them the value 10 means all were done, while 4 means that
  // time ran out during the fifth.
  const bool is_all_done = Dig().GetCurLevel() >= ActivityTreasureDigMananger::GetAllLevelCount();
  kit::SetKey(*m_pMessage, is_all_done ? txt::kAllTreasuresUncovered : txt::kEventOver);
}

void ActivityFinishTreasureDiggingLayer::OnClickOKBtn() {
  if (std::exchange(m_bLock, true)) return;
  // The same event follows a granted extension, so its listeners must cope with a dig that is over
  // as well as one that goes on.
  EventManager::Dispatch(VHEventType::OnTreasureDelayEnd);
  LayerDismiss();
}
