/*
 * Turns moves, time and wins into points and IQ, and picks the praise after a win. The scoring
 * functions only compute from their arguments, while the GameData methods change the counters of
 * the running hand. ScoreMove reads the old and the current pile from the card, so the card must
 * already be in its new pile.
 */
#include "game/rules/scoring.h"

#include <fmt/core.h>

#include <algorithm>

#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/text/text_key.h"
#include "game/rules/game_data.h"

namespace {

constexpr int kDecayIQ = -4;

// A row for where the card came from, a column for where it went: column, foundation, stock or waste.
using MoveTable = int[3][3];
// Opposite moves cancel out: column to foundation gives 15, foundation to column -15. Keep the
// pairs matched when changing a value.
constexpr MoveTable kPoints = {{0, 15, -10}, {-15, 0, -25}, {10, 25, 0}};
constexpr MoveTable kIQ = {{0, 4, 0}, {0, 0, 0}, {2, 4, 0}};
// Looked up by the direction of the undo itself: taking a card back from a foundation to a column
// costs 5.
constexpr MoveTable kUndoIQ = {{-1, 4, -3}, {-5, 0, -5}, {2, 4, 0}};

int LookUp(const MoveTable& table, PileId from, PileId to) {
  const auto kind = [](PileId pile) {
    return piles::IsColumn(pile) ? 0 : piles::IsFoundation(pile) ? 1 : piles::IsStockOrWaste(pile) ? 2 : -1;
  };
  // A pile of no known kind, such as kNone, makes the move worth 0 and never reaches the table as
  // an index.
  return kind(from) < 0 || kind(to) < 0 ? 0 : table[kind(from)][kind(to)];
}

// A score of 1000 gives 89.89; the cap keeps the result at 99.99.
double PercentOfPlayersBeaten(double score) {
  return std::min<double>(0.9999f, 8e-6 * score - 1e-10 * score * score + 0.891f) * 100;
}

}  // namespace

int scoring::MovePoints(PileId from, PileId to) { return LookUp(kPoints, from, to); }

int scoring::CalculateIQScore(PileId oldIndex, PileId curIndex, bool isRevert) {
  return LookUp(isRevert ? kUndoIQ : kIQ, oldIndex, curIndex);
}

// 100 moves earn about 4700, and no win earns less than 1000. The cube is taken in double because
// it would overflow an int from 1291 moves on.
int scoring::WinBonus(int moves) {
  const double m = moves;
  return static_cast<int>(std::max(1000.0, 1.24 * (m * m) - 0.0018 * (m * m * m) - 292 * m + 23300));
}

scoring::WinTip scoring::ChooseWinTip(const WinFacts& facts) {
  if (facts.all_challenges_done) return {txt::kConqueredChallenges};
  if (facts.earlier_wins > 0 && facts.earlier_wins % 100 == 0) {
    return {txt::kReachedWins, std::to_string(facts.earlier_wins)};
  }
  if (facts.wins_today == 1) return {txt::kFirstWinToday};
  for (int mark : {5, 10, 15, 20}) {
    if (facts.wins_today == mark) return {txt::kNthWinToday, std::to_string(mark)};
  }
  return {txt::kYouBeatPlayers, fmt::format("{:.2f}", PercentOfPlayersBeaten(facts.score))};
}

void GameData::AddMoveNum() {
  AddToCounter(m_nMoveNum);
  EventManager::Dispatch(VHEventType::RefreshMovesChange);
}

void GameData::AddScoreNum(int var) { AddToCounter(m_nScoreNum, var); }

void GameData::AddSmartScore(int var) {
  m_pIQScore = std::clamp(SaturatingAdd(m_pIQScore, var), scoring::kMinIQ, scoring::kMaxIQ);
}

void GameData::AddTimeNum(float time) {
  // Written as a negation so that NaN is turned away too.
  if (!(time > 0)) return;
  UserData::Inst().m_bIsDataChange = true;
  m_dTimeNum += time;
  // At most one decay per call; after a long frame the rest follows in later calls.
  if (UserData::Inst().GetIQState() && m_dTimeNum > m_dIQTimeNum) {
    m_dIQTimeNum += kIQDecaySeconds;
    AddSmartScore(kDecayIQ);
  }
}

int GameData::ScoreMove(const CardData& card, bool isRevert) {
  if (card.m_eCardTargetStackIndex == piles::kNone) return 0;
  const int points = scoring::MovePoints(card.m_eOldCardStackIndex, card.m_eCardStackIndex);
  // Once the table lies open, points count double and IQ stands still. The return value remains
  // the single amount: 15 when 30 were added.
  if (CheckTabelAllCardFace()) {
    AddScoreNum(2 * points);
  } else {
    AddScoreNum(points);
    AddSmartScore(scoring::CalculateIQScore(card.m_eOldCardStackIndex, card.m_eCardStackIndex, isRevert));
  }
  return points;
}
