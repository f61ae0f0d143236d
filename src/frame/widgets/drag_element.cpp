/*
 * Forwards begin, move and end of a drag to the ScrollView found above the node. The node ignores
 * hit tests from begin to end, so the end must arrive to make it touchable again.
 */
#include "frame/widgets/drag_element.h"

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

void DragElement::Start() { anotherScrollRect = GetNode().Parent()->GetInParents<ScrollView>(); }

void DragElement::OnBeginDrag(const PointerEvent& event) {
  if (anotherScrollRect) anotherScrollRect->OnBeginDrag(event);
  GetNode().SetHitTestable(false);
}

void DragElement::OnDrag(const PointerEvent& event) {
  if (anotherScrollRect) anotherScrollRect->OnDrag(event);
}

void DragElement::OnEndDrag(const PointerEvent& event) {
  if (anotherScrollRect) anotherScrollRect->OnEndDrag(event);
  GetNode().SetHitTestable(true);
}
