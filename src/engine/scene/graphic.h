#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class DrawList;

struct DrawState {
  Transform to_canvas;
  Rect rect;   // the node's own rectangle
  Color tint;  // the graphic's colour under all opacity groups
};

// A component that draws.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  virtual void Draw(DrawList& list, const DrawState& state) = 0;

 protected:
  // Asks for a new frame after a change of looks.
  void Redraw() const;

 private:
  Color color_;
};
