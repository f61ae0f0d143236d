#pragma once

#include "engine/scene/component.h"
#include "engine/scene/pointer.h"

class ScrollView;

// Passes the drags of a list's item on to the list, and lets the pointer through the item meanwhile.
class DragElement : public Component, public DragHandler {
 private:
  void Start() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<ScrollView> anotherScrollRect;
};
