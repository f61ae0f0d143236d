#pragma once

#include "events/dig/treasure_data.h"
#include "events/rotation/activity_data_base.h"

enum class TreasureDigGuideStep { GuideStep1, GuideStep2, GuideFinish };

struct ActivityTreasureDiggingData : ActivityDataBase {
  static constexpr int kFirstHammers = 3;
  static constexpr int kVideosPerDay = 5;

  int m_nHammerProp = kFirstHammers;
  int m_nCurLevel = 0;      // from 0; the number of levels once the last is done
  bool m_bIsDelay = false;  // the extension was bought
  int m_nNeedCardLevel = 0;
  DateTime m_pDelayEndTime;  // the end of the grace day, in which the extension is on sale
  std::vector<TreasureData> m_pCurLevelAllTreasure;
  TreasureGrid m_pCurLevelAllGridState;  // 1 is dug
  bool m_bIsOpening = false;
  TreasureDigGuideStep m_eGuideStep = TreasureDigGuideStep::GuideStep1;
  bool m_bHasFirstShow = false;
  bool m_bDelayBuyHasFirstShow = false;  // the offer has opened by itself
  DateTime m_pLastADDate;
  int m_nCanAdNum = -1;
  // The level whose reward has been handed over, and which only waits for its level-up.
  int m_nPaidLevel = -1;

  RECORD_FIELDS(m_pStartTime, m_pEndTime, m_nHammerProp, m_nCurLevel, m_bIsDelay, m_nNeedCardLevel,
                m_pDelayEndTime, m_pCurLevelAllTreasure, m_pCurLevelAllGridState, m_bIsOpening, m_eGuideStep,
                m_bHasFirstShow, m_bDelayBuyHasFirstShow, m_pLastADDate, m_nCanAdNum, m_nPaidLevel)
  bool Repair();
  // Whether the treasures and the dug cells make a level of this size that can be finished.
  bool HasBoardOf(TreasureGridPos size) const;

  void StartNewActivity();
  void CompleteActivity();
  void SetNextOpenCardLevel(int wins) { m_nNeedCardLevel = wins; }

  bool IsCanShowDelayTip() const;
  void DelayActivity();
  bool IsDelayUIHasFirstShow() const { return m_bDelayBuyHasFirstShow; }
  void ShowDelayUI() { m_bDelayBuyHasFirstShow = true; }

  void FinishSolitaireLevel(int hammers);
  int GetCanAdNum();
  void SetCanAdNum(int videos) { m_nCanAdNum = videos; }

  bool IsGuideFinish() const { return m_eGuideStep == TreasureDigGuideStep::GuideFinish; }
  void LevelUp() { ++m_nCurLevel; }
  void ActivityLevelUpSetTreasureData(const std::vector<TreasureData>& list) {
    m_pCurLevelAllTreasure = list;
  }
  void ActivityLevelUpResetGrid(TreasureGridPos size) { m_pCurLevelAllGridState = EmptyTreasureGrid(size); }
  std::vector<TreasureData>& GetCurTreasureDatas() { return m_pCurLevelAllTreasure; }
  void OpenChessGrid(int x, int y) { m_pCurLevelAllGridState.at(x).at(y) = 1; }
};
