/*
 * Changes the player's amounts, wins and statistics, and tells which screens are owed. Amounts go
 * through Add, which limits the counter, marks the data as changed and asks for a save at the end
 * of the step. A won hand enters by SetStatisticsData, which updates the statistics of its mode
 * and then counts the win. The sum of those wins in turn decides when the rating prompt is due.
 */
#include "frame/player/user_data.h"

#include <algorithm>

#include "frame/events/event_manager.h"
#include "frame/save/counters.h"
#include "frame/vh_const_data.h"

namespace {

// A stored 0 or less counts as unset, so the first hand sets both: a first score of 500 gives 500
// and 500, then 300 lowers only the lowest.
template <class Stored, class T>
void KeepExtremes(Stored& highest, Stored& lowest, T value) {
  if (static_cast<T>(highest) < value || highest <= 0) highest = value;
  if (static_cast<T>(lowest) > value || lowest <= 0) lowest = value;
}

// The count must be 1 or more when the total is above 0. 900 points in 3 wins give 300; a total of
// 0 gives the latest value instead.
template <class Total, class T>
float Mean(Total total, int count, T latest) {
  return total > 0 ? static_cast<float>(total) / static_cast<float>(count) : static_cast<float>(latest);
}

}  // namespace

SolitaireMainData& UserData::Changed() {
  m_bIsDataChange = true;
  return Main();
}

void UserData::Add(int& counter, int amount) {
  AddToCounter(counter, amount);
  m_bIsDataChange = true;
  SaveAtStepEnd();
}

void UserData::AddMagicNum(int amount) {
  Add(Main().m_nMagicNum, amount);
  // Sent after the change, so that listeners read the new amount.
  EventManager::Dispatch(VHEventType::RefreshUserData);
}

void UserData::AddStars(int amount) {
  Add(Main().m_nCurStarsNum, amount);
  // Spending lowers only the current stars: 30 earned and 10 spent leave 20 to spend and 30 ever
  // earned.
  if (amount > 0) Add(Main().m_nStarsNum, amount);
}

void UserData::SetLeftHanded(bool on) {
  Main().m_bLeftHanded = on;
  EventManager::Dispatch(VHEventType::OnLeftHandModeChange);
}

// Counters near the largest int would overflow a plain sum; this one stops at the limit.
int UserData::GetAllWinNum() const {
  return SaturatingAdd(SaturatingAdd(Main().m_nWinCard1Num, Main().m_nWinCard3Num), Main().m_nWinCh1Num);
}

void UserData::AddWinNum(EDrawType mode, int wins) {
  if (mode == EDrawType::Draw1Cfg) Add(Main().m_nWinCard1Num, wins);
  if (mode == EDrawType::Draw3Cfg) Add(Main().m_nWinCard3Num, wins);
  if (mode == EDrawType::ChallengeCfg) Add(Main().m_nWinCh1Num, wins);
}

StatisticsData& UserData::GetStatisticsData(bool is_3_card, bool is_challenge) {
  // Challenge hands share one set of statistics, whether they draw one card or three.
  if (is_challenge) return Main().m_pStatisticsData_Ch_1;
  return is_3_card ? Main().m_pStatisticsData_Nor_3 : Main().m_pStatisticsData_Nor_1;
}

void UserData::SetStatisticsData(bool is_3_card, int score, float time, int moves, bool is_challenge) {
  m_bIsOneLevelEnd = true;
  SetStatisticsAllData(GetStatisticsData(is_3_card, is_challenge), score, time, moves);
  const EDrawType ordinary_mode = is_3_card ? EDrawType::Draw3Cfg : EDrawType::Draw1Cfg;
  // This goes through Add, so the save it asks for also takes the statistics written above.
  AddWinNum(is_challenge ? EDrawType::ChallengeCfg : ordinary_mode, 1);
}

void UserData::SetStatisticsAllData(StatisticsData& stats, int score, float time, int moves) {
  // Comes first, because the means below divide by this count.
  stats.AddWinGames(1);
  // Winning a hand that was not counted as a game would otherwise put the wins above the games.
  stats.m_nAllGames = std::max(stats.m_nAllGames, stats.m_nWinGames);

  stats.AddAllScore(static_cast<float>(score));
  stats.AddAllTime(time);
  stats.AddAllMove(moves);

  KeepExtremes(stats.m_nHighScore, stats.m_nMinScore, score);
  KeepExtremes(stats.m_dHighTimes, stats.m_dMinTimes, time);
  KeepExtremes(stats.m_nHighMoves, stats.m_nMinMoves, moves);

  stats.m_dMidScore = Mean(stats.m_dAllScore, stats.m_nWinGames, score);
  stats.m_dMidTimes = Mean(stats.m_dAllTime, stats.m_nWinGames, time);
  stats.m_dMidMoves = Mean(stats.m_nAllMove, stats.m_nWinGames, moves);
}

void UserData::ResetStatisticsData(bool is_3_card, bool is_challenge) {
  GetStatisticsData(is_3_card, is_challenge) = {};
  m_bIsDataChange = true;
}

bool UserData::CheckIsShowEvaluate() const {
  using namespace VHConstData;
  const int wins = GetAllWinNum();
  const bool at_mark = wins == ShowEvaluateLevel1 || wins == ShowEvaluateLevel2 || wins == ShowEvaluateLevel3;
  // If a mark were 10, the prompt would be due at 10 wins while the stored number is below 10;
  // EvaluateShown then stores 10 and ends it.
  return at_mark && wins > Main().m_nLastShowEvaluateLevel;
}

// Saved at once, so that a game killed afterwards does not ask again.
void UserData::EvaluateShown() {
  Main().m_nLastShowEvaluateLevel = GetAllWinNum();
  SaveData();
}

OwedScreen UserData::OwedRatingPrompt() const {
  return {ELayerName::EvaluateLayer, CheckIsShowEvaluate(), [] { Inst().EvaluateShown(); }};
}

OwedScreen UserData::OwedRules() const {
  return {ELayerName::HowToPlayLayer, !Main().m_bDidShowHowToPlayLayer,
          [] { Inst().Main().m_bDidShowHowToPlayLayer = true; }};
}
