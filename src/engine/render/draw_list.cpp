/*
 * Collects a frame's triangles and groups them into batches. AddQuad and AddTriangle drop what
 * can't be seen, choose how far to halve the texture and hand the vertices to Append, which
 * extends the last batch or opens another. Order is kept throughout, as later triangles lie on
 * top.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace {

// Bilinear filtering copes with up to two texels a pixel; beyond that a halved picture looks better.
constexpr float kMostTexelsPerPixel = 2.1f;

Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }

// The area of the parallelogram on the two edges: a quad's full area, but twice a triangle's.
// LevelFor compares two such values, so the factor cancels out.
float Span(Vec2 a, Vec2 b, Vec2 c) { return std::abs(Transform{b - a, c - a}.Determinant()); }

}  // namespace

void DrawList::SetView(Vec2 canvas_size, float pixels_per_unit) {
  canvas_ = Rect::Around({}, canvas_size);
  pixels_per_unit_ = pixels_per_unit;
}

Rect DrawList::ToWholePixels(const Rect& area) const {
  // The top left becomes min because pixels count downwards. Areas that share an edge round it to
  // the same pixel and leave no gap.
  return {Rounded(ToPixels(area.At({0, 1}))), Rounded(ToPixels(area.At({1, 0})))};
}

Vec2 DrawList::SnapToPixel(Vec2 position) const {
  // On a canvas 768 wide at 2 pixels a unit, x = 0.3 is pixel 768.6, which rounds to 769 and
  // returns as 0.5.
  return canvas_.At({0, 1}) + Rounded(ToPixels(position)) * Vec2(1, -1) / pixels_per_unit_;
}

void DrawList::Clear() {
  clip_.reset();
  batches_.clear();
  vertices_.clear();
}

void DrawList::AddQuad(const Paint& paint, const Transform& to_canvas, const Rect& rect, const Rect& uv,
                       Color color) {
  if (color.a <= 0 || !IsVisible(to_canvas.Bounds(rect))) return;
  const auto corner = [&](float x, float y) {
    // A y of 0 means the top, which is v = 0 in the picture but max.y on the canvas.
    return Vertex{to_canvas.Apply({x > 0 ? rect.max.x : rect.min.x, y > 0 ? rect.min.y : rect.max.y}),
                  uv.At({x, y}), color};
  };
  const Vertex a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
  const int level = LevelFor(paint, Span(a.uv, b.uv, c.uv), Span(a.position, b.position, c.position));
  Append(paint, level, {a, b, c, a, c, d});
}

void DrawList::AddTriangle(const Paint& paint, Vertex a, Vertex b, Vertex c) {
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y});
  if (!IsVisible({{left, bottom}, {right, top}})) return;
  Append(paint, LevelFor(paint, Span(a.uv, b.uv, c.uv), Span(a.position, b.position, c.position)), {a, b, c});
}

bool DrawList::IsVisible(const Rect& bounds) const {
  return bounds.Overlaps(clip_ ? clip_->Intersection(canvas_) : canvas_);
}

int DrawList::LevelFor(const Paint& paint, float uv_area, float canvas_area) const {
  if (!paint.texture) return 0;
  // The pieces of a nine-slice follow the first, or seams would show between them.
  const bool is_piece = uv_area < 0.99f;
  if (is_piece && !batches_.empty() && batches_.back().paint == paint) return batches_.back().level;

  const Vec2 size = paint.texture->PixelSize();
  const float reach = pixels_per_unit_ * kMostTexelsPerPixel;
  const float most_texels = canvas_area * reach * reach;
  int level = 0;
  // Each halving quarters the texels. A whole 512 by 512 picture shown at 100 by 100 units and 1
  // pixel a unit may have 44100; 262144 drops to 65536 and then 16384, so the level is 2, unless
  // kLevels stops it earlier.
  for (float texels = uv_area * size.x * size.y; texels > most_texels; texels /= 4) {
    if (++level == TextureVariant::kLevels - 1) break;
  }
  return level;
}

void DrawList::Append(const Paint& paint, int level, std::initializer_list<Vertex> vertices) {
  // Only the last batch can be extended: its vertices must be contiguous, and joining an earlier
  // one would change what covers what.
  if (batches_.empty() || batches_.back().paint != paint || batches_.back().level != level ||
      batches_.back().clip != clip_) {
    batches_.push_back(
        {paint, paint.texture ? paint.texture->Id() : 0, level, clip_, static_cast<int>(vertices_.size())});
  }
  batches_.back().vertex_count += static_cast<int>(vertices.size());
  vertices_.insert(vertices_.end(), vertices);
}
