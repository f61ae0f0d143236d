/*
 * Shrinks or fades a usable control on press, and restores it on release or disable. The pressed
 * flag links the two halves, so a restore without a press changes nothing.
 */
#include "frame/widgets/ui_btn_scale_effect.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/sound/audio_manager.h"

bool UIBtnScaleEffect::IsUsable() const {
  const auto* control = GetNode().Get<Selectable>();
  return control && control->IsInteractable() && control->IsEnabled();
}

void UIBtnScaleEffect::OnPointerDown(const PointerEvent&) {
  if (!IsUsable()) return;
  pressed_ = true;
  if (m_bIsScale) (m_player ? *m_player : GetNode()).SetScale(_downScale);
  if (m_bIsShadow) GetNode().SetOpacity(0.5f);
  onPointerDown.Emit();
}

void UIBtnScaleEffect::OnPointerUp(const PointerEvent&) {
  // Also when the control was switched off under the finger, which would leave it small.
  SpringBack();
  // A control switched off during the press has sprung back by now, but gives no sound or signal.
  if (!IsUsable()) return;
  if (m_bIsPlaySunod) AudioManager::Instance().PlaySound(sound::kButton);
  onPointerUp.Emit();
}

void UIBtnScaleEffect::OnDisable() { SpringBack(); }

void UIBtnScaleEffect::SpringBack() {
  // Clearing the flag while testing it lets a release followed by a disable restore only once.
  if (!std::exchange(pressed_, false)) return;
  GetNode().SetScale(1);
  if (m_player) m_player->SetScale(1);
  if (m_bIsShadow) GetNode().SetOpacity(1);
}
