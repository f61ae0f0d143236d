#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/pointer.h"

// A control that catches the pointer over its node's rectangle. It has no looks of its own.
class Selectable : public Component, public PressHandler {
 public:
  // A control that is not interactable still catches the pointer, and ignores it.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }

  Signal<bool> on_interactable_changed;

 private:
  bool interactable_ = true;
};

class Button : public Selectable {
 public:
  Signal<> on_click;

 private:
  void OnClick(const PointerEvent&) override;
};
