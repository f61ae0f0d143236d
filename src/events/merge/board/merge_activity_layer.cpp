#include "events/merge/board/merge_activity_layer.h"

#include "engine/assets/template.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "events/merge/screens/merge_new_item_layer.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/text/game_text.h"

namespace {

constexpr float m_fTipTime = 3;  // idle seconds before a hint
constexpr float kMergeSoundRest = 5;

}  // namespace

void MergeActivityLayer::OnInit() {
  OnClick(mBtnClose, &MergeActivityLayer::CloseItemAction);
  OnClick(mBtnCreateItem, &MergeActivityLayer::CreateItemAction);
  m_eFlyIconPos = m_pFlyIcon->WorldPosition();
  UpdatePlayTextNum();
  InitBubblePanels();
  InitLevels();
  for (const auto& [cell, piece] : MergeData::Instance().mpMergeItemDataDic) CreateMergeItem(cell);
  PresentNewLevelSoon();  // one that a board or a game closed too soon kept from coming up
}

void MergeActivityLayer::OnShow() {
  MergeData::Instance().m_fTime = 0;
  // Until the board has its size, its cells are not where flights and the tutorial will look for them.
  m_Layer->SetHitTestable(false);
  ScaleTo(m_Layer, 1, 0.3f).From(0).Ease(Ease::OutBack).OwnedBy(*this).Then([this] {
    m_Layer->SetHitTestable(true);
    CheckCanShowGuide();
  });
  Every(*this, 1, [this] { LeaveIfEnded(); });
}

void MergeActivityLayer::Update() {
  const float seconds = Scene::Inst().DeltaTime();
  m_fPlayCollectEffectsTime += seconds;
  if (m_fPlayCollectEffectsTime >= kMergeSoundRest) m_nPlayCollectEffectsNum = 1;
  UpdateLevels();

  float& idle = MergeData::Instance().m_fTime;
  idle = m_bHaveItemMove ? 0 : idle + seconds;
  if (idle < m_fTipTime) return;
  idle = 0;
  CheckTipMergeItem();
}

void MergeActivityLayer::CloseItemAction() {
  if (m_pMergeNewItemLayer && !m_pMergeNewItemLayer->m_bIsDismiss) return m_pMergeNewItemLayer->Close();
  LayerDismiss();
}

// An event that ends under its board, by its last day or the developer panel, takes the board along, and what
// is left on it is paid at home. The top level ends it too, but the board stays for the player to close.
void MergeActivityLayer::LeaveIfEnded() {
  if (MergeData::IsActivityOpen() || MergeData::Instance().GetCurMaxLv() >= MergeCfg::kTopMainLevel) return;
  LayerDismiss();
}

// A level's picture may still be on its way to the strip.
void MergeActivityLayer::OnHideLayer() {
  if (m_pMergeNewItemLayer) m_pMergeNewItemLayer->LayerDismissImm();
}

void MergeActivityLayer::OnDestroy() {
  VHLayer::OnDestroy();
  UserData::Instance().SaveData();
}

void MergeActivityLayer::ShowTips(int textNum) {
  LayerManagement::Instance().ShowTips(GameText::Get(textNum));
}

Node& MergeActivityLayer::Make(const char* template_path, Node& parent) {
  return Load<Template>(template_path)->Instantiate(parent);
}

Vec2 MergeActivityLayer::GetMergeBoxItemPosOfIndex(int boxIndex) const {
  const auto cell = m_pMergeBoxItemDic.find(boxIndex);
  return cell == m_pMergeBoxItemDic.end() ? Vec2() : cell->second->WorldPosition();
}
