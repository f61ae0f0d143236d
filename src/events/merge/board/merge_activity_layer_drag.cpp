// Pressing, dragging and dropping, and what a merge brings.

#include <algorithm>

#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "events/merge/board/merge_activity_layer.h"
#include "events/merge/board/merge_item.h"
#include "events/merge/templates.h"
#include "frame/sound/audio_manager.h"

using namespace MergeCfg;

namespace {

constexpr float kSwapSeconds = 0.3f;
constexpr float kPanelDelayAfterDrag = 0.2f;

// Picks the number of the burst clip. A side piece uses its own level, any other piece half of it
// rounded down: level 7 plays burst 3.
int BurstLevelOf(const MergeItem& merged) {
  return IsSidePiece(merged.GetMergeId()) ? merged.GetLv() : merged.GetLv() / 2;
}

}  // namespace

// The cells divide mChessboard evenly.
int MergeActivityLayer::GetLineAndColOfPos(Vec2 position) const {
  // Works in canvas units, so the world position is converted first. A point off the board gives
  // -1, which callers take as no cell.
  const Rect board = mChessboard->CanvasBounds();
  const Vec2 point = position * kCanvasUnitsPerWorldUnit;
  if (!board.Contains(point)) return -1;
  const float pitch = board.Size().x / kSide;
  const auto index = [pitch](float distance) {
    // A distance equal to the board's full side would give kSide, one past the last index, so it
    // is held to the last row or column.
    return std::min(static_cast<int>(distance / pitch), kSide - 1);
  };
  // Rows count down from the top edge and columns from the left, both from 0, while cells count
  // from 1. Row 1, column 2 is cell kSide + 3.
  return kSide * index(board.max.y - point.y) + index(point.x - board.min.x) + 1;
}

// The cell under the piece where it is now, which during a drag can differ from the cell the
// record has it in.
int MergeActivityLayer::SelectItemBoxIndexDelegate() const {
  return m_pSelectItem ? GetLineAndColOfPos(m_pSelectItem->Position()) : -1;
}

void MergeActivityLayer::OnItemPressed(MergeItem& item) {
  if (m_pSelectItem && m_pSelectItem != &item) m_pSelectItem->HiddenSelectAnimation();
  m_pSelectItem = item;
  // Stays set until the release, and keeps the end of an earlier merge from starting its select
  // animation under the player's finger.
  m_bHaveItemMove = true;
  // Two different fingers: the first call destroys the tutorial's dragging one, the second hides
  // the idle hint's tapping one.
  HiddenFingerAction();
  HideFingerAction();
  for (const auto& [cell, other] : m_pMergeItemDic) {
    if (MergeData::Instance().CheckCanMerge(item.GetBoxIndex(), cell)) other->ShowOutLine();
  }
}

void MergeActivityLayer::HideAllOutline() {
  for (const auto& [cell, item] : m_pMergeItemDic) item->HideOutLine();
}

void MergeActivityLayer::MergeItemMoveDelegate() { HiddenBubbleAdNode(); }

void MergeActivityLayer::OnItemDragged(MergeItem& item) {
  const int cell = GetLineAndColOfPos(item.Position());
  // Off the board, or over a cell that cannot merge, the last lit partner stays lit. Drop relies
  // on this to accept a near miss.
  if (!MergeData::Instance().CheckCanMerge(item.GetBoxIndex(), cell)) return;
  if (m_pLastItem == m_pMergeItemDic.at(cell)) return;
  HiddenCanMergeLight();
  m_pLastItem = m_pMergeItemDic.at(cell);
  m_pLastItem->ShowCanMergeLight(true);
  // The partner is raised first and the dragged piece after it, so the dragged piece ends on top.
  m_pLastItem->GetNode().SetAsLastSibling();
  item.GetNode().SetAsLastSibling();
}

void MergeActivityLayer::HiddenCanMergeLight() {
  if (m_pLastItem) m_pLastItem->ShowCanMergeLight(false);
  m_pLastItem = nullptr;
}

MergeDrop MergeActivityLayer::OnItemReleased(MergeItem& item, bool was_dragged) {
  m_bHaveItemMove = false;
  HideAllOutline();
  item.ShowSelectAnimation();
  // Must run before HiddenCanMergeLight, which clears the m_pLastItem that Drop reads.
  const MergeDrop drop = was_dragged ? Drop(item) : MergeDrop::Refused;
  HiddenCanMergeLight();
  if (!item.GetMergeItemData().IsBubble()) {
    HiddenBubbleAdNode();
  } else if (item.GetBoxIndex() != m_pOldBubbleIndex) {
    // Reached only when the panel is not already over this bubble, so a second tap does not
    // restart its opening.
    ShowBubbleAdNode(item, was_dragged ? kPanelDelayAfterDrag : 0);
  }
  return drop;
}

