#pragma once

#include <map>

#include "engine/platform/date_time.h"
#include "frame/save/record_fields.h"

// The three deals of a day. The last is played draw three.
enum class EChallengeType { ChallengeLevel1 = 0, ChallengeLevel2 = 1, ChallengeLevel3 = 2 };

enum class EChallengeLevelState { UnComplete = 0, Completed = 1 };

struct ChallengeDayInfo {
  ChallengeDayInfo() = default;
  explicit ChallengeDayInfo(DateTime dateTime) : m_pDate(dateTime) {}

  void CompleteLevel(EChallengeType challengeType);
  int GetDayWinTimes() const;
  bool IsCompletedAllToday() const;

  DateTime m_pDate;  // its midnight
  EChallengeLevelState m_eDayChall1State = EChallengeLevelState::UnComplete;
  EChallengeLevelState m_eDayChall2State = EChallengeLevelState::UnComplete;
  EChallengeLevelState m_eDayChall3State = EChallengeLevelState::UnComplete;

  RECORD_FIELDS(m_pDate, m_eDayChall1State, m_eDayChall2State, m_eDayChall3State)
  bool Repair();
};

// The saved calendar.
struct ChallengeData {
  // Adds the day when it is missing.
  ChallengeDayInfo& GetChallengeDayInfoByDateTime(DateTime dateTime) {
    return AddChallengeData(ChallengeDayInfo(dateTime));
  }
  // Gives the stored day, which is the older one if there was one.
  ChallengeDayInfo& AddChallengeData(const ChallengeDayInfo& dayInfo);
  void CompleteLevel(DateTime dateTime, EChallengeType challengeType);
  bool IsDayComplete(DateTime day) const;

  void ResetEveryDay() { m_bIsTodayFirstOpen = false; }
  void FirstOpenToday() { m_bIsTodayFirstOpen = true; }
  bool HasFirstOpenToday() const { return m_bIsTodayFirstOpen; }
  void FirstOpen() { m_bIsFirstOpen = true; }
  bool HasFirstOpen() const { return m_bIsFirstOpen; }

  bool m_bIsTodayFirstOpen = false;  // the calendar has been opened today
  bool m_bIsFirstOpen = false;       // it has ever been opened
  std::map<DateTime, ChallengeDayInfo> m_pAllChallengeDayInfos;
  int m_nOwedCupGold = 0;  // won, but not handed over by the calendar yet

  RECORD_FIELDS(m_bIsTodayFirstOpen, m_bIsFirstOpen, m_pAllChallengeDayInfos, m_nOwedCupGold)
  bool Repair();
};
