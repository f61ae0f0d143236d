// The idle hint and the tutorial. The tutorial's progress is the record's, so it resumes at any step.

#include <algorithm>
#include <tuple>

#include "engine/motion/tweens.h"
#include "events/merge/board/guide_layer.h"
#include "events/merge/board/merge_activity_layer.h"
#include "events/merge/board/merge_item.h"
#include "events/merge/templates.h"
#include "frame/kit/kit.h"

using namespace MergeCfg;

namespace {

constexpr float kFingerSeconds = 3.334f;
constexpr float kBubbleAbove = 200;
constexpr float kBubbleBelowStrip = 206;
// Stands in m_nGuidIndex when no step is waiting for the player. Otherwise that field holds the
// text id of the step on show.
constexpr int kNoStep = -1;

// The first node gives the minimum corner and the last the maximum, so the order of the arguments
// matters: swapped, two cells side by side would give an inside-out rectangle.
Rect Around(const Node& first, const Node& last, float margin) {
  return Rect{first.CanvasBounds().min, last.CanvasBounds().max}.Grown({margin, margin});
}

}  // namespace

void MergeActivityLayer::CheckTipMergeItem() {
  // The exchange stands first so that the flag is cleared on every call. A new pair is chosen
  // after a change on the board, or when none was ever found.
  if (std::exchange(mCreateNewMergeItemOfTip, false) || mTipMergeId == -1) ChooseTipPair();
  MergeItem* first = nullptr;
  MergeItem* collectable = nullptr;
  for (const auto& [cell, item] : m_pMergeItemDic) {
    if (item->GetMergeId() != mTipMergeId || item->GetLv() != mTipMergeLv) {
      // Remembered only as a fallback: the loop returns as soon as it meets two pieces of the
      // chosen kind, so the finger shows only when there is no such pair.
      if (IsSidePiece(item->GetMergeId()) && item->GetMergeItemData().IsAtTop()) collectable = item.Get();
    } else if (first) {
      // Each piece gets the offset to the other, so the two lean towards each other.
      first->ShowTip(item->Position() - first->Position());
      return item->ShowTip(first->Position() - item->Position());
    } else {
      first = item.Get();
    }
  }
  if (collectable) ShowFingerAction(collectable->Position());
}

// The lowest level of which two pieces can merge; the pair before stays when there is none.
void MergeActivityLayer::ChooseTipPair() {
  std::vector<std::pair<int, int>> kinds;  // id and level, of the pieces that have a partner
  for (const auto& [cell, item] : m_pMergeItemDic) {
    const auto is_partner = [cell = cell](const auto& other) {
      return MergeData::Instance().CheckCanMerge(cell, other.first);
    };
    const std::pair kind(item->GetMergeId(), item->GetLv());
    // Each kind is listed once, and only if the record lets one of its pieces merge with something
    // on the board.
    if (std::ranges::count(kinds, kind) == 0 && std::ranges::any_of(m_pMergeItemDic, is_partner))
      kinds.push_back(kind);
  }
  // Going backwards settles ties: min_element keeps the first of equals, which here is the kind
  // found last. Of levels 3, 2 and 2 in that order, the third kind wins.
  const auto lowest =
      std::ranges::min_element(kinds.rbegin(), kinds.rend(), {}, &std::pair<int, int>::second);
  if (lowest != kinds.rend()) std::tie(mTipMergeId, mTipMergeLv) = *lowest;
}

void MergeActivityLayer::ShowFingerAction(Vec2 position) {
  // A hint that is already running is left alone, neither moved nor prolonged.
  if (m_pSeqFingerAction.IsActive()) return;
  if (!m_pTipFinerAnation) m_pTipFinerAnation = Make(kMergeFingerTemplate, *m_Layer);
  m_pTipFinerAnation->SetActive(true).SetWorldPosition(position).SetAsLastSibling();
  m_pTipFinerAnation->Get<ClipPlayer>()->Loop("tap");
  m_pSeqFingerAction = After(*this, kFingerSeconds, [this] { HideFingerAction(); });
}

void MergeActivityLayer::HideFingerAction() {
  // The pending timer must go too, or it would cut short the next hint.
  m_pSeqFingerAction.Cancel();
  if (m_pTipFinerAnation) m_pTipFinerAnation->SetActive(false);
}

void MergeActivityLayer::ShowDragFinger() {
  HiddenFingerAction();
  const Vec2 from = GetMergeBoxItemPosOfIndex(kGuideFromCell);
  Node& finger = Make(kMergeFingerTemplate, *m_Layer).SetWorldPosition(from);
  m_pFinerAnation = finger;
  finger.Get<ClipPlayer>()->Play("finger");
  // The loop is tied to the finger node that its steps refer to. One round takes 2.5 seconds: half
  // a second's wait, a second's drag in view and a second's return out of sight.
  Sequence(finger)
      .Loops(kForever)
      .Wait(0.5f)
      .Then([&finger] { finger.SetActive(true); })
      .Append(MoveTo(finger, GetMergeBoxItemPosOfIndex(kGuideToCell), 1, Space::World))
      .Then([&finger] { finger.SetActive(false); })
      .Append(MoveTo(finger, from, 1, Space::World));
}