MergeDrop MergeActivityLayer::Drop(MergeItem& item) {
  const int from = item.GetBoxIndex();
  int to = GetLineAndColOfPos(item.Position());
  // Going back to its own cell cancels the drag, even if a partner is still lit from the way
  // there.
  if (to == from) return MergeDrop::Refused;
  if (m_pLastItem) to = m_pLastItem->GetBoxIndex();  // a near miss still merges

  // The record decides, and changes first. On a refusal the map of views is still as it was, so
  // there is nothing to undo.
  const MergeDrop drop = MergeData::Instance().ChangeMergeItemData(from, to);
  if (drop == MergeDrop::Refused) return drop;
  m_pMergeItemDic.erase(from);
  // The dragged view takes the cell and the view that stood there is handed back. It is empty
  // after a move to a free cell, which is why target is used only for a merge or a swap.
  const Ref<MergeItem> target = std::exchange(m_pMergeItemDic[to], item);
  item.MergePosUpdateData(to);
  if (drop == MergeDrop::Merged) Merge(item, *target);
  if (drop == MergeDrop::Swapped) {
    m_pMergeItemDic[from] = target;
    target->MergePosUpdateData(from);
    target->ShowMove(kSwapSeconds);
    target->GetNode().SetAsLastSibling();
    item.GetNode().SetAsLastSibling();
  }
  return drop;
}

void MergeActivityLayer::Merge(MergeItem& dragged, MergeItem& target) {
  PlayMergeSound();
  if (m_pGuideLayer) {
    HiddenGuideLayer();
    MergeData::Instance().SetMergeGuide(1);
  }
  // The record already holds the merged piece. Its new view replaces the dragged one that Drop has
  // just put in this cell, so neither old view is in the map while it plays its way out.
  MergeItem& merged = CreateMergeItem(target.GetBoxIndex());
  m_pSelectItem = merged;
  const Vec2 position = merged.Position();
  merged.ShowMergeResult();
  dragged.ShowMergeAway(position, 0);
  target.ShowMergeAway(position, 0.3f);
  // The old views are recycled only once they have drawn together. The steps may hold them by
  // reference because nothing returns them to the pool before then; the burst's position and level
  // are taken now.
  Sequence(*this)
      .At(MergeItem::kMergeAwaySeconds,
          [this, &dragged, &target, position, level = BurstLevelOf(merged)] {
            ShowMergeLight(position, level);
            Recycle(dragged);
            Recycle(target);
          })
      .At(MergeItem::kMergeSeconds, [this, &merged] {
        // The player may have pressed another piece in the meantime, or be dragging this one.
        if (m_pSelectItem == &merged && !m_bHaveItemMove) merged.ShowSelectAnimation();
      });
  PresentNewLevelSoon();
  if (merged.GetMergeId() == kMain) ProduceExtras(merged);
}

// A bubble perhaps, and side pieces; those that find no room are owed to the next merge.
void MergeActivityLayer::ProduceExtras(const MergeItem& merged) {
  const int level = merged.GetLv();
  // The bubble gets its chance at a free cell before the side pieces. On a full board it is
  // dropped and not owed.
  if (GetProduceBubble(level)) CreateItemOfMergeId(kMain + kBubbleOffset, level, merged);
  if (level < kFirstProducingLevel) return;
  MergeData& record = MergeData::Instance();
  // A merge to level 6 with 1 owed from before owes 5. If only 2 find a free cell, 3 are saved for
  // the next merge.
  int owed = level - 2 + record.GetMergeProduceNum();
  while (owed > 0 && CreateItemOfMergeId(GetProduceItem(level), 1, merged)) --owed;
  record.SetMergeProduceNum(owed);
}

void MergeActivityLayer::ShowMergeLight(Vec2 position, int animationLv) {
  // Bursts are kept and reused: a new one is made only when all those in the list are still
  // playing.
  const auto idle =
      std::ranges::find_if(m_pList_MergeLight, [](const auto& each) { return !each->IsPlaying(); });
  ClipPlayer& burst =
      idle != m_pList_MergeLight.end()
          ? **idle
          : *m_pList_MergeLight.emplace_back(Make(kMergeLightTemplate, *m_Layer).Get<ClipPlayer>());
  burst.Play("finger_fx_lv" + std::to_string(animationLv)).GetNode().SetWorldPosition(position);
}

// Quick merges climb a scale.
void MergeActivityLayer::PlayMergeSound() {
  AudioManager::Instance().PlaySound(sound::SuitScore(m_nPlayCollectEffectsNum));
  // After the first sound the step runs from 1 to kSuitScoreSteps and then back to 1, so 0 is not
  // reached again from here.
  m_nPlayCollectEffectsNum = m_nPlayCollectEffectsNum % sound::kSuitScoreSteps + 1;
  m_fPlayCollectEffectsTime = 0;
}
