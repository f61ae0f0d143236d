/*
 * Answers the board's rule questions from fixed tables and random draws: the level of a new piece,
 * what a merge leaves behind and what collecting pays. It keeps no state between calls.
 */
#include "events/merge/merge_cfg.h"

#include <algorithm>

#include "engine/platform/random.h"

namespace MergeCfg {
namespace {

constexpr int kFirstBubbleLevel = 3;
constexpr Bubble kBubbles[] = {
    {20, 200, true},   {25, 350, true},   {30, 600, true},    {35, 1000, true},  {40, 1600, false},
    {45, 2800, false}, {50, 5000, false}, {100, 8000, false}, {0, 13000, false},
};
constexpr int kCoinGold[kTopSideLevel] = {6, 20, 50, 120, 250};
constexpr int kCoinPercent = 60;

int DrawPercent() { return Random::Inst().Fresh().Range(0, 100); }

}  // namespace

Bubble BubbleOfLevel(int itemLv) {
  // Levels 3 to 11 use entries 0 to 8; any other level gets a chance of zero.
  return itemLv >= kFirstBubbleLevel && itemLv <= kTopMainLevel ? kBubbles[itemLv - kFirstBubbleLevel]
                                                                : Bubble{};
}

bool GetProduceBubble(int itemLv) { return DrawPercent() < BubbleOfLevel(itemLv).chance; }

std::array<int, 3> GetMergeItemLv(int highest_level) {
  if (highest_level >= 10) return {40, 40, 20};
  if (highest_level >= 8) return {70, 20, 10};
  if (highest_level >= 2) return {90, 5, 5};
  return {100, 0, 0};
}

int DrawNewLevel(int highest_level) {
  const auto [first, second, third] = GetMergeItemLv(highest_level);
  const int draw = Random::Inst().Fresh().Range(0, first + second + third);
  // With weights 70, 20 and 10, a draw of 69 gives level 1, 70 to 89 level 2, and 90 or more level
  // 3.
  const int level = draw < first ? 1 : draw < first + second ? 2 : 3;
  // At a highest level of 2, a drawn 3 becomes 2; at 0 the result is 1.
  return std::min(level, std::max(highest_level, 1));
}

int GetProduceItem(int itemLv) {
  if (itemLv < kFirstProducingLevel) return -1;
  return DrawPercent() < kCoinPercent ? kCoin : kMagicStick;
}

int GetRewardNumOfMergeId(int mergeId, int mergeLv) {
  // Coins pay at levels 1 to 5, other side pieces a single stick at level 5.
  if (mergeId == kCoin) return mergeLv >= 1 && mergeLv <= kTopSideLevel ? kCoinGold[mergeLv - 1] : 0;
  return IsSidePiece(mergeId) && mergeLv == kTopSideLevel ? 1 : 0;
}

}  // namespace MergeCfg
