/*
 * Keeps the view of one piece in step with its record and turns presses and passing time into
 * calls on the board. Init comes first, since it sets the board and copies the cell's data that
 * the other methods read. A press starts in OnPointerDown, becomes a drag in FollowPointer once it
 * has gone far enough, and ends in OnPointerUp, where the board's answer picks the closing motion.
 * A bubble also counts down by seconds, writes each new value back to MergeData, and turns into a
 * coin at zero. While isChange is set, time stands still and new presses are refused.
 */
#include "events/merge/board/merge_item.h"

#include <fmt/core.h>

#include "engine/motion/clip_player.h"
#include "engine/motion/timer.h"
#include "engine/motion/tweens.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/merge/board/merge_activity_layer.h"
#include "events/merge/merge_art.h"
#include "frame/player/user_data.h"

namespace {

constexpr float kDragThreshold = 10;
constexpr float kMergeLightGrace = 0.15f;
constexpr float kDropSeconds = 0.25f;
constexpr float kReturnSeconds = 0.5f;

}  // namespace

void MergeItem::Init(MergeActivityLayer& board, int boxIndex) {
  board_ = board;
  // The cell must hold a piece, since the result is dereferenced at once. From here on the view
  // works on its own copy, so a change reaches the record only through UpdateMergeItemData.
  mMergeItemData = *MergeData::Instance().GetMergeItemDataOfBoxIndex(boxIndex);
  m_bIsOnPointerDown = mCanMove = false;
  mfBubbleTime = 0;
  // Also restores scale, hit testing and isChange, which a view reused after ShowMergeAway still
  // has in their merging state.
  NewMotion();
  StopTipping();
  HiddenSelectAnimation();
  HideOutLine();
  ShowCanMergeLight(false);
  for (const auto& light : {m_pAnimation_GroundLight, m_pFlyParticle, m_pAnimation_FlyEnd}) light->Stop();
  GetNode().SetWorldPosition(RestPosition()).SetActive(true);

  const bool is_bubble = mMergeItemData.IsBubble();
  m_pAnimation_Bubble->SetActive(is_bubble);
  if (is_bubble) m_pAnimation_Bubble->Play("pp_play").ThenLoop("pp_loop");
  ShowBubbleTime();
  UpdateUi();
}

void MergeItem::UpdateUi() {
  const std::string picture = merge_art::Piece(GetMergeId(), GetLv());
  m_pImageIcon->SetSprite(picture);
  m_pImageIcon->GetNode().SetScale(mMergeItemData.IsBubble() ? 0.82f : 1);
  m_pOutline->SetSprite(picture + "_outline");
  m_pMaxIcon->SetActive(mMergeItemData.IsAtTop());
  m_pAnimation_Max->SetActive(MergeCfg::IsSidePiece(GetMergeId()) && mMergeItemData.IsAtTop());
}

Vec2 MergeItem::Position() const { return GetNode().WorldPosition(); }
Vec2 MergeItem::RestPosition() const { return board_->GetMergeBoxItemPosOfIndex(GetBoxIndex()); }

void MergeItem::ShowSelectAnimation() {
  // A repeated call finds the flag set and returns, so the opening clip does not start over.
  if (std::exchange(m_bIsShowSelectAnimation, true)) return;
  m_pAnimation_Select->Play("xz_play").ThenLoop("xz_loop").SetActive(true);
}

void MergeItem::HiddenSelectAnimation() {
  m_bIsShowSelectAnimation = false;
  m_pAnimation_Select->SetActive(false);
}

void MergeItem::ShowOutLine() { m_pOutline->SetActive(!mMergeItemData.IsBubble()); }
void MergeItem::HideOutLine() { m_pOutline->SetActive(false); }

void MergeItem::ShowCanMergeLight(bool isShow) {
  isShowCanMergeLight = isShow;
  m_fMergeLastTime = 0;
  m_pAnimation_MergeLight->SetActive(isShow);
}

void MergeItem::Update() {
  if (isChange) return;
  if (mMergeItemData.IsBubble()) CountBubbleDown();
  if (m_bIsOnPointerDown) FollowPointer();
  if (isShowCanMergeLight) KeepMergeLight();
}

void MergeItem::CountBubbleDown() {
  mfBubbleTime += Scene::Inst().DeltaTime();
  // Time keeps adding up while the board holds the bubbles, but counts for one second at most:
  // after 5 s of holding, the first free frame takes one second off and starts again from 0.
  if (mfBubbleTime < 1 || board_->HoldsBubbles()) return;
  mfBubbleTime = 0;
  // At zero the record is written by Become instead, with the coin in place of the bubble.
  if (--mMergeItemData.m_nBubbleTime <= 0) return BubbleTimeEnd();
  MergeData::Instance().UpdateMergeItemData(mMergeItemData);
  ShowBubbleTime();
}

