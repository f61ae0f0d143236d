#pragma once

#include <vector>

#include "frame/save/record_fields.h"

enum class ETreasureGridType { eGridType1_1, eGridType1_2, eGridType1_3, eGridType2_2, eGridType2_3 };

// Pictures are drawn tall; a wide treasure is turned.
enum class ERotateType { eRotate270, eRotate0, eRotate90 };

// A cell, counted from the top left; also the size of a grid.
struct TreasureGridPos {
  int x = 0;
  int y = 0;

  RECORD_FIELDS(x, y)
  bool operator==(const TreasureGridPos&) const = default;
};

// A 0 or a 1 for each cell of a level, as [x][y].
using TreasureGrid = std::vector<std::vector<int>>;

inline TreasureGrid EmptyTreasureGrid(TreasureGridPos size) {
  return TreasureGrid(size.x, std::vector<int>(size.y));
}

struct TreasureData {
  static constexpr int kPictureKinds = 8;
  static constexpr int kCoinId = 100;

  int m_pTreasureId = 0;
  ERotateType m_eTreasureRotate = ERotateType::eRotate0;
  ETreasureGridType m_eGridType = ETreasureGridType::eGridType1_1;
  TreasureGrid m_pAllGrids;
  std::vector<TreasureGridPos> m_pAllGridIndex;  // by y, then by x
  bool m_bIsCollectComplete = false;

  RECORD_FIELDS(m_pTreasureId, m_eTreasureRotate, m_eGridType, m_pAllGrids, m_pAllGridIndex,
                m_bIsCollectComplete)

  bool IsCoin() const { return m_pTreasureId == kCoinId; }
};

// How many pictures of one kind a level hides, and how many of them have reached the panel.
struct TreasureTargetInfo {
  int m_nTargetId = 0;
  int m_nTargetNum = 0;
  int m_nCurCollectNum = 0;
};
