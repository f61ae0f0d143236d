/*
 * The parts of the plane maths that are not inline; angles come in and go out as degrees, and are
 * radians only inside.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

float Vec2::Length() const { return std::hypot(x, y); }

Vec2 Vec2::Normalized() const {
  const float length = Length();
  return length > 0 ? *this / length : Vec2();
}

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

Vec2 Direction(float degrees) {
  const float radians = degrees * kPi / 180;
  return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * 180 / kPi; }

Rect Rect::Intersection(const Rect& other) const {
  // Rects that lie apart give a max below min, which IsEmpty reports and Overlaps relies on.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
  // At 90 degrees and scale (2, 3) the axes are (0, 2) and (-3, 0).
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Transform Transform::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
  Transform inverse{Vec2(y_axis.y, -x_axis.y) / determinant, Vec2(-y_axis.x, x_axis.x) / determinant, {}};
  // Chosen so that the old origin maps back to zero; it needs the inverted axes, so it comes after
  // them.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 across = x_axis * rect.Size().x;
  const Vec2 up = y_axis * rect.Size().y;
  // A 4 by 2 rect turned by 90 degrees has across (0, 4) and up (-2, 0), and so becomes 2 by 4.
  return Rect::Around(Apply(rect.Center()),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}
