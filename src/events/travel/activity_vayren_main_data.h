#pragma once

#include <string>
#include <vector>

#include "events/rotation/activity_data_base.h"
#include "frame/save/record_fields.h"
#include "game/deals/draw_type.h"

// The saved state of the travel series.
struct ActivityVayrenMainData : ActivityDataBase {
  // Closes a series whose time is over, and starts one once enough hands are won.
  bool IsOpen();
  void StartNewActivity();
  void CloseActivity();
  int GetNextOpenNeedLevel();

  void CompleteLevel();
  bool IsCompletedAllLevel() const { return m_bIsCompleteAllLevel || m_nCurLevelIndex >= LevelCount(); }
  int LevelCount() const { return static_cast<int>(m_pLevelIds.size()); }

  void AddSpecialFestivalCfg();
  bool IsAddSpecialFestivalCfg() const;

  std::vector<int> m_pLevelIds;  // a deal for each level
  int m_nCurLevelIndex = 0;      // the next level to win
  int m_nCurRewardIndex = 0;     // where in m_pAllRewardIds the search for the final reward starts
  bool m_bIsActivityOpen = false;
  int m_nNeedCardLevel = 0;      // won hands in all before the next series
  bool m_bHasFirstShow = false;  // this series has been announced
  bool m_bIsCompleteAllLevel = false;
  std::vector<int> m_pAllRewardIds;  // the backgrounds on offer
  bool m_bIsAddSpecialFestivalCfg = false;
  // Won, but not yet handed to the reward screen, in the form of ParseRewards. It outlasts the series.
  std::string m_pUnpaidRewards;
  // What the last level pays, worked out once a series, so that the prize and the scenery that go with it
  // stay the same over restarts, also once the prize is won. Empty until the level table is first built.
  std::string m_pFinalRewards;

  RECORD_FIELDS(m_pStartTime, m_pEndTime, m_pLevelIds, m_nCurLevelIndex, m_nCurRewardIndex, m_bIsActivityOpen,
                m_nNeedCardLevel, m_bHasFirstShow, m_bIsCompleteAllLevel, m_pAllRewardIds,
                m_bIsAddSpecialFestivalCfg, m_pUnpaidRewards, m_pFinalRewards)
  bool Repair();

 private:
  void CreateLevelIds();
  int GetARandomLevelId(EDrawType eDrawType) const;
};
