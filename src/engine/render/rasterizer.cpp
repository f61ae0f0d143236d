/*
 * Draws a list on the processor into a bitmap, batch by batch. Rasterize() turns vertices into
 * pixel positions and hands them, three at a time, to a Filler, which walks the rows and spans
 * they cover and blends each pixel over what is there. Blending expects alpha already multiplied
 * into the colours, and the target stays opaque throughout. Pictures are cached on their textures,
 * so drawing a list changes the textures it uses.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace {

constexpr Pixel kOpaque = 0xff000000;
constexpr Pixel kWhitePixel = 0xffffffff;

struct BitmapUpload : Texture::Upload {
  Bitmap bitmap;
};

// Null stands for flat colour. The cast fails on an empty slot and on another renderer's upload
// alike, and either is replaced by a fresh picture; the pointer holds until that slot is written
// again.
const Bitmap* PictureOf(const DrawList::Batch& batch) {
  Texture* texture = batch.paint.texture;
  if (!texture) return nullptr;
  const TextureVariant variant{batch.level, batch.paint.greyed};
  auto& upload = texture->UploadOf(variant);
  if (!dynamic_cast<BitmapUpload*>(upload.get())) {
    auto fresh = std::make_unique<BitmapUpload>();
    fresh->bitmap = texture->Produce(variant);
    upload = std::move(fresh);
  }
  return &static_cast<BitmapUpload&>(*upload).bitmap;
}

// The tint's alpha scales the colour channels too, which keeps the result premultiplied: white at
// half alpha gives 255 * 0.5 + 0.5 = 128 in all four channels.
Pixel Tinted(Pixel pixel, Color tint) {
  const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
  const auto channel = [&](int shift, float factor) {
    const float value = static_cast<float>(pixel >> shift & 0xff) * std::clamp(factor, 0.0f, 1.0f) * alpha;
    // Never negative, so this rounds right, and it is cheaper than a call for every pixel.
    return static_cast<Pixel>(value + 0.5f) << shift;  // NOLINT(bugprone-incorrect-roundings)
  };
  return channel(24, 1) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

Pixel Blended(Pixel below, Pixel above, Blend blend) {
  // The weight of what lies below runs from 256 under a transparent pixel down to 1 under an
  // opaque one.
  if (blend == Blend::Normal) return kOpaque | (above + Scaled(below, 256 - (above >> 24)));
  const auto sum = [&](int shift) {
    // Sums stop at 255, as a carry would spill into the next channel.
    return std::min((below >> shift & 0xff) + (above >> shift & 0xff), 255u) << shift;
  };
  return kOpaque | sum(16) | sum(8) | sum(0);
}

// The first pixel whose centre is not before `edge`: neighbouring triangles neither overlap nor leave a gap.
int FirstPixel(float edge, float low, float high) {
  // An edge at 2.5 gives pixel 2, whose centre lies on it, and one at 2.6 gives pixel 3. The same
  // number ends one triangle and begins its neighbour.
  return static_cast<int>(std::ceil(std::clamp(edge, low, high) - 0.5f));
}

float EdgeAt(Vec2 top, Vec2 bottom, float y) {
  return Lerp(top.x, bottom.x, (y - top.y) / (bottom.y - top.y));
}

// Fills the triangles of one batch.
struct Filler {
  Bitmap& target;
  const Bitmap* picture;
  Blend blend;
  Rect clip;

  // Positions are in pixels.
  void Fill(std::array<Vertex, 3> corners) const {
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const Vec2 top = corners[0].position, middle = corners[1].position, bottom = corners[2].position;
    const Transform from_weights{middle - top, bottom - top, top};
    // Turns away triangles without area, and determinants that are infinite or NaN, before the
    // matrix is inverted.
    if (!std::isnormal(from_weights.Determinant())) return;
    const Transform to_weights = from_weights.Inverse();

    const int end = FirstPixel(bottom.y, clip.min.y, clip.max.y);
    for (int row = FirstPixel(top.y, clip.min.y, clip.max.y); row < end; ++row) {
      const float y = static_cast<float>(row) + 0.5f;
      // The long edge bounds one side and a short edge the other; which of them is left depends on
      // the triangle. A flat top skips the top edge, whose height of zero EdgeAt() would divide
      // by.
      const auto [left, right] = std::minmax({EdgeAt(top, bottom, y), y <= middle.y && top.y < middle.y
                                                                          ? EdgeAt(top, middle, y)
                                                                          : EdgeAt(middle, bottom, y)});
      FillSpan(corners, to_weights, row, FirstPixel(left, clip.min.x, clip.max.x),
               FirstPixel(right, clip.min.x, clip.max.x));
    }
  }

  void FillSpan(const std::array<Vertex, 3>& corners, const Transform& to_weights, int row, int begin,
                int end) const {
    const auto& [a, b, c] = corners;
    // One matrix straight from pixels to texture coordinates spares working out the weights for
    // each pixel; only shaded triangles need those.
    const Transform to_uv = Transform{b.uv - a.uv, c.uv - a.uv, a.uv} * to_weights;
    const bool is_shaded = a.color != b.color || a.color != c.color;
    const bool is_tinted = a.color != kWhite;
    const Pixel flat = Tinted(kWhitePixel, a.color);
    Pixel* out = &target.pixels[static_cast<std::size_t>(row) * target.width];
    for (int x = begin; x < end; ++x) {
      const Vec2 centre(x + 0.5, row + 0.5);
      Pixel pixel = picture ? picture->Sample(to_uv.Apply(centre)) : kWhitePixel;
      if (pixel == 0) continue;
      if (is_shaded) {
        pixel = Tinted(pixel, ColorAt(corners, to_weights.Apply(centre)));
      } else if (is_tinted) {
        pixel = picture ? Tinted(pixel, a.color) : flat;
      }
      out[x] = Blended(out[x], pixel, blend);
    }
  }

  static Color ColorAt(const std::array<Vertex, 3>& corners, Vec2 weights) {
    const auto mix = [&](float Color::*channel) {
      const float first = corners[0].color.*channel;
      return Lerp(first, corners[1].color.*channel, weights.x) +
             (corners[2].color.*channel - first) * weights.y;
    };
    return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
  }
};

}  // namespace

Bitmap Rasterize(const DrawList& list) {
  const Rect whole = list.ToWholePixels(list.Canvas());
  Bitmap target = Bitmap::Filled(static_cast<int>(whole.max.x), static_cast<int>(whole.max.y), kOpaque);
  for (const DrawList::Batch& batch : list.Batches()) {
    // Keeping the clip inside the canvas is what bounds FillSpan(), which writes through a bare
    // pointer.
    const Rect clip = batch.clip ? list.ToWholePixels(*batch.clip).Intersection(whole) : whole;
    if (clip.IsEmpty()) continue;
    const Filler filler{target, PictureOf(batch), batch.paint.blend, clip};
    for (int first = batch.first_vertex; first < batch.first_vertex + batch.vertex_count; first += 3) {
      std::array<Vertex, 3> corners;
      std::copy_n(&list.Vertices()[first], 3, corners.begin());
      for (Vertex& corner : corners) corner.position = list.ToPixels(corner.position);
      filler.Fill(corners);
    }
  }
  return target;
}
