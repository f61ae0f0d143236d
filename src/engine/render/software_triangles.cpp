#include "engine/render/software_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace software_triangles {
namespace {

// The rasteriser's products: twice the area in half pixels, times a texel coordinate or a colour channel.
// Half of what an int holds leaves room for its rounding.
constexpr std::int64_t kSafeProduct = std::int64_t{1} << 30;
constexpr int kLargestChannel = 255;

bool SameX(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.tex_coord.x == b.tex_coord.x;
}
bool SameY(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.y == b.position.y && a.tex_coord.y == b.tex_coord.y;
}

// A right triangle with its legs along the axes, in the window and in the texture alike.
bool IsUpright(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const auto corner = [](const SDL_Vertex& at, const SDL_Vertex& one, const SDL_Vertex& other) {
    return (SameX(at, one) && SameY(at, other)) || (SameY(at, one) && SameX(at, other));
  };
  return corner(a, b, c) || corner(b, c, a) || corner(c, a, b);
}

bool IsSafe(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texture_side) {
  const auto span = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
  const double width = 2 * span(a.position.x, b.position.x, c.position.x) + 2;
  const double height = 2 * span(a.position.y, b.position.y, c.position.y) + 2;
  const double factor = std::max(texture_side, kLargestChannel) + 1;
  return width * height * factor < static_cast<double>(kSafeProduct) || IsUpright(a, b, c);
}

// Whole pixels, as the rest of the frame: both triangles beside an edge cut it at the same point.
SDL_Vertex Middle(const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto half = [](Uint8 p, Uint8 q) { return static_cast<Uint8>((p + q + 1) / 2); };
  return {{std::round((a.position.x + b.position.x) / 2), std::round((a.position.y + b.position.y) / 2)},
          {half(a.color.r, b.color.r), half(a.color.g, b.color.g), half(a.color.b, b.color.b),
           half(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

void Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texture_side,
           std::vector<SDL_Vertex>& out) {
  if (IsSafe(a, b, c, texture_side)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  const SDL_Vertex ab = Middle(a, b), bc = Middle(b, c), ca = Middle(c, a);
  Split(a, ab, ca, texture_side, out);
  Split(ab, b, bc, texture_side, out);
  Split(ca, bc, c, texture_side, out);
  Split(ab, bc, ca, texture_side, out);
}

}  // namespace

void Append(std::span<const SDL_Vertex> triangles, int texture_side, std::vector<SDL_Vertex>& out) {
  for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
    Split(triangles[first], triangles[first + 1], triangles[first + 2], texture_side, out);
  }
}

}  // namespace software_triangles