void MergeItem::ShowBubbleTime() {
  m_pTextBubbleTime->SetActive(mMergeItemData.IsBubble());
  m_pTextBubbleTime->SetText(fmt::format("00:{:02}", mMergeItemData.m_nBubbleTime));
}

// Puts another piece in the same cell, with the record updated before the board hears of it. The
// icon stays the old one until the caller runs UpdateUi.
void MergeItem::Become(int mergeId, int level) {
  mMergeItemData = MergeItemData::Make(GetBoxIndex(), mergeId, level);
  MergeData::Instance().UpdateMergeItemData(mMergeItemData);
  m_pAnimation_Bubble->Play("pp_end");
  ShowBubbleTime();
  board_->MergeItemBubbleTimeEndDelegate(*this);
}

void MergeItem::BubbleTimeEnd() {
  Become(MergeCfg::kCoin, 1);
  StopTipping();
  // Whatever cuts the shrinking short, the coin's picture comes.
  After(*this, 0.13f, [this] { UpdateUi(); });
  // The shrink ends at 0.1 s, so the picture changes at 0.13 s, while it is still small and
  // growing back.
  m_pIconSeq = Sequence(*this)
                   .Append(ScaleTo(m_pPicture, 0.2f, 0.1f))
                   .Append(ScaleTo(m_pPicture, 1.08f, 0.1f))
                   .Append(ScaleTo(m_pPicture, 0.98f, 0.05f))
                   .Append(ScaleTo(m_pPicture, 1, 0.05f));
}

// The freed piece is the player's at once, whatever freed it.
void MergeItem::ShowPopBubble() {
  if (!mMergeItemData.IsBubble()) return;
  Become(MergeCfg::WithoutBubble(GetMergeId()), GetLv());
  UserData::Instance().SaveAtStepEnd();
  UpdateUi();
}

void MergeItem::OnPointerDown(const PointerEvent& event) {
  MergeData& record = MergeData::Instance();
  // Even a press that is refused below restarts the idle time.
  record.m_fTime = 0;
  if (record.m_bIsCanTouch || isChange) return;
  StopTipping();
  board_->OnItemPressed(*this);
  m_eTouchPod = event.position;
  m_bIsOnPointerDown = true;
  mCanMove = false;
  GetNode().SetAsLastSibling();
  ShowOutLine();
}

void MergeItem::FollowPointer() {
  const Vec2 pointer = Input::Inst().Position();
  if (!mCanMove) {
    // Exactly 10 units is still a tap. Once mCanMove is set the distance no longer matters, so
    // coming back to the start does not cancel the drag.
    if (Distance(pointer, m_eTouchPod) <= kDragThreshold) return;
    mCanMove = true;
    // A motion still running would pull the piece away from the pointer.
    NewMotion();
    HiddenSelectAnimation();
    board_->MergeItemMoveDelegate();
  }
  GetNode().SetCanvasPosition(pointer);
  board_->OnItemDragged(*this);
}

void MergeItem::OnPointerUp(const PointerEvent&) {
  if (!m_bIsOnPointerDown) return;
  FollowPointer();  // the last move may have come in this very frame
  m_bIsOnPointerDown = false;
  // Both flags are copied before the board is called, so the choice below rests on the state at
  // release.
  const bool was_selected = m_bIsShowSelectAnimation;
  const bool was_dragged = std::exchange(mCanMove, false);
  HideOutLine();
  const MergeDrop drop = board_->OnItemReleased(*this, was_dragged);
  // ShowMove would go through NewMotion, which kills a running merge motion and clears isChange.
  if (drop == MergeDrop::Merged) return;
  if (was_dragged) {
    // ShowMove heads for the cell in GetBoxIndex, so a moved or swapped view must have its new
    // index by now.
    ShowMove(drop == MergeDrop::Refused ? kReturnSeconds : kDropSeconds);
  } else if (was_selected && mMergeItemData.Pay() > 0) {
    board_->ShowRewardAction(*this);
  } else {
    Squash();
  }
}

void MergeItem::KeepMergeLight() {
  const bool is_hovered = board_->SelectItemBoxIndexDelegate() == GetBoxIndex();
  // The light outlasts the hover by 0.15 s: with frames of 0.016 s, the tenth frame away reaches
  // 0.16 and puts it out.
  m_fMergeLastTime = is_hovered ? 0 : m_fMergeLastTime + Scene::Inst().DeltaTime();
  if (m_fMergeLastTime >= kMergeLightGrace) board_->HiddenCanMergeLight();
}
