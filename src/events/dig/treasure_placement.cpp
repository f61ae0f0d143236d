// Where a level's treasures lie, which pictures they show and how those are turned.

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/platform/random.h"
#include "events/dig/activity_treasure_dig_mananger.h"

namespace {

using enum ETreasureGridType;
using enum ERotateType;

constexpr int kMaxFailedDraws = 20;  // of one shape, before the level starts over
constexpr int kMaxRestarts = 200;

// A layout lists its treasures; each cell is two digits, x and y.
constexpr std::string_view kGuideLayout = "01 11,12 22,20 21";
// Indexed by m_nLevel, so the order must follow the level table. "00 01" is column 0, rows 0 and
// 1: a tall piece of two. One digit for each coordinate limits a grid to ten a side.
constexpr std::string_view defaultCfgLevel[treasure_cfg::kLevelCount] = {
    "00 01,12 22,20 21",
    "00 01,13 23 33,21 22",
    "10 20,30 31,13 23 33,01 02 03",
    "10 11,03 04,30 40,21 22 31 32",
    "02 03 12 13,11 21 31,42 43 44,30 40,33 34,04 14,00,20,32",
    "31 32 33 41 42 43,10 11 20 21,03 04 13 14,02 12 22",
    "01 02 11 12 21 22,30 31 40 41,13 14 23 24,42 43 44,10,33,51,54",
    "00 01 02 10 11 12,23 24 33 34,40 41 50 51,31 32,43 53",
    "32 33 42 43 52 53,10 11 20 21,24 25 34 35,12 13 14,02 03",
    "21 22 23 31 32 33,50 51 60 61,14 15 24 25,02 12,44 45,42 43 52 53 62 63",
};

// Columns and rows of each shape when it stands tall.
constexpr TreasureGridPos kTallSizes[] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}};

// The cell count is enough to tell the shapes apart, as they have 1, 2, 3, 4 and 6 cells. The
// index is cast to the enum, so kTallSizes must keep the enum's order. Any other count is taken
// for a piece of two.
ETreasureGridType ShapeOf(int cells) {
  for (int shape = 0; shape < std::ssize(kTallSizes); ++shape) {
    if (kTallSizes[shape].x * kTallSizes[shape].y == cells) return ETreasureGridType{shape};
  }
  return eGridType1_2;
}

// Each shape but the coin's has two pictures.
int DrawPicture(ETreasureGridType shape) {
  if (shape == eGridType1_1) return TreasureData::kCoinId;
  // Range leaves out its upper end: eGridType1_2 gives 0 or 1, and eGridType2_3 gives 6 or 7, the
  // last of the kPictureKinds.
  return 2 * (static_cast<int>(shape) - 1) + Random::Inst().Range(0, 2);
}

// Relies on the order of CellsOf: the first cell is the top left corner, the last the bottom
// right. A tall piece stays upright, a wide one gets a quarter turn either way, and a square may
// get any of the three. eRotate0 stands last in kTurns so that a range of 2 leaves it out.
ERotateType DrawRotation(const std::vector<TreasureGridPos>& cells) {
  constexpr ERotateType kTurns[] = {eRotate90, eRotate270, eRotate0};
  const int across = cells.back().x - cells.front().x;
  const int down = cells.back().y - cells.front().y;
  if (cells.size() == 1 || across < down) return eRotate0;
  return kTurns[Random::Inst().Range(0, across == down ? 3 : 2)];
}

std::vector<TreasureGridPos> CellsOf(const TreasureGrid& grid) {
  std::vector<TreasureGridPos> cells;
  for (int y = 0; y < std::ssize(grid.front()); ++y) {
    for (int x = 0; x < std::ssize(grid); ++x) {
      if (grid[x][y] == 1) cells.push_back({x, y});
    }
  }
  return cells;
}

// Adds one grid for each position of the block; a block too large for the grid adds none.
void AddPlacements(TreasureGridPos block, TreasureGridPos size, std::vector<TreasureGrid>& placements) {
  for (int left = 0; left + block.x <= size.x; ++left) {
    for (int top = 0; top + block.y <= size.y; ++top) {
      TreasureGrid& grid = placements.emplace_back(EmptyTreasureGrid(size));
      for (int x = left; x < left + block.x; ++x) std::fill_n(grid[x].begin() + top, block.y, 1);
    }
  }
}

}  // namespace

