#pragma once

#include <pango/pango.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

struct Font;

// Text shaped and broken into lines by Pango. It is always shaped at one size and scaled afterwards: every
// new size would cost a search through the system's fonts, and lines would break differently from window to
// window.
class Paragraph {
 public:
  static constexpr float kSize = 100;         // the style's size, in the paragraph's own units
  static constexpr float kCapHeight = 0.73f;  // of the size
  static constexpr float kLeading = 0.2f;     // of the size, half above a line and half below

  // Glyphs of one font, size and colour.
  struct Run {
    PangoGlyphItem* glyphs;
    Vec2 origin;  // on the baseline, from the paragraph's top left, y down
    float size;
    std::optional<Color> color;
    bool is_fallback;  // not the game's own typeface
  };

  Paragraph(std::string_view text, const TextStyle& style, const Font* font);

  enum class Break { BetweenWords, Anywhere };
  void BreakLines(std::optional<float> width, Break where);

  const std::vector<Run>& Runs() const { return runs_; }
  Vec2 Size() const { return size_; }
  bool LacksGlyph() const;

 private:
  void AddLine(PangoLayoutLine& line);
  float AlignedStart(float line_width) const;

  std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
  Align align_;
  float line_spacing_;
  std::vector<Run> runs_;
  Vec2 size_;
};
