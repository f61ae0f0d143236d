// The month's crowns and cups on the calendar.

#include <fmt/core.h>

#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "frame/kit/kit.h"
#include "frame/sound/audio_manager.h"
#include "home/challenge/challenge_layer.h"
#include "home/challenge/challenge_manager.h"
#include "home/rewards/reward_manager.h"

// Redraws the counts and cups for the selected month, apart from m_pCrownNumText, which totals the
// crowns of all months.
void ChallengeLayer::RefreshCup() {
  const ChallengeManager& challenge = ChallengeManager::Inst();
  const int crowns = challenge.GetCompleteDayInMonth(pCurSelectData);
  const int days = DaysInMonthOf(pCurSelectData);
  m_pCrownProgressTex->SetText(fmt::format("{}/{}", crowns, days));
  m_pCrownProgressSlider->SetRange(0, static_cast<float>(days));
  m_pCrownProgressSlider->SetValue(static_cast<float>(crowns));
  m_pCrownNumText->SetNumber(challenge.GetCompleteDayAll());
  for (int index = 0; index < ChallengeManager::kCups; ++index) {
    const Cup& cup = m_pCupObjs[index];
    const int needed = ChallengeManager::CrownsForCup(index, pCurSelectData);
    // Places the cup along the bar at its share of the month: 10 crowns of 30 days stand at a
    // third, and the last cup, which needs every day, at the right end.
    cup.root->Anchored({static_cast<float>(needed) / static_cast<float>(days), 0.5f});
    cup.threshold->SetNumber(needed);
    cup.threshold->SetActive(crowns < needed);
    cup.lit->SetActive(crowns >= needed);
    cup.cupSpine->SetActive(false);
  }
}

// Counted for the day once the tip shows: a calendar closed before leaves it for the next opening.
void ChallengeLayer::ShowTipOnceADay(float delay) {
  if (ChallengeManager::Inst().HasFirstOpenToday()) return;
  After(*this, delay, [this] {
    ChallengeManager::Inst().FirstOpenToday();
    FirstOpenNeedShow();
  });
}

// Picks the first cup not yet reached, or the last one when all are. With 12 crowns the loop
// passes the cup at 10 and stops at index 1, which needs 20.
void ChallengeLayer::FirstOpenNeedShow() {
  const int crowns = ChallengeManager::Inst().GetCompleteDayInMonth(pCurSelectData);
  int next = 0;
  while (next + 1 < ChallengeManager::kCups && crowns >= ChallengeManager::CrownsForCup(next, pCurSelectData))
    ++next;
  ShowTip(next);
}

void ChallengeLayer::ShowTip(int index) {
  m_pCupRewardNum->SetText(fmt::format("+{}", ChallengeManager::GetCupRewardNum(index)));
  // Only x follows the cup; the tip keeps its own height.
  m_pCupTip->SetCanvasPosition({m_pCupObjs[index].root->CanvasPosition().x, m_pCupTip->CanvasPosition().y});
  m_pCupTip->SetActive(true).Get<TweenAnimation>()->Play(kCupTipShow);
  // A hide timer left from an earlier tip would cut this one short.
  tip_wait_.Cancel();
  tip_wait_ = After(*this, 2, [this] { HideTip(); });
}

void ChallengeLayer::HideTip() { m_pCupTip->Get<TweenAnimation>()->PlayBackwards(kCupTipShow); }

// Lights the screen and grows the crown, then fades the light while the crown flies to the total.
// The steps add up to 2 seconds.
void ChallengeLayer::PlayCrownAnim() {
  constexpr float kSeconds = 0.6f;
  m_pCrownRootCanvas->SetActive(true).SetOpacity(0);
  m_pCrownIcon->SetActive(true).SetScale(0);
  Sequence(*this)
      .Wait(0.4f)
      .Then([] { AudioManager::Instance().PlaySound(sound::kChallengeCrown); })
      .Append(FadeTo(m_pCrownRootCanvas, 1, kSeconds))
      .Join(ScaleTo(m_pCrownIcon, 1, kSeconds))
      .Wait(0.4f)
      .Append(FadeTo(m_pCrownRootCanvas, 0, kSeconds))
      .Join(ScaleTo(m_pCrownIcon, m_pCrownTargetIcon->Size().x / m_pCrownIcon->Size().x, kSeconds))
      .Join(MoveTo(m_pCrownIcon, m_pCrownTargetIcon->CanvasPosition(), kSeconds, Space::Canvas))
      .Then([this] {
        m_pCrownRootCanvas->SetActive(false);
        m_pCrownIcon->SetActive(false);
        PunchScale(m_pCrownTargetIcon, 0.3f, 0.4f, /*vibrato=*/5);
        // Cleared only on landing, so a calendar closed midway plays the crown again next time.
        // The cup reward waits for this point so that the two do not overlap.
        ChallengeManager::Inst().ResetShowCrownAnim();
        if (ChallengeManager::Inst().IsNeedShowCupRewardAnim()) PlayCupRewardAnim();
      });
}

void ChallengeLayer::PlayCupRewardAnim() {
  // The light needs the selected month to stand exactly at a cup's count. The gold is paid either
  // way, as it may be owed from earlier.
  if (const auto index = ChallengeManager::Inst().CupJustReached(pCurSelectData)) {
    m_pCupObjs[*index].cupSpine->Loop("play").SetActive(true);
  }
  After(*this, 0.5f, [] {
    // Taking the amount also zeroes the debt, so it must be paid here at once. Until this timer
    // fires the gold stays owed.
    const int gold = ChallengeManager::Inst().ResetShowCupReward();
    RewardManager::Inst().Pay({{EPropID::Gold, gold}}, ERewardType::TapToContinue);
  });
}
