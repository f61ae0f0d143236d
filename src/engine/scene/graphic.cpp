/*
 * Keeps a graphic's colour; a real change asks for a frame while the component is live.
 */
#include "engine/scene/graphic.h"

#include "engine/scene/node.h"

void Graphic::SetColor(Color color) {
  if (std::exchange(color_, color) != color) Redraw();
}

void Graphic::Redraw() const {
  if (IsLive()) GetNode().Redraw();
}
