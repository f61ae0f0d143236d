/*
 * Keeps the daily challenge's state: the saved records, the day and deal in play, and what a win
 * still has to show. The screens choose a day and a deal, GetCurLevelId turns them into a level,
 * and CompleteLevel records the win and raises the pending flags. Each flag is cleared by whoever
 * shows it. Crowns are not stored as a number but counted from the completed days each time. The
 * gold owed for cups lies in the saved data, while the flags are plain members.
 */
#include "home/challenge/challenge_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/ui/image.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/save/vh_save_data.h"
#include "frame/vh_const_data.h"

namespace {

constexpr int m_nMonthRewardTargetDay1 = 10;
constexpr int m_nMonthRewardTargetDay2 = 20;
constexpr int pRewardGoldNum[ChallengeManager::kCups] = {150, 250, 400};

// The enum's values serve as indices here, so a new deal type needs an entry at the matching
// place.
constexpr int kFirstLevelIds[] = {20001, 40001, 60001};  // by EChallengeType
constexpr int kDealsPerType = 371;

constexpr const char* kMedalPictures[] = {"crown_smallicon", "day_bronze", "day_sliver", "day_gold"};

}  // namespace

void ChallengeManager::Initialize() {
  // Works on a copy, so changes reach the save through SaveData.
  m_pChallengeData = *VHSaveData::Inst().LoadOrNew<ChallengeData>(VHSaveDataType::ChallengeData);
  m_bIsOpen = CheckActivityIsOpen();
  bIsShowChallengeAchieveTip = false;
}

void ChallengeManager::SaveData() const {
  VHSaveData::Inst().SaveData(VHSaveDataType::ChallengeData, m_pChallengeData);
}

OwedScreen ChallengeManager::OwedHelp() const {
  return {ELayerName::ChallengeHelpLayer, !HasFirstOpen(), [] { Inst().FirstOpen(); }};
}

bool ChallengeManager::CheckActivityIsOpen() const {
  return UserData::Instance().GetAllWinNum() >= VHConstData::ChallengeDayOpenLevel;
}

const ChallengeDayInfo& ChallengeManager::GetChallengeDayInfoByDateTime(DateTime dateTime) {
  return m_pChallengeData.GetChallengeDayInfoByDateTime(dateTime);
}

int ChallengeManager::GetCompleteDayInMonth(DateTime curSelectDate) const {
  const DateTime first = FirstOfMonth(curSelectDate);
  int complete = 0;
  for (int day = DaysInMonthOf(first); day-- > 0;)
    complete += m_pChallengeData.IsDayComplete(first.AddDays(day));
  return complete;
}

int ChallengeManager::GetCompleteDayAll() const {
  const DateTime today = DateTime::Today();
  int complete = 0;
  // Steps through firsts of months, so the current month is counted too.
  for (DateTime month = pInitialDate; month <= today; month = month.AddMonths(1))
    complete += GetCompleteDayInMonth(month);
  return complete;
}

DateTime ChallengeManager::GetDefaultUncompleteDay() const {
  return LatestUnfinishedDay(pInitialDate, DateTime::Today());
}

DateTime ChallengeManager::GetUncompletedDayInMonth(int year, int month) const {
  const DateTime first(year, month, 1);
  const DateTime last(year, month, DaysInMonthOf(first));
  // A past month is searched from its last day and the current one from today, while a future
  // month gives its 1st.
  return LatestUnfinishedDay(first, std::clamp(DateTime::Today(), first, last));
}

DateTime ChallengeManager::LatestUnfinishedDay(DateTime first, DateTime last) const {
  // Walks back from the end and stops at `first` without testing it, which is why a fully
  // completed span gives its first day.
  DateTime day = last;
  while (day > first && m_pChallengeData.IsDayComplete(day)) day = day.AddDays(-1);
  return day;
}

DateTime ChallengeManager::GetCurSelectedDay() {
  // A default DateTime means that no day has been chosen yet.
  if (pCurSelectedDay == DateTime()) pCurSelectedDay = GetDefaultUncompleteDay();
  return pCurSelectedDay;
}

// Each type has a run of 371 levels, one per day since the initial date, and then starts over. For
// the first type, 1 January 2023 gives 20001, and so does 7 January 2024, 371 days later.
int ChallengeManager::GetCurLevelId() {
  const int days = (GetCurSelectedDay() - pInitialDate).Days();
  return kFirstLevelIds[static_cast<int>(eCurChallengeType)] + days % kDealsPerType;
}

bool ChallengeManager::IsChallengeLevelPlaying() const {
  return UserData::Instance().GetDrawType() == EDrawType::ChallengeCfg;
}

void ChallengeManager::CompleteLevel() {
  const DateTime day = GetCurSelectedDay();
  // A day has one crown, however often its deals are won.
  if (m_pChallengeData.IsDayComplete(day)) return;
  m_pChallengeData.CompleteLevel(day, eCurChallengeType);
  pCompletePlayAnim = day;
  // Passing this means that the win has just completed the day, so the rewards below come once per
  // day.
  if (!m_pChallengeData.IsDayComplete(day)) return;

  m_bIsNeedShowCrownAnim = true;
  bIsShowChallengeAchieveTip = true;
  if (day == DateTime::Today()) m_bIsNeedShowIconComplete = true;
  // Must follow the recording of the win, as it counts this day's crown. The gold is added to what
  // is owed, so an unpaid cup is kept.
  if (const auto cup = CupJustReached(day))
    AddToCounter(m_pChallengeData.m_nOwedCupGold, GetCupRewardNum(*cup));
}

int ChallengeManager::CrownsForCup(int index, DateTime day) {
  const int crowns[kCups] = {m_nMonthRewardTargetDay1, m_nMonthRewardTargetDay2, DaysInMonthOf(day)};
  return crowns[index];
}

std::optional<int> ChallengeManager::CupJustReached(DateTime day) const {
  const int crowns = GetCompleteDayInMonth(day);
  for (int index = 0; index < kCups; ++index) {
    // Equality and not "at least": 10 crowns give cup 0, but 11 give none, so a cup is granted
    // once.
    if (crowns == CrownsForCup(index, day)) return index;
  }
  return std::nullopt;
}

int ChallengeManager::GetCupRewardNum(int index) {
  return index >= 0 && index < kCups ? pRewardGoldNum[index] : 0;
}

int ChallengeManager::ResetShowCupReward() { return std::exchange(m_pChallengeData.m_nOwedCupGold, 0); }

// winTimes indexes the pictures directly and must be 0 to 3; 0 gives the small crown.
void ChallengeManager::SetMedalImage(int winTimes, Image& medalImage) {
  medalImage.SetSprite(fmt::format("{}/{}", kChallengeAtlas, kMedalPictures[winTimes])).SetNativeSize();
}
