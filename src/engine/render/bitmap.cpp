/*
 * Loads, filters, recolours and saves pictures held as premultiplied ARGB pixels. FromPng
 * multiplies colour by alpha once on the way in, and SavePng divides it out again on a copy.
 * Sampling and halving share one fixed-point mix that handles two channels at a time.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Each channel must be within 0 to 255, or it spills into its neighbour.
constexpr Pixel Pack(Pixel a, Pixel r, Pixel g, Pixel b) { return a << 24 | r << 16 | g << 8 | b; }
constexpr Pixel Channel(Pixel pixel, int shift) { return pixel >> shift & 0xff; }

// Exact where both are the same, so that opaque stays opaque.
constexpr Pixel Mix(Pixel from, Pixel to, std::uint32_t weight) {
  constexpr Pixel kEveryOther = 0x00ff00ff;
  const auto mix = [&](int shift) {
    // Each channel has 16 bits to itself and the weights add up to 256, so the largest sum, 255 *
    // 256 + 128 = 65408, can't carry into the next. The 0x80 rounds: 255 and 0 at weight 128 give
    // 32768 >> 8 = 128.
    return (from >> shift & kEveryOther) * (256 - weight) + (to >> shift & kEveryOther) * weight + 0x00800080;
  };
  return (mix(0) >> 8 & kEveryOther) | (mix(8) & ~kEveryOther);
}

constexpr Pixel Premultiplied(Pixel pixel) {
  const Pixel alpha = Channel(pixel, 24);
  // The weight is alpha + 1 so that alpha 255 leaves colours unchanged. At alpha 128 a red of 200
  // becomes 200 * 129 >> 8 = 100. Alpha is masked out first, or it would be scaled by itself.
  return alpha << 24 | Scaled(pixel & 0xffffff, alpha + 1);
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Pixel pixel) {
  return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

Bitmap Bitmap::FromPng(const std::string& path) {
  const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!file) return {};
  const Surface argb(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  if (!argb) return {};
  const auto* first = static_cast<const Pixel*>(argb->pixels);
  Bitmap bitmap{argb->w, argb->h, {first, first + static_cast<std::ptrdiff_t>(argb->w) * argb->h}};
  for (Pixel& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
  return bitmap;
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >> 24 == 0xff; });
}

Pixel Bitmap::Sample(Vec2 uv) const {
  // In 256ths of a pixel, counted from the first pixel's centre.
  const auto place = [](float fraction, int size) {
    // Half a pixel is 128 units, less 0.5 for rounding. With size 4, fraction 0.5 gives 384,
    // halfway between pixels 1 and 2. The picture must not be empty, as the upper limit would fall
    // below zero.
    return std::clamp(static_cast<int>(fraction * static_cast<float>(size * 256) - 127.5f), 0,
                      (size - 1) * 256);
  };
  const int x = place(uv.x, width);
  const int y = place(uv.y, height);
  const Pixel* upper = pixels.data() + static_cast<std::ptrdiff_t>(y >> 8) * width + (x >> 8);
  // A neighbour is read only when its weight isn't zero. On the last row and column the clamp
  // makes it zero, so nothing beyond the picture is touched.
  const Pixel* lower = y & 255 ? upper + width : upper;
  const int right = x & 255 ? 1 : 0;
  return Mix(Mix(upper[0], upper[right], x & 255), Mix(lower[0], lower[right], x & 255), y & 255);
}

Bitmap Bitmap::Halved() const {
  Bitmap half = Filled((width + 1) / 2, (height + 1) / 2, 0);
  // Even sides put every sample halfway between four pixels: the same mix, without the search.
  if (width % 2 == 0 && height % 2 == 0) {
    Pixel* out = half.pixels.data();
    for (int y = 0; y < height; y += 2) {
      const Pixel* upper = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
      const Pixel* lower = upper + width;
      for (int x = 0; x < width; x += 2) {
        *out++ = Mix(Mix(upper[x], upper[x + 1], 128), Mix(lower[x], lower[x + 1], 128), 128);
      }
    }
    return half;
  }
  // An odd side rounds up, so 5 pixels become 3 and the samples no longer fall on a regular half.
  // The middle one lands at 512, exactly on pixel 2.
  const Vec2 step(1.0 / half.width, 1.0 / half.height);
  Pixel* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) *out++ = Sample(Vec2(x + 0.5, y + 0.5) * step);
  }
  return half;
}

void Bitmap::TurnGrey() {
  for (Pixel& pixel : pixels) {
    // The weights add up to 256, so white stays 255 and grey can't exceed alpha where the channels
    // don't.
    const Pixel grey = (Channel(pixel, 16) * 77 + Channel(pixel, 8) * 150 + Channel(pixel, 0) * 29) >> 8;
    pixel = Pack(Channel(pixel, 24), grey, grey, grey);
  }
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : pixels) {
    const Pixel alpha = Channel(pixel, 24);
    if (alpha == 0 || alpha == 255) continue;
    // Rounds down, so the 100 that came from 200 at alpha 128 returns as 199. The minimum catches
    // channels larger than their alpha.
    const auto straight = [&](int shift) { return std::min(Channel(pixel, shift) * 255 / alpha, 255u); };
    pixel = Pack(alpha, straight(16), straight(8), straight(0));
  }
}

bool Bitmap::SavePng(const std::string& path) const {
  Bitmap straight = *this;
  straight.Unpremultiply();
  // The surface borrows the pixels of the copy, which is declared first and so outlives it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}
