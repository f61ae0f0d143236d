#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/graphic.h"
#include "engine/text/text_style.h"

struct Font;
class TextLayout;
class Texture;

// Words in the node's rectangle; a side without size sets no limit. The graphic's colour is that of the
// letters, and its alpha fades outline and shadow too. Nothing is measured or painted until it is asked for
// or drawn.
class Text : public Graphic {
 public:
  explicit Text(std::string_view text = {}, const TextStyle& style = {});
  ~Text() override;

  const std::string& GetText() const { return text_; }
  virtual void SetText(std::string_view text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }

  TextStyle Style() const;
  void SetStyle(const TextStyle& style);
  float FontSize() const { return style_.size; }
  void SetFontSize(float size);
  void SetOutlineColor(Color color);

  const std::shared_ptr<const Font>& GetFont() const { return font_; }
  void SetFont(const std::shared_ptr<const Font>& font);

  // At full size: the width without wrapping, and the height when wrapped at the node's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  Vec2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
  // As it shows, wrapped and shrunk.
  Vec2 ShownSize() const;
  float ShownFontSize() const;
  // It leaves its box, or no font has one of its characters.
  bool Overflows() const;

  void Draw(DrawList& list, const DrawState& state) override;

 private:
  struct Picture {
    std::unique_ptr<Texture> texture;
    Rect bounds;  // pixels
    float pixels_per_unit = 0;
    Color fill;
  };

  void Invalidate();
  const TextLayout& Layout() const;
  void PreparePicture(float pixels_per_unit, Color fill);

  std::string text_;
  TextStyle style_;  // but for its colour, which the graphic keeps
  std::shared_ptr<const Font> font_;
  mutable std::shared_ptr<const TextLayout> layout_;
  mutable Vec2 layout_box_;
  mutable Picture picture_;
};
