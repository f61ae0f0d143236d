/*
 * Checks how triangles are prepared for drawing in software: large slanted ones are cut into
 * pieces, while small ones and upright rectangles pass through as they are. Append adds its result
 * to a flat vertex list, three to a triangle. For cut pieces the tests map each new corner back
 * through the original triangle, so that the picture must stay in place however the cuts fall.
 */
#include "engine/render/software_triangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPageSide = 2048;
constexpr SDL_Color kOpaque{255, 255, 255, 255};

SDL_Vertex At(float x, float y, float u, float v) { return {{x, y}, kOpaque, {u, v}}; }

// Where the texture coordinates of `triangle` put the point, by its barycentric weights.
SDL_FPoint TexelOf(const SDL_Vertex (&triangle)[3], SDL_FPoint at) {
  const auto [a, b, c] = triangle;
  // This is twice the signed area. The factor and the sign cancel in the weights below, so either
  // winding works, but a triangle without area would divide by zero.
  const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y);
  const float wb = ((at.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (at.y - a.position.y)) /
                   area;
  const float wc = ((b.position.x - a.position.x) * (at.y - a.position.y) -
                    (at.x - a.position.x) * (b.position.y - a.position.y)) /
                   area;
  const float wa = 1 - wb - wc;
  return {wa * a.tex_coord.x + wb * b.tex_coord.x + wc * c.tex_coord.x,
          wa * a.tex_coord.y + wb * b.tex_coord.y + wc * c.tex_coord.y};
}

TEST(SoftwareTrianglesTest, CutsALargeSlantedTriangleIntoSmallOnesThatMapTheSameTexels) {
  // A picture of 512 pixels on a page, turned a little and drawn 1400 pixels wide.
  const SDL_Vertex triangle[3] = {At(-146, 85, 0.001f, 0.001f), At(1232, 91, 0.251f, 0.001f),
                                  At(1226, 1469, 0.251f, 0.251f)};
  std::vector<SDL_Vertex> out;
  software_triangles::Append(triangle, kPageSide, out);
  ASSERT_GT(out.size(), 3u);
  ASSERT_EQ(out.size() % 3, 0u);
  for (std::size_t first = 0; first < out.size(); first += 3) {
    float low_x = out[first].position.x, high_x = low_x, low_y = out[first].position.y, high_y = low_y;
    for (std::size_t corner = first; corner < first + 3; ++corner) {
      const SDL_Vertex& vertex = out[corner];
      low_x = std::min(low_x, vertex.position.x), high_x = std::max(high_x, vertex.position.x);
      low_y = std::min(low_y, vertex.position.y), high_y = std::max(high_y, vertex.position.y);
      EXPECT_EQ(vertex.position.x, std::round(vertex.position.x));
      // A corner moved to a whole pixel moves its texel by at most half a pixel's worth.
      const SDL_FPoint texel = TexelOf(triangle, vertex.position);
      // A quarter of the page spans about 1400 pixels, so one pixel is worth 0.25 / 1400 in
      // texture coordinates. Half of that is allowed, plus a little for float rounding.
      EXPECT_NEAR(vertex.tex_coord.x, texel.x, 0.5f / 1400 * 0.25f + 1e-5f);
      EXPECT_NEAR(vertex.tex_coord.y, texel.y, 0.5f / 1400 * 0.25f + 1e-5f);
    }
    // On a page of 2048 this limits a piece's bounding box to about 131,000 pixels: 360 by 360
    // fits, while the original's 1379 by 1385 is far over.
    EXPECT_LT(4 * (high_x - low_x + 1) * (high_y - low_y + 1) * (kPageSide + 1), 1 << 30);
  }
}

TEST(SoftwareTrianglesTest, KeepsWhatIsSafe) {
  // Its box of 301 by 311 pixels stays under the limit, so its slant alone is no reason to cut it.
  const SDL_Vertex small[3] = {At(0, 0, 0, 0), At(300, 10, 1, 0), At(290, 310, 1, 1)};
  // Both halves of an upright rectangle, as large as a background.
  const SDL_Vertex upright[6] = {At(0, -340, 0, 0), At(1080, -340, 1, 0), At(1080, 2260, 1, 1),
                                 At(0, -340, 0, 0), At(1080, 2260, 1, 1), At(0, 2260, 0, 1)};
  for (const auto& [triangles, side] : {std::pair(std::span<const SDL_Vertex>(small), kPageSide),
                                        std::pair(std::span<const SDL_Vertex>(upright), 1850)}) {
    std::vector<SDL_Vertex> out;
    software_triangles::Append(triangles, side, out);
    ASSERT_EQ(out.size(), triangles.size());
    // Vertices are compared pair by pair, so their order has to be kept too.
    EXPECT_TRUE(std::equal(out.begin(), out.end(), triangles.begin(), [](const auto& a, const auto& b) {
      return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x;
    }));
  }
}

}  // namespace
