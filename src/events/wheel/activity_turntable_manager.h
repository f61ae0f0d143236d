#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "frame/layers/owed_screen.h"
#include "frame/save/record_fields.h"
#include "home/rewards/reward_data.h"

// One segment of the wheel.
struct TurntableRewardData {
  EPropID m_nRewardId = EPropID::None;
  int m_nRewardNum = 0;
  int m_nWeight = 0;
  std::string m_rewardIconName;
};

struct ActivityTurntableData {
  ActivityTurntableData();

  void ResetData();
  void FinishSolitaireLevel();
  void FinishTurntable();
  void PopNew() { m_bHasPopNew = true; }

  int m_nFinishTurntableNum = 0;  // spins today
  int m_nCurFinishLevelNum = 0;   // wins toward the next spin
  // A spin waits to pop up at home. What takes the spin away, a spin or a new day, takes this too.
  bool m_bNeedPop = false;
  int m_nStartOpenLevel;  // the total wins that open the wheel
  bool m_bHasPopNew = false;

  RECORD_FIELDS(m_nFinishTurntableNum, m_nCurFinishLevelNum, m_bNeedPop, m_nStartOpenLevel, m_bHasPopNew)
  bool Repair();
};

// The prize wheel: wins earn spins, more for each spin of a day, and every fifth spin pays a bonus.
class ActivityTurntableManager : public Singleton<ActivityTurntableManager> {
 public:
  static constexpr int kSegments = 6;
  static constexpr int kSpinsPerBonus = 5;

  void Initialize();
  void SaveData() const;
  void ResetEveryDay();

  bool IsActivityOpen() const;
  void CompleteLevel();
  void GMAddFinishLevel(int count);

  int GetCurLevelCount() const { return m_pActivityData ? m_pActivityData->m_nCurFinishLevelNum : 0; }
  int GetTodayTurntableNum() const { return m_pActivityData ? m_pActivityData->m_nFinishTurntableNum : 0; }
  int GetCurTargetLevelCount() const { return GetTargetLevelCountByIndex(GetTodayTurntableNum()); }
  static int GetTargetLevelCountByIndex(int index);
  bool IsCanSpin() const { return GetCurLevelCount() >= GetCurTargetLevelCount(); }

  int GetRewardBasedOnWeight() const;  // a segment's index
  const TurntableRewardData& GetRewardDataByIndex(int index) const;
  void FinishedTurntable();

  // Both are asked after a spin; the index alternates from bonus to bonus.
  bool IsCanGetSpecialReward() const {
    return m_pActivityData && GetTodayTurntableNum() % kSpinsPerBonus == 0;
  }
  int GetSpecialRewardIndex() const { return GetTodayTurntableNum() / kSpinsPerBonus % 2; }

  bool GetTurntableNeedPop() const { return m_pActivityData && m_pActivityData->m_bNeedPop; }
  void PopTurntable();
  bool GetHasPopNew() const { return m_pActivityData && m_pActivityData->m_bHasPopNew; }
  void HasPopNew();
  // Once its target is reached; the first time the wheel can spin, its introduction.
  OwedScreen OwedPopUp() const;
  void ResetShowGetPropAni() { m_bIsShowGetProp = false; }

  std::unique_ptr<ActivityTurntableData> m_pActivityData;  // null until Initialize
  bool m_bIsShowGetProp = false;                           // the home icon has a win to show

 private:
  void InitReward();

  std::vector<TurntableRewardData> m_pAllRewardInfoList;
};
