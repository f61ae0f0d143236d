#pragma once

#include <array>

// The fixed rules of the merge board.
namespace MergeCfg {

inline constexpr int kSide = 5;
inline constexpr int kCellCount = kSide * kSide;  // numbered from 1, row by row from the top left

// The kinds of piece, by merge id.
inline constexpr int kCoin = 101;
inline constexpr int kSpare = 102;  // follows the magic stick's rules; nothing makes one
inline constexpr int kMagicStick = 103;
inline constexpr int kMain = 1001;
inline constexpr int kBubbleOffset = 10000;  // a bubble's id is this plus the id of the piece inside

inline constexpr int kTopMainLevel = 11;
inline constexpr int kTopSideLevel = 5;
inline constexpr int kBubbleSeconds = 30;
inline constexpr int kFirstProducingLevel = 4;  // a merge to this level or above gives side pieces

// The tutorial has the piece of the first cell dragged onto that of the second.
inline constexpr int kGuideFromCell = 13;
inline constexpr int kGuideToCell = 12;

constexpr bool IsSidePiece(int mergeId) { return mergeId >= kCoin && mergeId <= kMagicStick; }
constexpr bool IsBubble(int mergeId) { return mergeId >= kBubbleOffset && mergeId < 2 * kBubbleOffset; }
constexpr int WithoutBubble(int mergeId) { return IsBubble(mergeId) ? mergeId - kBubbleOffset : mergeId; }
constexpr int GetMaxMergeLvC(int mergeId) { return IsSidePiece(mergeId) ? kTopSideLevel : kTopMainLevel; }

struct Bubble {
  int chance = 0;  // in percent, that a merge to this level leaves one
  int needGold = 0;
  bool canAd = false;
};
Bubble BubbleOfLevel(int itemLv);
// Draws whether a merge to this level leaves a bubble.
bool GetProduceBubble(int itemLv);

// The weights of levels 1, 2 and 3 for a new piece.
std::array<int, 3> GetMergeItemLv(int highest_level);
// Draws the level of a new piece, which is never one that the player has yet to discover.
int DrawNewLevel(int highest_level);

// Draws a side piece for a merge to this level; -1 when it gives none.
int GetProduceItem(int itemLv);
// The gold or magic sticks that collecting the piece pays; 0 when it cannot be collected.
int GetRewardNumOfMergeId(int mergeId, int mergeLv);

}  // namespace MergeCfg
