/*
 * Works through what the home screen owes the player: settle finished boards, play icon gains, fly
 * gold, then open the first pop-up that applies or invite to a game. DoNext restarts this routine,
 * after the entry animation, after the gold has flown and when the last screen above home closes.
 * m_bIsLuck is set for the length of a run, which makes the buttons ignore taps.
 */
#include "engine/motion/clip_player.h"
#include "engine/motion/timer.h"
#include "engine/motion/tween_animation.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "events/dig/activity_treasure_dig_icon.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/merge/screens/home_icons.h"
#include "events/pinata/activity_pinata_icons.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/wheel/activity_turntable_icon.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_icon.h"
#include "home/challenge/challenge_manager.h"
#include "home/counters/home_btn_item.h"
#include "home/screen/home_layer.h"
#include "services/ads/ad_mediation_manager.h"

namespace {

constexpr float kDailyGuideDelay = 5;

}  // namespace

void HomeLayer::DoNext() {
  // Two runs at once would share m_bIsLuck and could both open a pop-up, so the old one is stopped
  // first.
  m_pNextCoroutine.Stop();
  m_pNextCoroutine = StartRoutine(*this, DoNextCoroutine());
}

void HomeLayer::LayerDismissDelegate(ELayerName) {
  m_pTurntableIcon->RefreshIcon();
  // The screen that is closing still counts.
  const std::vector<Node*> screens = Scene::Inst().FindWithTag(kLayerTag);
  // Home plus the closing screen make two; a third means home is still covered. The clock
  // animation dismisses a layer itself and then opens the dig board, so the queue must stay out of
  // its way.
  if (!bIsPlayingClockAnim && screens.size() == 2 && screens.front() == &GetNode()) DoNext();
}

Routine HomeLayer::DoNextCoroutine() {
  m_bIsLuck = true;
  if (ADMediationManager::inst().m_bIsInitCompleted) ADMediationManager::inst().ShowBanner();
  // An early return, here or after the gold, leaves m_bIsLuck set, so taps stay blocked until a
  // later run reaches the end. If the merge board opens a reward, the dig level waits for that
  // later run.
  if (SettleMergeBoard() || SettleDigLevel()) co_return;
  const bool wheel_gained = ActivityTurntableManager::Inst().m_bIsShowGetProp;
  if (wheel_gained) {
    m_pTurntableIcon->PlayCompleteAnim();
    // Gives the wheel icon a head start of half a second on the others.
    co_await Seconds(0.5f);
  }
  const bool others_gained = PlayIconGains();
  // Checked after the icon gains have started, so they play even when gold ends this run. The run
  // that ItemActionDone starts passes this step once the change is no longer above zero.
  if (UserData::Instance().GetGoldChangeNum() > 0) {
    ShowGoldChange();
    co_return;
  }
  // Lets the gains be seen before a pop-up covers them; with a wheel gain that is 2.5 seconds from
  // its start.
  if (wheel_gained || others_gained) co_await Seconds(2);
  if (OpenNextPopUp()) {
    co_await Seconds(1);
  } else {
    InviteToPlay();
  }
  m_bIsLuck = false;
}

// All at once. True when any plays.
bool HomeLayer::PlayIconGains() {
  bool played = false;
  if (ActivityTreasureDigMananger::Inst().IsShowGetPropAni()) {
    m_pTreasureDigIcon->PlayCompleteAnim();
    played = true;
  }
  if (ActivityPinataManager::Inst().m_bIsShowGetProp) {
    m_pPinataIcon->PlayCompleteAnim();
    played = true;
  }
  if (MergeData::Instance().IsShowGetPropAni()) {
    m_pCinderellaIcon->PlayCompleteAnim();
    played = true;
  }
  if (ChallengeManager::Inst().IsNeedShowIconCompleteAnim()) {
    m_pChallengeIcon->PlayCompleteAnim();
    played = true;
  }
  return played;
}

// The first that applies, in this order.
bool HomeLayer::OpenNextPopUp() {
  if (ActivityTurntableManager::Inst().OwedPopUp().Ask(*this)) return true;
  if (OpenTreasureDigExtension()) return true;
  if (OpenDailyBonus()) return true;
  if (OpenTravelAnnouncement()) return true;
  // Not a pop-up: it reveals the challenge button with its guide and the search goes on. Any
  // pop-up above it puts the unlocking off to a later run.
  UnlockChallenge();
  if (OpenTravelMap()) return true;
  if (ActivityPinataManager::Inst().OwedIntroduction().Ask(*this)) return true;
  if (UserData::Instance().OwedRatingPrompt().Ask(*this)) return true;
  if (ReturnToCalendar()) return true;
  return StartNextEvent();
}

// Once a visit: a bonus left unclaimed waits for the next return home, instead of coming straight back.
bool HomeLayer::OpenDailyBonus() {
  const bool is_owed = DailyBonusManager::Inst().GetIsNeedShowDailyBonusState() && !daily_bonus_offered_;
  return OwedScreen(ELayerName::DailyBonusLayer, is_owed, [this] { daily_bonus_offered_ = true; }).Ask(*this);
}

void HomeLayer::UnlockChallenge() {
  ChallengeManager& challenge = ChallengeManager::Inst();
  if (challenge.ChallengeHasOpen() || !challenge.CheckActivityIsOpen()) return;
  challenge.SetChallengeOpen();
  m_pChallengeBtn->SetActive(true);
  m_pChallengeIcon->ShowFirstGuide();
}

bool HomeLayer::ReturnToCalendar() {
  if (!ChallengeManager::Inst().IsChallengeLevelPlaying()) return false;
  LayerManagement::Instance().ShowLayer(ELayerName::ChallengeLayer);
  return true;
}

void HomeLayer::InviteToPlay() {
  UserData& player = UserData::Instance();
  // Taking the flag down while reading it keeps the celebration to one run per finished level,
  // however often the queue restarts.
  if (std::exchange(player.m_bIsOneLevelEnd, false)) {
    m_pBtnLightSpine->Play("active").SetActive(true);
    AudioManager::Instance().PlaySound(sound::kCompleteLevel);
    m_pStartBtnTween->Play(kNewLevel);
  }
  SolitaireMainData& record = *player.m_pSolitaireMainData;
  if (!std::exchange(record.m_bDidShowFirstGuide, true)) {
    m_pFigureSpine->SetActive(true);
    // The very first guide also counts as the greeting of the day, so the timer started below does
    // not show the figure again.
    record.m_bEveryDayFirstEnter = true;
  }
  // One timer at a time: the flag stays up until OnEveryDayShowGuide clears it, and runs in
  // between add no second one.
  if (!std::exchange(bIsWaitingShowGuide, true))
    After(*this, kDailyGuideDelay, [this] { OnEveryDayShowGuide(); });
}

void HomeLayer::OnEveryDayShowGuide() {
  bIsWaitingShowGuide = false;
  bool& greeted = UserData::Instance().m_pSolitaireMainData->m_bEveryDayFirstEnter;
  if (!std::exchange(greeted, true)) m_pFigureSpine->SetActive(true);
}

void HomeLayer::ShowGoldChange() {
  // A call during a flight is ignored, so one flight leads to one ItemActionDone.
  if (std::exchange(m_bShowChangeFly, true)) return;
  const float seconds = m_pBtn_Gold->ShowGoldChangeFly(*m_pGoldFlyStart, *m_pGoldFlyEnd, GetNode());
  After(*this, seconds, [this] { ItemActionDone(); });
}

void HomeLayer::ItemActionDone() {
  m_bShowChangeFly = false;
  DoNext();
}
