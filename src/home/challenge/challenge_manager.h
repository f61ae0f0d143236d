#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "frame/layers/owed_screen.h"
#include "home/challenge/challenge_data.h"

class Image;

inline constexpr char kChallengeAtlas[] = "SpriteAtlas/Challenge";

// The daily challenge: three fixed deals for every day. Each win earns the day a better medal, the third a
// crown, and the crowns of a month earn up to three cups.
class ChallengeManager : public Singleton<ChallengeManager> {
 public:
  static constexpr int kCups = 3;

  void Initialize();
  void SaveData() const;
  void ResetEveryDay() { m_pChallengeData.ResetEveryDay(); }

  bool CheckActivityIsOpen() const;
  bool ChallengeHasOpen() const { return m_bIsOpen; }
  void SetChallengeOpen() { m_bIsOpen = true; }

  // The calendar. Days are midnights.
  DateTime GetInitialDate() const { return pInitialDate; }
  const ChallengeDayInfo& GetChallengeDayInfoByDateTime(DateTime dateTime);  // adds a missing day
  int GetCompleteDayInMonth(DateTime curSelectDate) const;
  int GetCompleteDayAll() const;
  // Both give the latest day with a deal left to win, or else the first one that they search.
  DateTime GetDefaultUncompleteDay() const;
  DateTime GetUncompletedDayInMonth(int year, int month) const;

  // The hand.
  DateTime GetCurSelectedDay();
  void SetCurSelectedDay(DateTime dateTime) { pCurSelectedDay = dateTime; }
  const ChallengeDayInfo& GetCurSelectedDayInfo() {
    return GetChallengeDayInfoByDateTime(GetCurSelectedDay());
  }
  void SetCurChallengeType(EChallengeType challengeType) { eCurChallengeType = challengeType; }
  bool Is3CardPattern() const { return eCurChallengeType == EChallengeType::ChallengeLevel3; }
  int GetCurLevelId();
  bool IsChallengeLevelPlaying() const;
  void CompleteLevel();

  // The cups of the month of `day`.
  static int CrownsForCup(int index, DateTime day);
  std::optional<int> CupJustReached(DateTime day) const;
  static int GetCupRewardNum(int index);

  // What a win leaves for the screens to show. Each clears its own.
  bool GetIsShowChallengeAchieveTip() const { return bIsShowChallengeAchieveTip; }
  void ShowChallengeAchieveTip() { bIsShowChallengeAchieveTip = false; }
  DateTime GetCompleteDay() const { return pCompletePlayAnim; }
  void ResetCompleteDay() { pCompletePlayAnim = {}; }
  bool IsNeedShowCrownAnim() const { return m_bIsNeedShowCrownAnim; }
  void ResetShowCrownAnim() { m_bIsNeedShowCrownAnim = false; }
  bool IsNeedShowIconCompleteAnim() const { return m_bIsNeedShowIconComplete; }
  void ResetShowIconCompleteAnim() { m_bIsNeedShowIconComplete = false; }
  bool IsNeedShowCupRewardAnim() const { return m_pChallengeData.m_nOwedCupGold > 0; }
  int ResetShowCupReward();  // gives the gold, which the caller now has to pay

  bool HasFirstOpenToday() const { return m_pChallengeData.HasFirstOpenToday(); }
  void FirstOpenToday() { m_pChallengeData.FirstOpenToday(); }
  bool HasFirstOpen() const { return m_pChallengeData.HasFirstOpen(); }
  void FirstOpen() { m_pChallengeData.FirstOpen(); }
  OwedScreen OwedHelp() const;  // at the calendar's first opening ever

  static void SetMedalImage(int winTimes, Image& medalImage);

  ChallengeData m_pChallengeData;

 private:
  DateTime LatestUnfinishedDay(DateTime first, DateTime last) const;

  const DateTime pInitialDate{2023, 1, 1};
  DateTime pCurSelectedDay;
  EChallengeType eCurChallengeType = EChallengeType::ChallengeLevel1;
  DateTime pCompletePlayAnim;  // the day whose new medal has not been shown yet
  bool m_bIsNeedShowCrownAnim = false;
  bool m_bIsNeedShowIconComplete = false;
  bool m_bIsOpen = false;
  bool bIsShowChallengeAchieveTip = false;
};

inline DateTime FirstOfMonth(DateTime day) { return {day.Year(), day.Month(), 1}; }
inline int DaysInMonthOf(DateTime day) { return DateTime::DaysInMonth(day.Year(), day.Month()); }
