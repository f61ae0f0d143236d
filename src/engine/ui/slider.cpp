/*
 * Keeps a value within its range and shows it through the anchors of fill and handle, which each
 * setter brings up to date.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

void Slider::SetFill(Node& fill) {
  fill_ = fill.Stretch();
  Arrange();
}

void Slider::SetHandle(Node& handle) {
  handle_ = handle;
  Arrange();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  // Fits the old value to the new range: 8 becomes 5 when the maximum drops to 5, and listeners
  // hear of it.
  SetValue(value_);
}

void Slider::SetValue(float value) {
  // NaN would pass through the clamp.
  value = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
  const bool changed = std::exchange(value_, value) != value;
  Arrange();
  if (changed) on_changed.Emit(value);
}

void Slider::Arrange() {
  const bool across = axis_ == Axis::LeftToRight;
  if (fill_) fill_->SetAnchors({}, across ? Vec2(Fraction(), 1) : Vec2(1, Fraction()));
  if (handle_) handle_->Anchored(across ? Vec2(Fraction(), 0.5) : Vec2(0.5, Fraction()));
}