void ActivityTreasureDigMananger::SelectRandomGrids(bool isReSelect) {
  if (!m_pActivityData->IsGuideFinish()) return SelectGuideGrids();
  m_nSelectRandomCount = isReSelect ? m_nSelectRandomCount + 1 : 0;
  // The count starts at 0 and grows by one with each restart, so 200 random attempts are made
  // before the fixed layout is used. This also bounds the recursion below.
  if (m_nSelectRandomCount >= kMaxRestarts) return SetDefaultGridsCfg();
  m_pSelectedGrids.clear();
  const TreasureCfgInfo& level = GetLevelCfg();
  // Large shapes go first, while there is the most room. The chain stops at the first shape that
  // fails.
  if (PlaceShape(eGridType2_3, level.m_nTreasureNum2_3) &&
      PlaceShape(eGridType2_2, level.m_nTreasureNum2_2) &&
      PlaceShape(eGridType1_3, level.m_nTreasureNum1_3) &&
      PlaceShape(eGridType1_2, level.m_nTreasureNum1_2) && PlaceShape(eGridType1_1, level.m_nGoldNum)) {
    return;
  }
  // The failed attempt has already added treasures here, and they would stay beside the new ones.
  // A first call does not clear the list, so it must come in empty.
  m_pCreateAllTreasureData.clear();
  SelectRandomGrids(true);
}

// False after too many draws that overlap. Coins never fail: every level leaves room for them.
bool ActivityTreasureDigMananger::PlaceShape(ETreasureGridType gridType, int count) {
  if (count > 0) GenerateAllPossibleGrids(gridType);
  // Failures add up over all pieces of the shape; a success does not reset them.
  for (int failures = 0; count > 0;) {
    const auto drawn = m_pGrids.begin() + Random::Inst().Range(0, static_cast<int>(m_pGrids.size()));
    if (CheckLevelOverlappingCells(m_pSelectedGrids, *drawn)) {
      if (gridType != eGridType1_1 && ++failures == kMaxFailedDraws) return false;
      continue;
    }
    m_pSelectedGrids.push_back(*drawn);
    RandomGridTarget(*drawn, gridType);
    // Must follow the two uses of drawn, since erasing invalidates it.
    m_pGrids.erase(drawn);
    --count;
  }
  return true;
}

void ActivityTreasureDigMananger::GenerateAllPossibleGrids(ETreasureGridType gridType) {
  const TreasureGridPos tall = kTallSizes[static_cast<int>(gridType)];
  m_pGrids.clear();
  AddPlacements(tall, GetChessGrid(), m_pGrids);
  // A square has no second orientation and would be listed twice. A piece of two in a 3 by 3 grid
  // has 6 tall and 6 wide places, 12 in all.
  if (tall.x != tall.y) AddPlacements({tall.y, tall.x}, GetChessGrid(), m_pGrids);
}

bool ActivityTreasureDigMananger::CheckLevelOverlappingCells(const std::vector<TreasureGrid>& selectGrids,
                                                             const TreasureGrid& grid) const {
  for (const TreasureGridPos cell : CellsOf(grid)) {
    for (const TreasureGrid& taken : selectGrids) {
      if (taken[cell.x][cell.y] == 1) return true;
    }
  }
  return false;
}

void ActivityTreasureDigMananger::RandomGridTarget(const TreasureGrid& grid, ETreasureGridType gridType) {
  const std::vector<TreasureGridPos> cells = CellsOf(grid);
  m_pCreateAllTreasureData.push_back({DrawPicture(gridType), DrawRotation(cells), gridType, grid, cells});
}

void ActivityTreasureDigMananger::PlaceLayout(std::string_view layout) {
  m_pSelectedGrids.clear();
  for (const std::string_view treasure : Split(layout, ',')) {
    const auto cells = Split(treasure, ' ');
    TreasureGrid& grid = m_pSelectedGrids.emplace_back(EmptyTreasureGrid(GetChessGrid()));
    // The checked access throws if a layout names a cell outside the level's grid.
    for (const std::string_view cell : cells) grid.at(cell[0] - '0').at(cell[1] - '0') = 1;
    RandomGridTarget(grid, ShapeOf(static_cast<int>(cells.size())));
  }
}

void ActivityTreasureDigMananger::SetDefaultGridsCfg() {
  PlaceLayout(defaultCfgLevel[GetLevelCfg().m_nLevel]);
}

void ActivityTreasureDigMananger::SelectGuideGrids() {
  PlaceLayout(kGuideLayout);
  // The layout's pieces all have two cells, and 0 is a picture of that shape. Their turns are
  // still random.
  for (TreasureData& treasure : m_pCreateAllTreasureData) treasure.m_pTreasureId = 0;
}
