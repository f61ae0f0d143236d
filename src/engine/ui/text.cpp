/*
 * Draws text as a single quad with a painted picture. Two caches build on each other: the layout
 * depends on text, style, font and box, the picture on the layout, the resolution and the fill
 * colour. Invalidate drops the layout, and Layout rebuilds it on demand and marks the picture as
 * stale. PreparePicture reads layout_ directly, so Layout has to run before it, as it does in
 * Draw.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace {

// A text that grows is painted anew only in coarse steps, so that a pulse or a pop costs nothing.
float ZoomStep(const Transform& to_canvas) {
  const float zoom = std::max(to_canvas.x_axis.Length(), to_canvas.y_axis.Length());
  // A scale of 1.1 keeps step 1 and a scale of 2 takes step 2. Beyond 2.5 the step stays at 3 and
  // the picture is stretched.
  return zoom <= 1.25f ? 1 : zoom <= 2.5f ? 2 : 3;
}

bool OnlyMoves(const Transform& transform) {
  constexpr float kTolerance = 0.001f;
  return Distance(transform.x_axis, {1, 0}) + Distance(transform.y_axis, {0, 1}) < kTolerance;
}

}  // namespace

Text::Text(std::string_view text, const TextStyle& style) : text_(text) { SetStyle(style); }

Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

TextStyle Text::Style() const {
  TextStyle style = style_;
  style.color = GetColor();
  return style;
}

void Text::SetStyle(const TextStyle& style) {
  // The colour goes to the graphic first, and Style() reads it back from there. A style that
  // differs in colour alone therefore compares equal and keeps its layout.
  SetColor(style.color);
  if (style == Style()) return;
  style_ = style;
  Invalidate();
}

void Text::SetFontSize(float size) {
  if (std::exchange(style_.size, size) != size) Invalidate();
}

void Text::SetOutlineColor(Color color) {
  if (std::exchange(style_.outline_color, color) != color) Invalidate();
}

void Text::SetFont(const std::shared_ptr<const Font>& font) {
  if (std::exchange(font_, font) != font) Invalidate();
}

void Text::Invalidate() {
  layout_.reset();
  Redraw();
}

const TextLayout& Text::Layout() const {
  const Vec2 box = GetNode().Size();
  // Comparing the box here catches a resized node, which does not call Invalidate.
  if (!layout_ || box != layout_box_) {
    layout_ = std::make_shared<TextLayout>(text_, style_, font_.get(), box);
    layout_box_ = box;
    // Matches no real resolution, so the next PreparePicture paints again even if scale and colour
    // are the same.
    picture_.pixels_per_unit = 0;
  }
  return *layout_;
}

// An empty box sets no limit. The layout is built anew on each call and leaves the cached one
// alone.
float Text::PreferredWidth() const { return TextLayout(text_, style_, font_.get(), {}).Size().x; }

float Text::PreferredHeight() const {
  TextStyle full_size = style_;
  // Left on, shrinking to a narrow node could lower the font size and with it the height.
  full_size.shrink = false;
  return TextLayout(text_, full_size, font_.get(), {GetNode().Size().x, 0}).Size().y;
}

Vec2 Text::ShownSize() const { return Layout().Size(); }

float Text::ShownFontSize() const { return Layout().FontSize(); }

bool Text::Overflows() const { return Layout().Overflows(); }

void Text::PreparePicture(float pixels_per_unit, Color fill) {
  if (picture_.pixels_per_unit == pixels_per_unit && picture_.fill == fill) return;
  const Rect bounds = layout_->PixelBounds(pixels_per_unit);
  // Shares ownership of the layout, so the function still works after this Text has dropped its
  // own.
  const auto paint = [layout = layout_, pixels_per_unit, fill] {
    return layout->Paint(pixels_per_unit, fill);
  };
  picture_ = {std::make_unique<Texture>(bounds.Size(), paint), bounds, pixels_per_unit, fill};
}

void Text::Draw(DrawList& list, const DrawState& state) {
  if (text_.empty() || state.tint.a <= 0) return;
  const TextLayout& layout = Layout();
  const bool is_plain = layout.IsPlain();
  const float pixels_per_unit = list.PixelsPerUnit() * ZoomStep(state.to_canvas);
  // Plain text is painted white and gets its colour from the tint, so a new colour needs no
  // repaint. Other text has its colours in the picture; the alpha is left out and applied when
  // drawing, so fading needs none either.
  PreparePicture(pixels_per_unit, is_plain ? kWhite : state.tint.WithAlpha(1));

  const Vec2 spare = state.rect.Size() - layout.Size();
  // Text 40 wide in a box of 100 has 60 to spare: it starts at 30 when centred and at 60 when
  // right-aligned. Larger text has negative room and, when centred, sticks out equally on both
  // sides.
  const Vec2 top_left = state.rect.At(anchor::kTopLeft) +
                        spare * Vec2(FractionOf(style_.align), -FractionOf(style_.vertical_align));
  // The picture's rows run downwards.
  const Vec2 pixel = Vec2(1, -1) / pixels_per_unit;
  // The sign flip turns the picture's largest y into the quad's lowest, hence corner (0, 1) for
  // the minimum.
  const Rect quad{picture_.bounds.At({0, 1}) * pixel, picture_.bounds.At({1, 0}) * pixel};
  Transform to_canvas = state.to_canvas * Transform{.origin = top_left};
  // Scaled or turned text is left unsnapped, as it would jerk from pixel to pixel while it moves.
  if (OnlyMoves(to_canvas)) to_canvas.origin = list.SnapToPixel(to_canvas.origin);
  list.AddQuad({picture_.texture.get()}, to_canvas, quad, kWholePicture,
               is_plain ? state.tint : kWhite.WithAlpha(state.tint.a));
}
