#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

// A value in a range, shown as a bar. The fill and the handle each run across their own parent.
class Slider : public Component {
 public:
  enum class Axis { LeftToRight, BottomToTop };

  explicit Slider(Axis axis = Axis::LeftToRight) : axis_(axis) {}

  void SetFill(Node& fill);
  void SetHandle(Node& handle);

  void SetRange(float min, float max);
  float MaxValue() const { return max_; }
  void SetValue(float value);
  float Value() const { return value_; }
  float Fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

  Signal<float> on_changed;

 private:
  void Arrange();

  Axis axis_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  Ref<Node> fill_;
  Ref<Node> handle_;
};
