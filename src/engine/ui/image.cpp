/*
 * Turns a sprite or a plain colour into quads and triangles for a draw list. Setters that affect
 * the look go through Change, which asks for a redraw only when the value differs. Draw then picks
 * the rectangle and, by fill mode, a cut-off quad, a fan of triangles or nine slices. Slicing
 * belongs to Fill::Whole alone: a bordered sprite with another fill is stretched as one piece.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace {

// The smaller ratio lets both sides fit: a 100 x 50 sprite in a 200 x 200 box gets min(2, 4) = 2
// and covers 200 x 100. Neither side of `size` may be zero.
Rect FitInside(const Rect& box, Vec2 size) {
  return Rect::Around(box.Center(), size * std::min(box.Size().x / size.x, box.Size().y / size.y));
}

// Borders too thick for the rectangle shrink on both axes alike, which keeps round corners round.
void DrawSliced(DrawList& list, const Paint& paint, const DrawState& state, Vec2 size, Insets border) {
  const Rect& rect = state.rect;
  // The inner max avoids dividing by zero where an axis has no border. Borders of 30 + 30 in a
  // width of 40 give 40 / 60, so each becomes 20 wide and the middle column vanishes.
  const float shrink = std::min({1.0f, rect.Size().x / std::max(border.left + border.right, 1.0f),
                                 rect.Size().y / std::max(border.top + border.bottom, 1.0f)});
  const std::array x{rect.min.x, rect.min.x + border.left * shrink, rect.max.x - border.right * shrink,
                     rect.max.x};
  // Runs from the top down, as v does, so row 0 is the top in both and a cell's lower edge is
  // y[row + 1].
  const std::array y{rect.max.y, rect.max.y - border.top * shrink, rect.min.y + border.bottom * shrink,
                     rect.min.y};
  // Uses the borders before shrinking: the whole border of the sprite is squeezed into the smaller
  // cell, not cropped.
  const std::array u{0.0f, border.left / size.x, 1 - border.right / size.x, 1.0f};
  const std::array v{0.0f, border.top / size.y, 1 - border.bottom / size.y, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{x[column], y[row + 1]}, {x[column + 1], y[row]}};
      const Rect uv{{u[column], v[row]}, {u[column + 1], v[row + 1]}};
      if (!cell.IsEmpty()) list.AddQuad(paint, state.to_canvas, cell, uv, state.tint);
    }
  }
}

// `part` is the share kept of each side, from the bottom left. The texture is cut by the same
// share, so nothing is squeezed: {1, 0.25} draws the lowest quarter, with v from 0.75 to 1.
void DrawPart(DrawList& list, const Paint& paint, const DrawState& state, Vec2 part) {
  list.AddQuad(paint, state.to_canvas, {state.rect.min, state.rect.At(part)}, {{0, 1 - part.y}, {part.x, 1}},
               state.tint);
}

// A fan of eighths, so that every triangle's outer side lies along one edge.
void DrawSector(DrawList& list, const Paint& paint, const DrawState& state, float amount) {
  const auto vertex = [&](Vec2 at) {
    return Vertex{state.to_canvas.Apply(state.rect.At(at)), {at.x, 1 - at.y}, state.tint};
  };
  const auto on_edge = [&](float turn) {
    // Turn 0 points up and 0.25 right. Dividing by twice the longer component pushes the ray out
    // to the unit square's edge: at 0.125 it ends at (0.5, 0.5) from the centre, the top right
    // corner.
    const Vec2 ray = Direction(90 - 360 * turn);
    return vertex(anchor::kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  constexpr float kEighth = 0.125f;
  // An amount of 0.3 gives two full eighths and a last triangle from 0.25 to 0.3; 0 gives none.
  for (float from = 0; from < amount; from += kEighth) {
    list.AddTriangle(paint, vertex(anchor::kCenter), on_edge(from),
                     on_edge(std::min(from + kEighth, amount)));
  }
}

}  // namespace

Image::Image(std::string_view address) : sprite_(LoadSprite(address)) {}

Image& Image::SetSprite(Sprite sprite) { return Change(sprite_, std::move(sprite)); }

Image& Image::SetSprite(std::string_view address) { return SetSprite(LoadSprite(address)); }

Image& Image::SetNativeSize() {
  if (sprite_) GetNode().SetSize(sprite_.Size());
  return *this;
}

Image& Image::SetPreserveAspect(bool preserve) { return Change(preserve_aspect_, preserve); }

Image& Image::SetGreyed(bool greyed) { return Change(greyed_, greyed); }

Image& Image::SetAdditive(bool additive) { return Change(additive_, additive); }

Image& Image::SetFill(Fill fill) { return Change(fill_, fill); }

// The clamp keeps the quad inside the rectangle and the texture coordinates within 0 to 1.
Image& Image::SetFillAmount(float amount) { return Change(fill_amount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::Draw(DrawList& list, const DrawState& state) {
  if (!sprite_ || state.rect.IsEmpty()) return;
  const Paint paint{sprite_.GetTexture(), additive_ ? Blend::Additive : Blend::Normal, greyed_};
  DrawState fitted = state;
  if (preserve_aspect_) fitted.rect = FitInside(state.rect, sprite_.Size());
  switch (fill_) {
    case Fill::Horizontal: return DrawPart(list, paint, fitted, {fill_amount_, 1});
    case Fill::Vertical: return DrawPart(list, paint, fitted, {1, fill_amount_});
    case Fill::Radial: return DrawSector(list, paint, fitted, fill_amount_);
    case Fill::Whole: break;
  }
  if (sprite_.Border() == Insets()) return DrawPart(list, paint, fitted, {1, 1});
  DrawSliced(list, paint, fitted, sprite_.Size(), sprite_.Border());
}

void SolidColor::Draw(DrawList& list, const DrawState& state) { DrawPart(list, {}, state, {1, 1}); }
