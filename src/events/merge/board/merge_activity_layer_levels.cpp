// The strip of levels, its bar, and the popup for a new one.

#include <algorithm>

#include "engine/motion/tweens.h"
#include "events/merge/board/merge_activity_layer.h"
#include "events/merge/screens/merge_new_item_layer.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"

namespace {

constexpr float kBarStep = 0.006f;  // a frame
constexpr int kLevelsBeforeScrolling = 3;
constexpr float kFurthestScroll = 523;
constexpr float kNewLevelPopupDelay = 0.5f;

float BarValueOf(int level) {
  return static_cast<float>(std::max(level - 1, 0)) / (MergeCfg::kTopMainLevel - 1);
}

}  // namespace

void MergeActivityLayer::InitLevels() {
  m_nCurMaxLv = MergeData::Instance().GetCurMaxLv();
  m_pProgress->SetValue(BarValueOf(m_nCurMaxLv));
  LightLevelsUpTo(std::max(m_nCurMaxLv, 1));
  SetProgressValue();
}

// Pieces of every kind count.
void MergeActivityLayer::NoteLevel(int level) {
  if (level <= m_nCurMaxLv) return;
  m_nCurMaxLv = level;
  MergeData::Instance().SetCurMaxLv(level);
}

void MergeActivityLayer::PresentNewLevelSoon() {
  if (!MergeData::Instance().IsNewLevelOwed()) return;
  After(*this, kNewLevelPopupDelay, [this] { m_nChangeLv = MergeData::Instance().IsNewLevelOwed(); });
}

void MergeActivityLayer::UpdateLevels() {
  const float step = std::min(m_fTargetProgress, kBarStep);
  m_fTargetProgress -= step;
  if (step > 0) m_pProgress->SetValue(m_pProgress->Value() + step);

  // A video covers the game on a phone, and pauses it.
  if (m_nChangeLv && !m_bIsDismiss && !IsWatchingVideo()) ShowMergeNewItemLayer();
}

// The record owes the level until its popup has come up, also when the board or the game closes first.
void MergeActivityLayer::ShowMergeNewItemLayer() {
  m_nChangeLv = false;
  MergeData::Instance().OwedNewLevel().Ask(*this, [this](VHLayer& shown) {
    HideAllOutline();
    auto& popup = static_cast<MergeNewItemLayer&>(shown);
    m_pMergeNewItemLayer = popup;
    popup.m_pFlyItemDelegate = [board = Ref(*this), level = m_nCurMaxLv](MergeNewItemLayer& closing) {
      if (board) board->FlyNewItem(closing, level);
    };
    popup.Init(MergeCfg::kMain, m_nCurMaxLv);
  });
}

// What still moves of the popup is the board's from its close, so that the popup goes at once and the board
// is in play again: the picture flies to its level's icon while the rest fades.
void MergeActivityLayer::FlyNewItem(MergeNewItemLayer& popup, int level) {
  Node& picture = *popup.m_pItemNode;
  Node& burst = popup.m_pAnimation_Boom->GetNode();
  const std::vector<Ref<Node>> parts{popup.m_pShadow, popup.m_NodeCanvasGroup, picture, burst};
  for (const Ref<Node>& part : parts) part->SetHitTestable(false).SetParent(GetNode());
  const Vec2 target = GetNewItemPos(level);
  burst.SetWorldPosition(target);
  m_pSeqNewItem.Complete();
  m_pSeqNewItem = Sequence(*this)
                      .Append(FadeTo(popup.m_NodeCanvasGroup, 0, 0.25f))
                      .Join(FadeTo(popup.m_pShadow, 0, 0.25f))
                      .Join(MoveTo(picture, target, 0.5f, Space::World).Ease(Ease::InBack))
                      .Join(ScaleTo(picture, kLevelIconScale, 0.5f))
                      .At(0.4f, [clip = popup.m_pAnimation_Boom] { clip->Play("play"); })
                      .At(0.5f, [flying = parts[2]] { flying->SetActive(false); })
                      .At(1.7f, [parts] {
                        for (const Ref<Node>& part : parts) {
                          if (part) part->Destroy();
                        }
                      });
}

// The popup's picture is on its way: the strip makes room and the icon lights up when it lands.
Vec2 MergeActivityLayer::GetNewItemPos(int mergeLv) {
  const Ref<Image> icon = m_pTopIconArray.at(mergeLv - 1);
  m_fTargetProgress = std::max(BarValueOf(mergeLv) - m_pProgress->Value(), 0.0f);
  SetProgressValue();
  m_pSeqTopIcon.Complete();
  m_pSeqTopIcon = Sequence(*this)
                      .Wait(0.5f)
                      .Append(ScaleTo(icon, 0.3f, 0.2f))
                      .Then([this, mergeLv] { LightLevelsUpTo(mergeLv); })
                      .Append(ScaleTo(icon, 0.65f, 0.1f))
                      .Append(ScaleTo(icon, kLevelIconScale, 0.1f));
  return icon->GetNode().WorldPosition();
}

void MergeActivityLayer::LightLevelsUpTo(int level) {
  for (int index = 0; index < level; ++index) m_pTopIconArray[index]->SetColor(kWhite);
}

void MergeActivityLayer::SetProgressValue() {
  const auto passed = static_cast<float>(std::max(m_nCurMaxLv - kLevelsBeforeScrolling, 0));
  m_pTopContent->At(-std::min(kLevelPitch * passed, kFurthestScroll), 0);
  m_Scroll->StopMovement();
}
