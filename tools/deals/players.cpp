/*
 * Plays deals the way people might, to measure how hard they are. The plain player runs many quick
 * games on a Position and yields a win rate, with chance deciding when it overlooks or varies a
 * move. The hint follower has no chance in it: it plays the game's own hints on a real hand, once
 * for each way of following them.
 */
#include "deals/players.h"

#include <algorithm>

#include "deals/position.h"
#include "engine/platform/random.h"

namespace deals {
namespace {

constexpr float kOverlookChance = 0.05f;
constexpr float kWhimChance = 0.25f;  // of making any move instead of the most promising
constexpr int kIdlePasses = 3;        // redeals without a move before the plain player gives up
constexpr int kMostTurns = 600;

// Takes the position by value, so each game starts from the same deal.
bool PlainPlayerWins(Position position, RandomGenerator& random) {
  std::vector<Move> moves;
  int idle_passes = 0;
  for (int turn = 0; turn < kMostTurns && idle_passes < kIdlePasses; ++turn) {
    if (position.IsWon()) return true;
    moves.clear();
    position.ListTableMoves(moves);
    position.ListWasteMoves(moves);
    if (moves.empty() || random.Chance(kOverlookChance)) {
      // Counts a redeal only when there was nothing to play; one that follows an overlooked move
      // is free, and any move made sets the count back to 0.
      idle_passes += position.Draw().target == piles::kStock && moves.empty();
      continue;
    }
    position.Make(random.Chance(kWhimChance) ? random.Pick(moves)
                                             : std::ranges::min(moves, {}, &Move::purpose));
    idle_passes = 0;
  }
  return false;
}

// Where a tap sends the hinted card, which is not always where the hint points.
PileId TapTarget(GameData& hand, CardData* card) {
  hand.CheckCardCanMove(card, false, false);
  hand.CheckCardCanMove(card, true, true);
  return card->m_eCardTargetStackIndex;
}

// Reads what the last CheckHintCard left in the hand, so that call must come first, as it does in
// the follower's loop condition.
Step HintedStep(GameData& hand, bool by_tap) {
  const auto target = static_cast<PileId>(hand.m_eHintTargetIndex);
  if (target == piles::kStock) return {.target = target};
  if (target == piles::kWaste) return {hand.Top(piles::kStock)->getCardIndex(), target};
  CardData* card = hand.m_pHintList.front().get();
  return {card->getCardIndex(), by_tap ? TapTarget(hand, card) : target};
}

bool HintFollowerWins(GameData hand, bool by_tap, bool auto_collect) {
  for (int turn = 0; turn < kMostTurns && !hand.CheckGameOver() && hand.CheckHintCard(); ++turn) {
    const Step step = HintedStep(hand, by_tap);
    if (!Play(hand, step)) return false;
    // Auto-collect runs only after a step that itself went to a foundation.
    if (!auto_collect || !piles::IsFoundation(step.target)) continue;
    while (CardData* card = hand.PickCardToCollect()) hand.MoveCardData(card);
    Land(hand);
  }
  return hand.CheckGameOver();
}

}  // namespace

// All games draw on one generator, so they differ from each other while the same seed repeats the
// whole result. `games` must be above 0, and the percentage is rounded down: 2 wins of 3 give 66.
int PlainWinRate(const GameData& hand, int games, std::uint64_t seed) {
  const Position start(hand);
  RandomGenerator random(seed);
  int wins = 0;
  for (int game = 0; game < games; ++game) wins += PlainPlayerWins(start, random);
  return 100 * wins / games;
}

bool IsWonByHints(std::string_view deal_string) {
  for (bool by_tap : {false, true}) {
    for (bool auto_collect : {false, true}) {
      if (!HintFollowerWins(DealHand(deal_string, /*draw_three=*/false), by_tap, auto_collect)) return false;
    }
  }
  return true;
}

}  // namespace deals