void MergeActivityLayer::HiddenFingerAction() {
  if (m_pFinerAnation) m_pFinerAnation->Destroy();
  m_pFinerAnation = nullptr;
}

// The order of the tests is the order of the tutorial: the introduction while no level has been
// reached, then the taps still to be made, then the merge. With all of these done nothing shows.
void MergeActivityLayer::CheckCanShowGuide() {
  MergeData& record = MergeData::Instance();
  if (m_nCurMaxLv == 0) {
    ShowGuideLayer(txt::kMergeChecklist);
  } else if (record.GetMergeTapGuide() > 0) {
    ShowGuideLayer(txt::kTapFairyWand);
  } else if (!record.GetMergeGuide()) {
    ShowMergeStep();
  }
}

// After a piece has landed.
void MergeActivityLayer::ContinueGuide() {
  // Goes on only after NetGuideAction has counted a tap. While a step is still waiting, a landing
  // piece does not move the tutorial forward.
  if (!m_pGuideLayer || m_nGuidIndex != kNoStep) return;
  MergeData::Instance().GetMergeTapGuide() > 0 ? ShowGuideLayer(GuideLayer::kNoText) : ShowMergeStep();
}

// The introduction, or a tap on the create button.
void MergeActivityLayer::ShowGuideLayer(int textId) {
  if (textId == txt::kMergeChecklist) {
    const float height = m_pTopNode->CanvasPosition().y - kBubbleBelowStrip;
    return ShowBubble(textId, height, Around(*m_pTopNode, *m_pTopNode, 14));
  }
  // NetGuideAction greys the button at each tap, so a step that asks for another must enable it
  // again.
  mBtnCreateItem->SetInteractable(true);
  const Node& button = mBtnCreateItem->GetNode();
  ShowBubble(textId, button.CanvasPosition().y + kBubbleAbove, Around(button, button, 30));
  ShowFingerAction(button.WorldPosition() + Vec2(1.1f, 0.15f));
}

void MergeActivityLayer::ShowMergeStep() {
  // The two guide pieces may have been moved or merged already. The step then counts as done, as
  // the player could not carry it out.
  if (!MergeData::Instance().CheckCanMerge(kGuideFromCell, kGuideToCell)) {
    MergeData::Instance().SetMergeGuide(1);
    return HiddenGuideLayer();
  }
  const Node& to = *m_pMergeBoxItemDic.at(kGuideToCell);
  const Node& from = *m_pMergeBoxItemDic.at(kGuideFromCell);
  // The target cell goes first because Around takes the minimum corner from it.
  ShowBubble(txt::kMergeByDragging, to.CanvasPosition().y + kBubbleAbove, Around(to, from, 8));
  ShowDragFinger();
}

void MergeActivityLayer::ShowBubble(int textId, float height, Rect lit) {
  // Made once and then filled anew for each step, so the delegate is added only once. It leads
  // from the introduction to the first tap.
  if (!m_pGuideLayer) {
    m_pGuideLayer = Make(kMergeGuideTemplate, *m_Layer).Get<GuideLayer>();
    m_pGuideLayer->m_pNetGuideActionDelegate.Add(*this, [this](int) { ShowGuideLayer(txt::kTapFairyWand); });
  }
  m_nGuidIndex = textId;
  m_pGuideLayer->Init(textId, height, lit);
  m_pGuideLayer->ShowGuideStoryItemNode();
}

// Counts a tap of the create button that the tutorial asked for, and gives the cell for its piece.
int MergeActivityLayer::NetGuideAction() {
  // Only the two tap steps count, the second of which has no text. For -1 CreateItemAction draws a
  // random free cell.
  if (m_nGuidIndex != txt::kTapFairyWand && m_nGuidIndex != GuideLayer::kNoText) return -1;
  MergeData& record = MergeData::Instance();
  record.AddMergeTapGuide();
  m_nGuidIndex = kNoStep;
  // Hidden and not destroyed, since ContinueGuide takes a missing layer as the end of the
  // tutorial.
  m_pGuideLayer->SetActive(false);
  mBtnCreateItem->SetInteractable(false);  // greyed until the piece has landed
  // Read after the tap has been counted. With a tap still to come the piece goes to
  // kGuideFromCell, and after the last one to kGuideToCell, which sets up the pair for
  // ShowMergeStep.
  return record.GetMergeTapGuide() > 0 ? kGuideFromCell : kGuideToCell;
}

void MergeActivityLayer::HiddenGuideLayer() {
  HiddenFingerAction();
  m_nGuidIndex = kNoStep;
  // After the last tap the button stays grey through the merge step, as ShowMergeStep does not
  // enable it. This is where it comes back.
  mBtnCreateItem->SetInteractable(true);
  if (m_pGuideLayer) m_pGuideLayer->GetNode().Destroy();
  m_pGuideLayer = nullptr;
}
