/*
 * Runs the calendar screen: picking a day, turning months, opening the chooser and showing what
 * the last win left behind. The selection lives in pCurSelectData, and both a day tap and a month
 * turn end in OnClickDayItemRefresh, which stores the day and redraws the grid and the cups.
 * ChallengeManager holds the records and the pending rewards, and gets the selection back when
 * play is pressed. Pending items are cleared by the delayed callbacks that show them, so closing
 * the screen early leaves them pending.
 */
#include "home/challenge/challenge_layer.h"

#include <fmt/core.h>

#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/game_text.h"
#include "home/challenge/challenge_day_item.h"
#include "home/challenge/challenge_manager.h"

namespace {

// Relies on the month texts having consecutive keys: March gives kJanuary + 2.
int MonthKey(DateTime day) { return txt::kJanuary + day.Month() - 1; }

// Makes a cell as high as its week's share of the board.
void PlaceInWeek(Node& cell, DateTime first_of_month) {
  constexpr int kWeekdays = ChallengeLayer::kWeekdays;
  // Rounds up to whole weeks, counting the blank days before the 1st. A 31-day month that starts
  // on Saturday gives (6 + 31 + 6) / 7 = 6 rows, a 28-day one that starts on Sunday gives 34 / 7 =
  // 4.
  const int weeks = (first_of_month.DayOfWeek() + DaysInMonthOf(first_of_month) + kWeekdays - 1) / kWeekdays;
  const float share = 1 / static_cast<float>(weeks);
  const float top = 1 - share * static_cast<float>(cell.SiblingIndex() / kWeekdays);
  cell.SetAnchors({0.5f, top - share}, {0.5f, top});
}

}  // namespace

void ChallengeLayer::OnInit() { pCurSelectData = ChallengeManager::Inst().GetCurSelectedDay(); }

void ChallengeLayer::RegisterEvents() {
  OnClick(m_pCloseBtn, &ChallengeLayer::OnClickCloseBtn);
  OnClick(m_pHelpBtn, &ChallengeLayer::OnClickHelpBtn);
  OnClick(m_pLeftBtn, &ChallengeLayer::OnClickLeftBtn);
  OnClick(m_pRightBtn, &ChallengeLayer::OnClickRightBtn);
  OnClick(m_pStartPlayBtn, &ChallengeLayer::OnClickStartChallengeBtn);
  EventManager::Register(VHEventType::OnClickChallengeDayItem, *this, &ChallengeLayer::OnClickDayItemRefresh);
  EventManager::Register(VHEventType::LayerDismiss, *this, &ChallengeLayer::OnHelpLayerDismiss);
}

void ChallengeLayer::UnRegisterEvents() {
  EventManager::UnRegisterAll(*this);
  // What has not been shown yet waits for the next opening.
  CancelTimers(*this);
  KillTweens(*this);
}

void ChallengeLayer::OnShow() {
  ChallengeManager& challenge = ChallengeManager::Inst();
  RefreshUI();
  RefreshCup();
  if (challenge.HasFirstOpen()) {
    ShowTipOnceADay(/*delay=*/1);
  } else {
    // On the very first opening the help comes in place of the cup tip, which then follows from
    // OnHelpLayerDismiss.
    After(*this, 1, [this] { ChallengeManager::Inst().OwedHelp().Ask(*this); });
  }
  // The crown goes first and starts the cup reward itself when it lands. The second branch serves
  // gold that is still owed with no crown left to show.
  if (challenge.IsNeedShowCrownAnim()) {
    PlayCrownAnim();
  } else if (challenge.IsNeedShowCupRewardAnim()) {
    PlayCupRewardAnim();
  }
}

void ChallengeLayer::OnHelpLayerDismiss(ELayerName closed) {
  if (closed == ELayerName::ChallengeHelpLayer) ShowTipOnceADay(/*delay=*/0.3f);
}

void ChallengeLayer::OnClickCloseBtn() {
  if (m_bIsDismiss) return;
  // Or else the home screen would take it for a hand just played, and open the calendar again.
  UserData::Instance().ResetDrawType();
  LayerDismiss();
}

// The calendar counts as opened once its help has come up, however it was asked for.
void ChallengeLayer::OnClickHelpBtn() { ChallengeManager::Inst().OwedHelp().Show(*this); }

void ChallengeLayer::OnClickStartChallengeBtn() {
  // The manager derives the deal from its own selected day, so it must have this one before the
  // chooser opens.
  ChallengeManager::Inst().SetCurSelectedDay(pCurSelectData);
  LayerManagement::Instance().ShowLayer(ELayerName::ChallengeDifficultyLayer);
}

