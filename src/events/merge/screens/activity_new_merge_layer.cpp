/*
 * Runs the announcement screen: opening it plays a sound and starts the event's countdown, and the
 * start button swaps the screen for the merge board.
 */
#include "events/merge/screens/activity_new_merge_layer.h"

#include "events/merge/merge_data.h"
#include "events/rotation/event_announcement.h"
#include "frame/layers/layer_management.h"
#include "frame/sound/audio_manager.h"

void ActivityNewMergeLayer::RegisterEvents() {
  OnClick(m_pStartBtn, &ActivityNewMergeLayer::OnClickStartBtn);
}

void ActivityNewMergeLayer::OnShow() {
  AudioManager::Instance().PlaySound(sound::kActivityShow);
  RunEventCountdown(
      *this, *m_pActivityTime, [] { return MergeData::Instance().GetCDTimeStr(); },
      MergeData::IsActivityOpen);
}

void ActivityNewMergeLayer::OnClickStartBtn() {
  // The lock is taken at the first tap, so a second one can't open the board again.
  if (std::exchange(m_bLock, true)) return;
  LayerDismiss();
  LayerManagement::Instance().ShowLayer(ELayerName::MergeActivityLayer);
}
