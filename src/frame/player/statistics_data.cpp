#include "frame/player/statistics_data.h"

#include <algorithm>

#include "frame/player/user_data.h"
#include "frame/save/counters.h"

namespace {

template <class Stored, class T>
void KeepExtremes(Stored& highest, Stored& lowest, T value) {
  if (static_cast<T>(highest) < value || highest <= 0) highest = value;
  if (static_cast<T>(lowest) > value || lowest <= 0) lowest = value;
}

template <class Total, class T>
float Mean(Total total, int count, T latest) {
  return total > 0 ? static_cast<float>(total) / static_cast<float>(count) : static_cast<float>(latest);
}

}  // namespace

bool StatisticsData::Repair() {
  RepairCounters(m_nAllGames, m_nWinGames, m_dAllScore, m_dAllTime, m_nAllMove, m_dHighTimes, m_dMinTimes,
                 m_dMidTimes, m_dMidScore, m_dMidMoves);
  return true;
}

void StatisticsData::AddAllGames(int num) {
  AddToCounter(m_nAllGames, num);
  UserData::Instance().m_bIsDataChange = true;
}

void StatisticsData::AddWinGames(int num) { AddToCounter(m_nWinGames, num); }
void StatisticsData::AddAllScore(float score) { m_dAllScore = std::max(m_dAllScore + score, 0.0); }
void StatisticsData::AddAllTime(float time) { m_dAllTime = std::max(m_dAllTime + time, 0.0); }
void StatisticsData::AddAllMove(int moves) { AddToCounter(m_nAllMove, moves); }

void StatisticsData::RecordWin(int score, float time, int moves) {
  AddWinGames(1);
  m_nAllGames = std::max(m_nAllGames, m_nWinGames);

  AddAllScore(static_cast<float>(score));
  AddAllTime(time);
  AddAllMove(moves);

  KeepExtremes(m_nHighScore, m_nMinScore, score);
  KeepExtremes(m_dHighTimes, m_dMinTimes, time);
  KeepExtremes(m_nHighMoves, m_nMinMoves, moves);

  m_dMidScore = Mean(m_dAllScore, m_nWinGames, score);
  m_dMidTimes = Mean(m_dAllTime, m_nWinGames, time);
  m_dMidMoves = Mean(m_nAllMove, m_nWinGames, moves);
}
