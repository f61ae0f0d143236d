/*
 * Presents a newly reached piece and then hands its picture over. Init sets the picture and the
 * close button, OnShow plays the entrance, and Close passes the layer to the delegate before
 * removing it.
 */
#include "events/merge/screens/merge_new_item_layer.h"

#include "engine/motion/tweens.h"
#include "events/merge/merge_art.h"
#include "frame/kit/kit.h"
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
  // The end scale is the one the layout gave the node, read before From sets it to 0.
  ScaleTo(m_pItemNode, m_pItemNode->Scale(), 0.4f).From(0).Ease(Ease::OutBack);
}

// The board takes over the picture's flight, and the screen goes at once.
void MergeNewItemLayer::Close() {
  if (m_bIsDismiss || m_bLock) return;
  AudioManager::Instance().PlaySound(sound::kTreasureDigGetItem);
  // Emptied before the call, so it runs once at most. The layer must still exist here, as the
  // delegate takes nodes from it.
  if (const auto fly = std::exchange(m_pFlyItemDelegate, nullptr)) fly(*this);
  LayerDismissImm();
}
