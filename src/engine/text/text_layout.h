#pragma once

#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/text/text_style.h"

struct Font;
class Paragraph;

// A text fitted into a box. Its coordinates are canvas units from the top left of its lines, y down.
class TextLayout {
 public:
  // A side of the box that is zero sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, const Font* font, Vec2 box);
  ~TextLayout();

  Vec2 Size() const;
  float FontSize() const { return font_size_; }  // after shrinking
  bool Overflows() const;
  bool IsPlain() const;  // all in one colour, so that a white picture can be tinted

  // All that gets ink, with outline and shadow, in whole pixels.
  Rect PixelBounds(float pixels_per_unit) const;
  Bitmap Paint(float pixels_per_unit, Color fill) const;

 private:
  void Fit();
  void Balance();
  bool TrySize(float font_size);
  bool Fits() const;
  float Scale() const;  // from the paragraph's units
  float OutlineWidth() const;

  TextStyle style_;
  Vec2 box_;
  float font_size_ = 0;
  std::unique_ptr<Paragraph> paragraph_;
};
