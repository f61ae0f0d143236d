/*
 * Stores the results of the daily challenges: a day holds the states of its three deals, and the
 * calendar maps dates to days. Recording a win adds a missing day, whereas asking whether a day is
 * complete leaves the map as it was. The keys are compared as they are given, so callers must pass
 * the midnight of the day.
 */
#include "home/challenge/challenge_data.h"

#include "frame/save/counters.h"
#include "frame/vh_const_data.h"

using enum EChallengeLevelState;

void ChallengeDayInfo::CompleteLevel(EChallengeType challengeType) {
  switch (challengeType) {
    case EChallengeType::ChallengeLevel1: m_eDayChall1State = Completed; break;
    case EChallengeType::ChallengeLevel2: m_eDayChall2State = Completed; break;
    case EChallengeType::ChallengeLevel3: m_eDayChall3State = Completed; break;
  }
}

int ChallengeDayInfo::GetDayWinTimes() const {
  // Each comparison counts as 0 or 1, so the sum runs from 0 to 3.
  return (m_eDayChall1State == Completed) + (m_eDayChall2State == Completed) +
         (m_eDayChall3State == Completed);
}

bool ChallengeDayInfo::IsCompletedAllToday() const {
  return GetDayWinTimes() == VHConstData::ChallengeDayLevelNum;
}

bool ChallengeDayInfo::Repair() {
  for (EChallengeLevelState* state : {&m_eDayChall1State, &m_eDayChall2State, &m_eDayChall3State}) {
    RepairRange(*state, UnComplete, Completed, UnComplete);
  }
  return true;
}

ChallengeDayInfo& ChallengeData::AddChallengeData(const ChallengeDayInfo& dayInfo) {
  // An existing day is kept and the argument ignored, so progress is not overwritten. The
  // reference stays valid while other days are added.
  return m_pAllChallengeDayInfos.try_emplace(dayInfo.m_pDate, dayInfo).first->second;
}

void ChallengeData::CompleteLevel(DateTime dateTime, EChallengeType challengeType) {
  GetChallengeDayInfoByDateTime(dateTime).CompleteLevel(challengeType);
}

bool ChallengeData::IsDayComplete(DateTime day) const {
  const auto found = m_pAllChallengeDayInfos.find(day);
  return found != m_pAllChallengeDayInfos.end() && found->second.IsCompletedAllToday();
}

bool ChallengeData::Repair() {
  // The key decides, so the date inside a day cannot disagree with its place in the map.
  for (auto& [day, info] : m_pAllChallengeDayInfos) info.m_pDate = day;
  RepairCounters(m_nOwedCupGold);
  return true;
}
