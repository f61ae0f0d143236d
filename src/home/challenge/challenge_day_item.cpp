/*
 * Fills one day of the calendar and reports a tap on it as an event carrying the date. SetData
 * stores the day before anything else, as both the medal and the tap read that copy later. Days
 * still to come are drawn differently, cannot be tapped and get no medal. The two medal functions
 * stand apart from the item and work on whatever clip player they are given.
 */
#include "home/challenge/challenge_day_item.h"

#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "home/challenge/challenge_manager.h"

namespace {

constexpr Color kPastColor = Color::Hex(0xf3f3f3);
constexpr Color kFutureColor = Color::Hex(0x9eb1a5);
constexpr Vec2 kCornerOfCell{0.2f, 0.78f};

std::string AwardAnimation(int wins) {
  constexpr const char* kNames[] = {"1tong", "2ying", "3jing"};
  // Wins must be from 1 to 3; 0 would read before the array, so ShowMedal checks first.
  return kNames[wins - 1];
}

std::string RestAnimation(int wins) { return AwardAnimation(wins) + "_loop"; }

}  // namespace

void ShowMedal(ClipPlayer& medal, const ChallengeDayInfo& day) {
  const bool awaits_award = day.m_pDate == ChallengeManager::Inst().GetCompleteDay();
  // The comparison subtracts 1 when the newest win still awaits its award. Two wins then show the
  // medal for one, and a single win shows none.
  const int wins = day.GetDayWinTimes() - awaits_award;
  medal.SetActive(wins > 0);
  if (wins > 0) medal.Loop(RestAnimation(wins));
}

void AwardMedal(ClipPlayer& medal, int wins) {
  medal.SetActive(true);
  medal.Play(AwardAnimation(wins)).ThenLoop(RestAnimation(wins));
}

void ChallengeDayItem::Awake() {
  m_pItemBtn->on_click.Add(*this, [this] { OnClickSelf(); });
}

void ChallengeDayItem::SetData(const ChallengeDayInfo& dayInfo, bool isCurSelect) {
  pDayInfo = dayInfo;
  const bool has_come = dayInfo.m_pDate <= DateTime::Today();
  m_pNormalBg->SetActive(has_come);
  m_pFutureBg->SetActive(!has_come);
  m_pItemBtn->SetInteractable(has_come);
  m_pSelectedTag->SetActive(isCurSelect);
  m_pDayInMonth->SetNumber(dayInfo.m_pDate.Day());
  m_pDayInMonth->SetColor(has_come ? kPastColor : kFutureColor);
  // The number makes way for a medal.
  const bool has_medal = has_come && dayInfo.GetDayWinTimes() > 0;
  // This goes by the full number of wins, so the number already stands in the corner while a first
  // medal awaits its award.
  m_pDayInMonth->GetNode().Anchored(has_medal ? kCornerOfCell : anchor::kCenter).At(0, 2);
  m_pDayInMonth->SetFontSize(has_medal ? 21 : 32);
  // A cell can be filled again with another day, and a future one skips SetMedalData, so an
  // earlier medal has to be hidden here.
  m_pMedalSpine->SetActive(false);
  if (has_come) SetMedalData();
}

void ChallengeDayItem::SetMedalData() { ShowMedal(*m_pMedalSpine, pDayInfo); }

void ChallengeDayItem::OnClickSelf() {
  const DateTime day = pDayInfo.m_pDate;
  if (day <= DateTime::Today()) EventManager::Dispatch(VHEventType::OnClickChallengeDayItem, day);
}
