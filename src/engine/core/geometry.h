/*
 * Small value types for the plane: vectors, rectangles, insets, affine maps and colours. A
 * Transform carries points and vectors from one space to another, chains with operator*, and takes
 * a Rect along through Bounds. A Rect keeps the corners it is given, even with max below min, and
 * IsEmpty is how callers find that out. Equality is exact on floats throughout, so values that
 * were computed in different ways may compare unequal.
 */
#pragma once

#include <cstdint>

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any two numbers, so that layout code can write {column * 96, -40}.
  template <class X, class Y>
  constexpr Vec2(X x_value, Y y_value) : x(static_cast<float>(x_value)), y(static_cast<float>(y_value)) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Component by component, not a dot product; Rect::At and scaling rely on this.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  float Length() const;
  Vec2 Normalized() const;  // zero stays zero
};

float Distance(Vec2 a, Vec2 b);
Vec2 Direction(float degrees);  // unit vector, anticlockwise from +x
float AngleOf(Vec2 direction);  // degrees

// Not clamped: t outside 0..1 overshoots.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
// From (0, 0) to (10, 20), a t of 0.25 gives (2.5, 5).
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

// Axis-aligned, y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // In a rect from (10, 20) to (30, 60), the fraction (0.25, 0.5) is the point (15, 40). Fractions
  // outside 0 to 1 land outside the rect.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // No width or no height is enough, so rects that merely share an edge do not overlap.
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const {
    // All four edges count as inside, so a point on a shared edge is in both rects.
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // The margin goes on both sides, so the size grows by twice as much; a negative one shrinks the
  // rect and can turn it inside out.
  constexpr Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const;
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
};

// Braced values fill the sides in the order left, top, right, bottom.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  constexpr bool operator==(const Insets&) const = default;
};

// An affine map of the plane.
struct Transform {
  // The axes are where (1, 0) and (0, 1) end up, leaving the origin aside; the defaults map
  // everything to itself.
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale);

  // For directions and sizes, which a move must not change.
  constexpr Vec2 ApplyToVector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  // The right-hand map goes first: (a * b).Apply(p) is a.Apply(b.Apply(p)), up to rounding.
  constexpr Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.x_axis), ApplyToVector(inner.y_axis), Apply(inner.origin)};
  }
  // The factor by which areas grow: negative when the map mirrors, zero when it flattens.
  constexpr float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
  Transform Inverse() const;  // of a flattened map: everything goes to zero
  // The smallest upright rect round the mapped one, so going there and back through a turn can end
  // up larger.
  Rect Bounds(const Rect& rect) const;
};

// Straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // For 0xff8000 the shifts leave 0xff, 0x80 and 0x00, which give 1, about 0.5 and 0. Bits above
    // the lowest 24 are ignored.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Alpha is blended apart from the other channels, so halfway from kClear to kWhite is a
// half-transparent grey, not white.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
