#include "events/merge/screens/merge_new_item_layer.h"

#include "engine/motion/tweens.h"
#include "events/merge/merge_art.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"
#include "frame/sound/audio_manager.h"
#include "services/analytics/firebase_manager.h"

void MergeNewItemLayer::Init(int mergeId, int mergeLv) {
  AudioManager::Instance().PlaySound(sound::kBonus);
  m_nMergeLv = mergeLv;
  OnClick(m_pBtn_Close, &MergeNewItemLayer::Close);
  m_pImageIcon->SetSprite(merge_art::Piece(mergeId, mergeLv));
  FirebaseManager::LogEvent_1Parameter("MergeNewItem_" + std::to_string(mergeId), mergeLv);
}

void MergeNewItemLayer::OnShow() {
  m_pAnimation_Cd->Play("play");
  ScaleTo(m_pItemNode, m_pItemNode->Scale(), 0.4f).From(0).Ease(Ease::OutBack);
}

void MergeNewItemLayer::Close() {
  if (m_bIsDismiss || m_bLock || m_bShowFly) return;
  m_bShowFly = true;
  // Gone for the player while its picture flies: taps and the back key reach the board at once.
  GetNode().SetHitTestable(false).SetTag("");
  LayerManagement::Instance().PreRemoveLayer(m_eLayerName);
  AudioManager::Instance().PlaySound(sound::kTreasureDigGetItem);
  const Vec2 target = AskForTarget();
  m_pAnimation_Boom->GetNode().SetWorldPosition(target);
  Sequence(*this)
      .Append(FadeTo(m_NodeCanvasGroup, 0, 0.25f))
      .Join(FadeTo(m_pShadow, 0, 0.25f))
      .Join(MoveTo(m_pItemNode, target, 0.5f, Space::World).Ease(Ease::InBack))
      .Join(ScaleTo(m_pItemNode, 0.6f, 0.5f))
      .At(0.4f, [this] { m_pAnimation_Boom->Play("play"); })
      .At(0.5f, [this] { m_pItemNode->SetActive(false); })
      .At(1.7f, [this] { LayerDismissImm(); });
}

// The back key skips the flight, but the level must still light up.
void MergeNewItemLayer::OnHideLayer() { AskForTarget(); }

Vec2 MergeNewItemLayer::AskForTarget() {
  const auto ask = std::exchange(m_pGetNewItemPosDelegate, nullptr);
  return ask ? ask(m_nMergeLv) : Vec2();
}
