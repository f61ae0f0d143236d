/*
 * Draws the home screen's challenge button from today's record in ChallengeManager, and swaps
 * between a progress look and a finished look through ShowFinished.
 */
#include "home/challenge/challenge_icon.h"

#include <fmt/core.h>

#include "frame/kit/kit.h"
#include "frame/vh_const_data.h"
#include "home/challenge/challenge_manager.h"

void ChallengeIcon::RefreshUI() {
  ChallengeManager& challenge = ChallengeManager::Inst();
  const ChallengeDayInfo& today = challenge.GetChallengeDayInfoByDateTime(DateTime::Today());
  m_pChallengeProgress->SetRange(0, VHConstData::ChallengeDayLevelNum);
  m_pChallengeProgress->SetValue(static_cast<float>(today.GetDayWinTimes()));
  m_pChallengeProgressNumText->SetText(
      fmt::format("{}/{}", today.GetDayWinTimes(), VHConstData::ChallengeDayLevelNum));
  // While the completion animation is still pending, a finished day keeps the progress look,
  // reading 3/3. PlayCompleteAnim then switches the look and clears the flag, so that later
  // refreshes go straight to the finished state.
  const bool finished = today.IsCompletedAllToday() && !challenge.IsNeedShowIconCompleteAnim();
  ShowFinished(finished);
  m_pIconSpine->Play(finished ? "idle2" : "idle1");
}

void ChallengeIcon::PlayCompleteAnim() {
  m_pIconSpine->Play("play").ThenLoop("idle2");
  ShowFinished(true);
  ChallengeManager::Inst().ResetShowIconCompleteAnim();
}

void ChallengeIcon::ShowFinished(bool finished) {
  m_pSliderFg->SetActive(!finished);
  m_pChallengeProgressNumText->SetActive(!finished);
  m_pRedDot->SetActive(!finished);
  m_pChallengeFinishText->SetActive(finished);
}

void ChallengeIcon::ShowFirstGuide() { m_pGuide->SetActive(true); }

void ChallengeIcon::HideFirstGuide() { m_pGuide->SetActive(false); }
