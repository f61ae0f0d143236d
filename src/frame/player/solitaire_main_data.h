#pragma once

#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "frame/data_constant.h"
#include "frame/player/statistics_data.h"
#include "frame/save/record_fields.h"

// The player's main record. UserData owns the live one.
struct SolitaireMainData {
  static constexpr int kLastDrawOneLevel = 1600;
  static constexpr int kLastDrawThreeLevel = 760;
  static constexpr int kFirstRepeatedLevel = 51;  // where play goes on after the last level

  SolitaireMainData();

  int m_nPlayNum_1Card = 1;
  int m_nPlayNum_3Card = 1;
  int m_nPlayNum_Challeng = 1;

  // Each "change" is what has yet to fly into its counter.
  int m_nStarsNum = 0;  // ever earned
  int m_nCurStarsNum = 0;
  int m_nStarsChangeNum = 0;
  int m_nGoldNum = 0;
  int m_nGoldChangeNum = 0;
  int m_nMagicNum = 3;
  int m_nMagicChangeNum = 0;

  // Only kept for the file.
  int m_nShowEvaluationLayrerLevelId = 0;
  int m_nDidShowEvaluationLayrerNum = 0;
  bool m_bDidShowEvaluationLayrer = false;

  DateTime m_pEveryDayTime;  // the midnight of the next daily reset
  bool m_bEveryDayFirstEnter = false;

  // Settings.
  bool m_bIsBackgroundMusic = false;
  bool m_bIsEffect = true;
  bool m_bLeftHanded = false;
  bool m_b3CardPattern = false;
  bool m_bQuickCollection = true;
  bool m_bAutoHint = false;
  bool m_bIQ = false;

  int m_pUseLevelId_1Card = 1;
  int m_pUseLevelId_3Card = 1;
  int m_nWinCard1Num = 0;
  int m_nWinCard3Num = 0;
  int m_nWinCh1Num = 0;
  int m_nWinNumToday = 0;
  DataConstant::VHCountryNum m_eVHCountryNum = DataConstant::kVHCountryNum_None;
  StatisticsData m_pStatisticsData_Nor_1;
  StatisticsData m_pStatisticsData_Nor_3;
  StatisticsData m_pStatisticsData_Ch_1;
  DataConstant::HelpStatusType m_eHelpStatusType = DataConstant::kHelpStatusType_New;

  // What happens once in a player's life.
  bool m_bFirstEnterGame = false;
  bool m_bDidShowHowToPlayLayer = false;
  bool m_bDidShowFirstGuide = false;
  bool m_bDidShowGameOverDoubleGuide = false;
  bool m_bDidShowGameOverDoubleClick = false;
  bool m_bDidFirstChangeGameBg = false;

  double m_dEveryDayBestScore = 0;
  bool m_bRemoveAD = false;
  int m_nLastShowEvaluateLevel = 0;  // the total wins at the last rating prompt
  bool m_bIsNeedUMP = false;         // only kept for the file

  // A payout that was not collected yet, as reward text. It shares a file with the gold it turns into.
  std::string m_pOwedRewards;
  // The store's ids of the last sales granted, so that one it delivers again after a crash is not granted
  // twice. Beside the goods, the ids land on the disk with them.
  std::vector<std::string> m_pGrantedSales;
  static constexpr int kGrantedSalesKept = 32;

  RECORD_FIELDS(m_nPlayNum_1Card, m_nPlayNum_3Card, m_nPlayNum_Challeng, m_nStarsNum, m_nCurStarsNum,
                m_nStarsChangeNum, m_nGoldNum, m_nGoldChangeNum, m_nMagicNum, m_nMagicChangeNum,
                m_nShowEvaluationLayrerLevelId, m_nDidShowEvaluationLayrerNum, m_bDidShowEvaluationLayrer,
                m_pEveryDayTime, m_bEveryDayFirstEnter, m_bIsBackgroundMusic, m_bIsEffect, m_bLeftHanded,
                m_b3CardPattern, m_bQuickCollection, m_bAutoHint, m_bIQ, m_pUseLevelId_1Card,
                m_pUseLevelId_3Card, m_nWinCard1Num, m_nWinCard3Num, m_nWinCh1Num, m_nWinNumToday,
                m_eVHCountryNum, m_pStatisticsData_Nor_1, m_pStatisticsData_Nor_3, m_pStatisticsData_Ch_1,
                m_eHelpStatusType, m_bFirstEnterGame, m_bDidShowHowToPlayLayer, m_bDidShowFirstGuide,
                m_bDidShowGameOverDoubleGuide, m_bDidShowGameOverDoubleClick, m_bDidFirstChangeGameBg,
                m_dEveryDayBestScore, m_bRemoveAD, m_nLastShowEvaluateLevel, m_bIsNeedUMP, m_pOwedRewards,
                m_pGrantedSales)
  bool Repair();
};
