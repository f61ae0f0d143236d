#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

// A stretch of text with one size and colour; unset means the widget's own.
struct TextSpan {
  std::string text;
  std::optional<float> size;
  std::optional<Color> color;

  bool operator==(const TextSpan&) const = default;
};

// Splits at <size=40>, <color=#rrggbb[aa]> and their closing tags, which may nest. Anything else is plain
// text.
std::vector<TextSpan> ParseRichText(std::string_view text);
