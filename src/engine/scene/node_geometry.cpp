/*
 * Works out a node's rectangle and transforms from its anchors, pivot, size delta, scale and
 * rotation. Sizes and transforms are not cached but computed up through the parents on each call,
 * so a parent's change carries down by itself. Setters that take a full size or a canvas place
 * turn it into anchored values, so anchors belong before them.
 */
#include <cmath>

#include "engine/scene/node.h"

Node& Node::Stretch(Insets margins) {
  SetAnchors(anchor::kBottomLeft, anchor::kTopRight);
  SetSizeDelta({-margins.left - margins.right, -margins.top - margins.bottom});
  // With a centred pivot and margins of 10 left and 30 right, the size delta is -40 and the
  // position 10 - 20 = -10. In a parent 100 wide the node is then 60 wide. A later change of pivot
  // would shift it.
  return At(Vec2(margins.left, margins.bottom) + size_delta_ * pivot_);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) { return Change(anchor_min_, min).Change(anchor_max_, max); }

Node& Node::SetPivot(Vec2 pivot) { return Change(pivot_, pivot); }

Node& Node::SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan()); }

Vec2 Node::Size() const { return AnchorSpan() + size_delta_; }

Node& Node::SetSizeDelta(Vec2 delta) { return Change(size_delta_, delta); }

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  // A node 100 wide with its pivot at 0.25 runs from -25 to 75.
  return {-size * pivot_, size - size * pivot_};
}

Vec2 Node::AnchorSpan() const {
  if (!parent_ || anchor_min_ == anchor_max_) return {};
  return parent_->Size() * (anchor_max_ - anchor_min_);
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  const Vec2 from_pivot = anchor_min_ + (anchor_max_ - anchor_min_) * pivot_ - parent_->pivot_;
  // When the factor is zero, the parent's size need not be worked out.
  return from_pivot == Vec2() ? Vec2() : parent_->Size() * from_pivot;
}

Node& Node::SetAnchoredPosition(Vec2 position) { return Change(anchored_position_, position); }

Node& Node::SetLocalPosition(Vec2 position) {
  return position == LocalPosition() ? *this : SetAnchoredPosition(position - AnchorPoint());
}

Node& Node::SetCanvasPosition(Vec2 position) {
  return SetLocalPosition(parent_ ? parent_->ToCanvas().Inverse().Apply(position) : position);
}

Node& Node::SetScale(Vec2 scale) { return Change(scale_, scale); }

Node& Node::SetRotation(float degrees) { return Change(rotation_, degrees); }

Transform Node::ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }

// A mirror can be written on either axis; the node keeps the sign that its x scale has.
void Node::TakePose(const Transform& to_parent) {
  constexpr float kSamePose = 1e-5f;
  SetLocalPosition(to_parent.origin);
  const Transform now = ToParent();
  if (Distance(now.x_axis, to_parent.x_axis) + Distance(now.y_axis, to_parent.y_axis) < kSamePose) return;
  // A flat pose would make the divisions below divide by zero.
  if (to_parent.Determinant() == 0) return;
  // For axes (-2, 0) and (0, 1) the determinant is -2. A node with a positive x scale takes scale
  // (2, -1) turned by 180 degrees; one with a negative x scale takes (-2, 1) unturned. Both give
  // the same axes.
  const float scale_x = std::copysign(to_parent.x_axis.Length(), scale_.x);
  SetRotation(AngleOf(to_parent.x_axis / scale_x));
  SetScale({scale_x, to_parent.Determinant() / scale_x});
}
