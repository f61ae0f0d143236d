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

  // The popup waits while the stack would drop it, as when the one before is still leaving.
  const LayerManagement& screens = LayerManagement::Instance();
  const bool can_open = !screens.bIsLoadingLayer && screens.IsAddLayer(ELayerName::MergeNewItemLayer);
  if (m_nChangeLv && can_open && !m_bIsDismiss && !IsWatchingVideo()) ShowMergeNewItemLayer();
}

// The level counts as presented only once its popup has come up: until then the request can be dropped, and
// the board or the game closed.
void MergeActivityLayer::ShowMergeNewItemLayer() {
  LayerManagement::Instance().ShowLayer(ELayerName::MergeNewItemLayer, *this, [this](VHLayer& popup) {
    m_nChangeLv = false;
    MergeData::Instance().NewLevelShown(m_nCurMaxLv);
    HideAllOutline();
    m_pMergeNewItemLayer = static_cast<MergeNewItemLayer&>(popup);
    m_pMergeNewItemLayer->m_pGetNewItemPosDelegate = [board = Ref(*this)](int level) {
      return board ? board->GetNewItemPos(level) : Vec2();
    };
    m_pMergeNewItemLayer->Init(MergeCfg::kMain, m_nCurMaxLv);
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
