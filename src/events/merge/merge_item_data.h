#pragma once

#include "events/merge/merge_cfg.h"
#include "frame/save/record_fields.h"

// One piece on the merge board.
struct MergeItemData {
  int mBoxIndex = -1;
  int mMergeId = -1;
  int mLv = -1;
  int m_nBubbleTime = 0;  // seconds until a bubble bursts
  int mMergeType = -1;    // the DataConstant::MergeType of its board

  RECORD_FIELDS(mBoxIndex, mMergeId, mLv, m_nBubbleTime, mMergeType)
  bool Repair();
  bool operator==(const MergeItemData&) const = default;

  // A new piece; a bubble has all its time left.
  static MergeItemData Make(int boxIndex, int mergeId, int lv);

  bool IsBubble() const { return MergeCfg::IsBubble(mMergeId); }
  bool IsAtTop() const { return mLv >= MergeCfg::GetMaxMergeLvC(mMergeId); }
  int Pay() const { return MergeCfg::GetRewardNumOfMergeId(mMergeId, mLv); }
  void Upgrade() {
    if (!IsAtTop()) ++mLv;
  }
};
