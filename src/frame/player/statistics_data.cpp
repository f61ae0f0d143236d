/*
 * Repairs the counters and adds to the totals; the extremes and means are worked out in
 * UserData::SetStatisticsAllData.
 */
#include "frame/player/statistics_data.h"

#include <algorithm>

#include "frame/player/user_data.h"
#include "frame/save/counters.h"

bool StatisticsData::Repair() {
  RepairCounters(m_nAllGames, m_nWinGames, m_dAllScore, m_dAllTime, m_nAllMove, m_dHighTimes, m_dMinTimes,
                 m_dMidTimes, m_nHighScore, m_nMinScore, m_dMidScore, m_nHighMoves, m_nMinMoves, m_dMidMoves);
  return true;
}

void StatisticsData::AddAllGames(int num) {
  AddToCounter(m_nAllGames, num);
  // The other adders leave this flag alone: UserData::SetStatisticsData, which runs them for a won
  // hand, gets it set through AddWinNum.
  UserData::Instance().m_bIsDataChange = true;
}

void StatisticsData::AddWinGames(int num) { AddToCounter(m_nWinGames, num); }
// With 5 stored, adding -8 gives 0, not -3.
void StatisticsData::AddAllScore(float score) { m_dAllScore = std::max(m_dAllScore + score, 0.0); }
void StatisticsData::AddAllTime(float time) { m_dAllTime = std::max(m_dAllTime + time, 0.0); }
void StatisticsData::AddAllMove(int moves) { AddToCounter(m_nAllMove, moves); }
