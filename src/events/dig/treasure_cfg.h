/*
 * Holds the dig's level table: each level's grid, its number of treasures by shape, its coins and
 * its reward. The placement code reads it to fill a grid.
 */
#pragma once

#include <string_view>

#include "events/dig/treasure_data.h"

struct TreasureCfgInfo {
  int m_nLevel;
  int m_nGridX;
  int m_nGridY;
  int m_nTreasureNum1_2;
  int m_nTreasureNum1_3;
  int m_nTreasureNum2_2;
  int m_nTreasureNum2_3;
  int m_nGoldNum;
  std::string_view m_rewardStr;
};

namespace treasure_cfg {

inline constexpr int kLevelCount = 10;

// Each m_nLevel equals its row's index, because the fallback layouts are picked by it. Row 4 hides
// 3*2 + 2*3 + 1*4 + 3 = 19 of its 25 cells.
inline constexpr TreasureCfgInfo m_pAllLevelCfg[kLevelCount] = {
    {0, 3, 3, 3, 0, 0, 0, 0, "1|100"}, {1, 4, 4, 2, 1, 0, 0, 0, "1|150"}, {2, 4, 4, 2, 2, 0, 0, 2, "1|200"},
    {3, 5, 5, 3, 0, 1, 0, 0, "1|250"}, {4, 5, 5, 3, 2, 1, 0, 3, "2|1"},   {5, 6, 5, 0, 1, 2, 1, 0, "1|300"},
    {6, 6, 5, 2, 0, 2, 1, 4, "2|1"},   {7, 6, 6, 2, 1, 3, 0, 0, "1|400"}, {8, 6, 6, 2, 0, 2, 1, 4, "1|500"},
    {9, 7, 6, 3, 0, 1, 2, 0, "2|2"},
};

// The cells that the tutorial's two steps point at: the first treasure of its layout.
inline constexpr TreasureGridPos kGuideCells[] = {{0, 1}, {1, 1}};

}  // namespace treasure_cfg
