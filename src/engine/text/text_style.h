#pragma once

#include <optional>

#include "engine/core/geometry.h"

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The share of the spare room that lies before the text: left of it, or above it.
constexpr float FractionOf(Align align) { return static_cast<float>(align) / 2; }
constexpr float FractionOf(VerticalAlign align) { return static_cast<float>(align) / 2; }

// How a text looks. Lengths are canvas units.
struct TextStyle {
  float size = 32;
  Color color = kWhite;
  Align align = Align::Center;
  VerticalAlign vertical_align = VerticalAlign::Middle;
  bool wrap = true;    // between words, at the box's width
  bool shrink = true;  // until it fits the box, but not below min_size
  float min_size = 20;
  Color outline_color = kBlack;
  float outline_width = 0;  // outside the letters
  Color shadow_color = kClear;
  Vec2 shadow_offset{0, -3};
  std::optional<Color> gradient_bottom;  // each line runs from `color` down to this
  float line_spacing = 1;
  bool tags = true;  // reads <size=40> and <color=#ffcc00>; turn it off for what a player typed

  bool operator==(const TextStyle&) const = default;
};
