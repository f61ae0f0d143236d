/*
 * Emits a signal when the interactable state really changes, and on clicks while interactable.
 */
#include "engine/ui/button.h"

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) on_interactable_changed.Emit(interactable);
}

void Button::OnClick(const PointerEvent&) {
  if (IsInteractable()) on_click.Emit();
}