void ChallengeLayer::OnClickLeftBtn() {
  const DateTime earlier = pCurSelectData.AddMonths(-1);
  if (earlier < ChallengeManager::Inst().GetInitialDate()) {
    LayerManagement::Instance().ShowTips(GameText::Get(txt::kNoEarlierMonths));
  } else {
    TurnToMonth(earlier);
  }
}

void ChallengeLayer::OnClickRightBtn() {
  // Compares from the 1st, since the same day number may still lie ahead: on 5 March, going on
  // from 20 February must reach March although 20 March is in the future.
  const DateTime later = FirstOfMonth(pCurSelectData).AddMonths(1);
  if (later > DateTime::Today()) {
    LayerManagement::Instance().ShowTips(GameText::Get(txt::kNoFutureMonths));
  } else {
    TurnToMonth(later);
  }
}

void ChallengeLayer::TurnToMonth(DateTime day) {
  OnClickDayItemRefresh(ChallengeManager::Inst().GetUncompletedDayInMonth(day.Year(), day.Month()));
}

void ChallengeLayer::OnClickDayItemRefresh(const DateTime& day) {
  pCurSelectData = day;
  RefreshUI();
  RefreshCup();
}

void ChallengeLayer::RefreshUI() {
  ChallengeManager& challenge = ChallengeManager::Inst();
  const DateTime first = FirstOfMonth(pCurSelectData);
  m_pYear->SetNumber(first.Year());
  kit::SetKey(*m_pMonth, MonthKey(first));
  // The end arrows only change their sprite. The buttons still respond, and answer with a tip.
  SetChallengeSprite(first == challenge.GetInitialDate() ? "arrow1" : "arrow", *m_pLeftBtnImage);
  SetChallengeSprite(first == FirstOfMonth(DateTime::Today()) ? "arrow1" : "arrow", *m_pRightBtnImage);

  // A redraw may reuse the cell for another day, so the waiting medal is dropped. The loop below
  // starts it again if its day is still in view.
  medal_wait_.Cancel();
  m_pMedalSpine->SetActive(false);
  // Starts on the Sunday on or before the 1st. For March 2023, whose 1st is a Wednesday, that is
  // 26 February: three cells stay hidden and the fourth shows the 1st.
  DateTime day = first.AddDays(-first.DayOfWeek());
  for (Node* node : m_pDaysRoot->Children()) {
    if (node->SetActive(day.Month() == first.Month()).IsActive()) {
      PlaceInWeek(*node, first);
      const ChallengeDayInfo& info = challenge.GetChallengeDayInfoByDateTime(day);
      auto& cell = *node->Get<ChallengeDayItem>();
      cell.SetData(info, day == pCurSelectData);
      if (day == challenge.GetCompleteDay() && info.GetDayWinTimes() > 0)
        AwardNewMedal(cell, info.GetDayWinTimes());
    }
    day = day.AddDays(1);
  }
  RefreshSelectedDay();
}

void ChallengeLayer::AwardNewMedal(ChallengeDayItem& cell, int wins) {
  AudioManager::Instance().PlaySound(sound::kBonus);
  medal_wait_ = After(*this, 0.5f, [this, &cell, wins] {
    // Played above the whole grid, as it outgrows its cell.
    m_pMedalSpine->GetNode().SetCanvasPosition(cell.m_pMedalSpine->GetNode().CanvasPosition());
    cell.m_pMedalSpine->SetActive(false);
    AwardMedal(*m_pMedalSpine, wins);
    ChallengeManager::Inst().ResetCompleteDay();
    RefreshSelectedDay();
  });
}

void ChallengeLayer::RefreshSelectedDay() {
  const ChallengeDayInfo& day = ChallengeManager::Inst().GetChallengeDayInfoByDateTime(pCurSelectData);
  m_pCurSelectMonthDayText->SetText(
      fmt::format("{} {}", GameText::Get(MonthKey(pCurSelectData)), pCurSelectData.Day()));
  ShowMedal(*m_pCurDayResoveSpine, day);
  ChallengeManager::SetMedalImage(0, *m_pCurDayResoveImage);
  // Reads the clip's state, so it has to follow ShowMedal: the plain picture fills in when no
  // medal is shown.
  m_pCurDayResoveImage->SetActive(!m_pCurDayResoveSpine->GetNode().IsActive());

  const bool solved = day.IsCompletedAllToday();
  kit::SetKey(*m_pCurDayResoveTip, solved ? txt::kCalendarSolved : txt::kUnsolved);
  m_pStartPlayBtn->SetActive(!solved);
  m_pCompletedBtn->SetActive(solved);
}

void ChallengeLayer::SetChallengeSprite(std::string_view spriteName, Image& targetImage) {
  targetImage.SetSprite(fmt::format("{}/{}", kChallengeAtlas, spriteName));
}
