#pragma once

#include "engine/core/singleton.h"
#include "engine/platform/date_time.h"
#include "frame/save/record_fields.h"
#include "home/rewards/reward_data.h"

struct DailyBonusData {
  static constexpr int kDays = 7;

  DailyBonusData();

  void ClaimReward(DateTime offered_on);
  void CheckIsStartNewRound();

  bool m_bIsFirstRound = true;
  DateTime m_pLastLoginDate;  // the day of the last claim; at first, the day the record was made
  int m_nCurGetIndex = 0;     // days claimed in this round
  bool m_bIsOpen = false;
  int m_nOpenLevel;  // the total wins at which it opens

  RECORD_FIELDS(m_bIsFirstRound, m_pLastLoginDate, m_nCurGetIndex, m_bIsOpen, m_nOpenLevel)
  bool Repair();
};

// Rounds of seven rewards, one for each day on which the player comes. The days need not be consecutive.
class DailyBonusManager : public Singleton<DailyBonusManager> {
 public:
  void Initialize();
  void SaveData();

  // Whether a reward waits now. Asking opens the bonus, once its time has come.
  bool GetIsNeedShowDailyBonusState();
  bool IsFirstWeekRound() const { return m_pDailyBonusData.m_bIsFirstRound; }
  int GetCurIndex() const { return m_pDailyBonusData.m_nCurGetIndex; }
  RewardList GetRewardDataByIndex(int index) const;
  bool GivesBackground(int index) const;
  // Moves on to the next day, and saves. Paying is up to the caller. The claim counts for the day on which
  // the reward was offered, so that a claim after midnight leaves the new day its own.
  void ClaimReward(DateTime offered_on = DateTime::Today());

  DailyBonusData m_pDailyBonusData;

 private:
  bool bNeedShowDailyBonus = false;
};
