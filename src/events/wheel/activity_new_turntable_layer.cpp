/*
 * Plays a sound when the announcement appears; its button then opens the wheel screen and
 * dismisses the announcement.
 */
#include "events/wheel/activity_new_turntable_layer.h"

#include "frame/layers/layer_management.h"
#include "frame/sound/audio_manager.h"

void ActivityNewTurntableLayer::RegisterEvents() {
  OnClick(m_pGreatBtn, &ActivityNewTurntableLayer::OnGreatBtnClick);
}

void ActivityNewTurntableLayer::OnShow() { AudioManager::Instance().PlaySound(sound::kActivityShow); }

void ActivityNewTurntableLayer::OnGreatBtnClick() {
  m_bLock = true;
  LayerManagement::Instance().ShowLayer(ELayerName::ActivityTurntableLayer);
  LayerDismiss();
}
