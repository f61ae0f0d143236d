/*
 * Holds a mode's running totals together with the figures drawn from them. A won hand passes
 * through UserData::SetStatisticsAllData, which first raises the totals with the Add methods and
 * then writes the extremes and means straight into the fields. The means are stored, not computed
 * on reading, so a change to a total leaves them as they were until the next win.
 */
#pragma once

#include "frame/save/record_fields.h"

// The statistics of one game mode. High, Min and Mid are the largest, smallest and mean over won hands;
// 0 or below in one of them means that nothing is recorded yet. Times are seconds.
class StatisticsData {
 public:
  int m_nAllGames = 0;
  int m_nWinGames = 0;
  // Kept as double because a float has 24 bits of precision: 16777216 + 1 stays 16777216 there, so
  // small additions to a long total would be lost.
  double m_dAllScore = 0;
  double m_dAllTime = 0;
  int m_nAllMove = 0;
  double m_dHighTimes = 0;
  double m_dMinTimes = 0;
  double m_dMidTimes = 0;
  int m_nHighScore = 0;
  int m_nMinScore = 0;
  double m_dMidScore = 0;
  int m_nHighMoves = 0;
  int m_nMinMoves = 0;
  double m_dMidMoves = 0;

  RECORD_FIELDS(m_nAllGames, m_nWinGames, m_dAllScore, m_dAllTime, m_nAllMove, m_dHighTimes, m_dMinTimes,
                m_dMidTimes, m_nHighScore, m_nMinScore, m_dMidScore, m_nHighMoves, m_nMinMoves, m_dMidMoves)
  bool Repair();

  int GetAllGames() const { return m_nAllGames; }
  int GetWinGames() const { return m_nWinGames; }
  // Narrowed to float for callers, so a large total read here can differ a little from the stored
  // one.
  float GetAllScore() const { return static_cast<float>(m_dAllScore); }
  float GetAllTime() const { return static_cast<float>(m_dAllTime); }
  int GetAllMove() const { return m_nAllMove; }
  float GetHighTimes() const { return static_cast<float>(m_dHighTimes); }
  float GetMinTimes() const { return static_cast<float>(m_dMinTimes); }
  float GetMidTimes() const { return static_cast<float>(m_dMidTimes); }
  int GetHighScore() const { return m_nHighScore; }
  int GetMinScore() const { return m_nMinScore; }
  float GetMidScore() const { return static_cast<float>(m_dMidScore); }
  int GetHighMoves() const { return m_nHighMoves; }
  int GetMinMoves() const { return m_nMinMoves; }
  float GetMidMoves() const { return static_cast<float>(m_dMidMoves); }

  // The setters store the value as given: no limit at 0, no new means, and no mark in UserData
  // that something changed.
  void SetAllGames(int value) { m_nAllGames = value; }
  void SetWinGames(int value) { m_nWinGames = value; }
  void SetAllScore(float value) { m_dAllScore = value; }
  void SetAllTime(float value) { m_dAllTime = value; }
  void SetAllMove(int value) { m_nAllMove = value; }
  void SetHighTimes(float value) { m_dHighTimes = value; }
  void SetMinTimes(float value) { m_dMinTimes = value; }
  void SetMidTimes(float value) { m_dMidTimes = value; }
  void SetHighScore(int value) { m_nHighScore = value; }
  void SetMinScore(int value) { m_nMinScore = value; }
  void SetMidScore(float value) { m_dMidScore = value; }
  void SetHighMoves(int value) { m_nHighMoves = value; }
  void SetMinMoves(int value) { m_nMinMoves = value; }
  void SetMidMoves(float value) { m_dMidMoves = value; }

  // The totals never fall below 0.
  void AddAllGames(int num);
  void AddWinGames(int num);
  void AddAllScore(float score);
  void AddAllTime(float time);
  void AddAllMove(int moves);
};
