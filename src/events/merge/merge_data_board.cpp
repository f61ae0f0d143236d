// The pieces on the board, and what a drop does to them.

#include <algorithm>

#include "events/merge/merge_data.h"
#include "frame/data_constant.h"

using namespace MergeCfg;

namespace {

// Cells count from 1, so neither 0 nor the -1 of a default piece is one.
bool IsCell(int boxIndex) { return boxIndex >= 1 && boxIndex <= kCellCount; }

}  // namespace

MergeItemData MergeItemData::Make(int boxIndex, int mergeId, int lv) {
  return {boxIndex, mergeId, lv, MergeCfg::IsBubble(mergeId) ? kBubbleSeconds : 0,
          DataConstant::KMergeTypeCinderella};
}

// Puts the bubble time in range and reports whether the rest can be used; kind, cell and level are
// only checked, not changed. A bubble with 0 seconds gets 1, and a plain piece loses any time it
// carries.
bool MergeItemData::Repair() {
  m_nBubbleTime = IsBubble() ? std::clamp(m_nBubbleTime, 1, kBubbleSeconds) : 0;
  const bool known = WithoutBubble(mMergeId) == kMain || mMergeId == kCoin || mMergeId == kMagicStick;
  return known && IsCell(mBoxIndex) && mLv >= 1 && mLv <= GetMaxMergeLvC(mMergeId);
}

const MergeItemData* MergeData::GetMergeItemDataOfBoxIndex(int boxIndex) const {
  const auto found = mpMergeItemDataDic.find(boxIndex);
  return found == mpMergeItemDataDic.end() ? nullptr : &found->second;
}

// Refuses a taken cell, while UpdateMergeItemData replaces what lies there.
bool MergeData::AddMergeItemData(const MergeItemData& piece) {
  return CheckCanAddItemOfBoxIndex(piece.mBoxIndex) && UpdateMergeItemData(piece);
}

bool MergeData::UpdateMergeItemData(const MergeItemData& piece) {
  if (!IsCell(piece.mBoxIndex)) return false;
  mpMergeItemDataDic[piece.mBoxIndex] = piece;
  return true;
}

std::vector<int> MergeData::FreeCells() const {
  std::vector<int> cells;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    if (CheckCanAddItemOfBoxIndex(cell)) cells.push_back(cell);
  }
  return cells;
}

bool MergeData::CheckCanMerge(const MergeItemData* first, const MergeItemData* second) {
  // The bubble and top checks on one piece cover both, since ids and levels must match. Comparing
  // addresses keeps a piece from merging with itself; an empty cell arrives here as null.
  return first && second && first != second && !first->IsBubble() && !first->IsAtTop() &&
         first->mMergeId == second->mMergeId && first->mLv == second->mLv;
}

bool MergeData::CheckCanMerge(int boxIndex1, int boxIndex2) const {
  return CheckCanMerge(GetMergeItemDataOfBoxIndex(boxIndex1), GetMergeItemDataOfBoxIndex(boxIndex2));
}

// Until the first merge, the tutorial's two pieces go nowhere but onto each other.
bool MergeData::TutorialForbids(int from, int to) {
  if (GetMergeGuide()) return false;
  return (from == kGuideFromCell && to != kGuideToCell) || (from == kGuideToCell && to != kGuideFromCell);
}

MergeDrop MergeData::ChangeMergeItemData(int formBoxIndex, int targetBoxIndex) {
  if (CheckCanAddItemOfBoxIndex(formBoxIndex) || !IsCell(targetBoxIndex) || formBoxIndex == targetBoxIndex ||
      TutorialForbids(formBoxIndex, targetBoxIndex)) {
    return MergeDrop::Refused;
  }
  if (CheckCanMerge(formBoxIndex, targetBoxIndex)) {
    MergeItemData& target = mpMergeItemDataDic[targetBoxIndex];
    // Two level 3 pieces leave one of level 4 on the target cell and free the source cell.
    target.Upgrade();
    SetCurMaxLv(std::max(GetCurMaxLv(), target.mLv));
    RemoveMergeItemData(formBoxIndex);
    return MergeDrop::Merged;
  }
  // Must be read before the swap, where operator[] puts a default piece in an empty target cell.
  const bool was_free = CheckCanAddItemOfBoxIndex(targetBoxIndex);
  std::swap(mpMergeItemDataDic[formBoxIndex], mpMergeItemDataDic[targetBoxIndex]);
  // The swap exchanged whole pieces, so the cell recorded in each no longer matches its key.
  for (const int cell : {formBoxIndex, targetBoxIndex}) mpMergeItemDataDic[cell].mBoxIndex = cell;
  if (!was_free) return MergeDrop::Swapped;
  // The default piece now lies on the source cell, and would count as a real one if it stayed.
  RemoveMergeItemData(formBoxIndex);
  return MergeDrop::Moved;
}
