/*
 * Records quads in a draw list, rasterises it in memory and compares single pixels or whole
 * bitmaps. The canvas is 32 units wide at one pixel a unit with its origin in the middle, so it
 * spans -16 to 16, y pointing up, while bitmap rows count from the top. Textures come from
 * callbacks, which lets the tests see when a picture is decoded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"
#include "engine/render/texture.h"

namespace {

constexpr Pixel kBlackPixel = 0xff000000, kWhitePixel = 0xffffffff;
constexpr Pixel kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

Texture TextureOf(const Bitmap& bitmap) {
  // The callback keeps its own copy, because it runs later, when the bitmap passed in may be gone.
  return Texture({bitmap.width, bitmap.height}, [bitmap] { return bitmap; });
}

class DrawingTest : public testing::Test {
 protected:
  DrawingTest() { list_.SetView({32, 32}, 1); }

  void Cover(const Paint& paint, Color color = kWhite, const Transform& transform = {}) {
    list_.AddQuad(paint, transform, list_.Canvas(), kWholePicture, color);
  }

  DrawList list_;
};

TEST_F(DrawingTest, BatchesWhatItCanAndDropsWhatCannotShow) {
  Texture texture = TextureOf(Bitmap::Filled(32, 32, kRed));
  Cover({&texture});
  Cover({&texture}, kBlack);
  Cover({}, kClear);
  Cover({}, kWhite, {.origin = {40, 0}});
  list_.SetClip(Rect{{-16, -16}, {-10, -10}});
  // The quad spans 4 to 36 and so reaches the canvas, but not the clip, which ends at -10.
  Cover({}, kWhite, {.origin = {20, 0}});
  ASSERT_EQ(list_.Batches().size(), 1u);
  // Tints travel with the vertices, so two colours share one batch: two quads of two triangles
  // make 12 vertices.
  EXPECT_EQ(list_.Batches()[0].vertex_count, 12);

  Cover({&texture});
  Cover({&texture, Blend::Additive});
  EXPECT_EQ(list_.Batches().size(), 3u);
  // Recording a picture does not decode it.
  EXPECT_FALSE(texture.IsProduced());
}

TEST_F(DrawingTest, PicturesStandUprightMirrorAndClip) {
  Texture texture = TextureOf({2, 2, {kRed, kGreen, kBlue, kWhitePixel}});
  Cover({&texture});
  list_.SetClip(Rect{{0, 0}, {99, 99}});
  // The clip leaves the upper right quarter. Flipped upside down, the picture shows its lower
  // right pixel there, which is white.
  Cover({&texture}, kWhite, Transform::From({}, 0, {1, -1}));

  const Bitmap picture = Rasterize(list_);
  EXPECT_EQ(picture.At(0, 0), kRed);
  EXPECT_EQ(picture.At(0, 31), kBlue);
  EXPECT_EQ(picture.At(31, 0), kWhitePixel);
  EXPECT_EQ(picture.At(31, 31), kWhitePixel);
}

TEST_F(DrawingTest, TranslucentQuadsShowNoSeamAtAnyAngle) {
  for (const float degrees : {0.0f, 45.0f, 17.0f, 90.0f}) {
    list_.Clear();
    // Twice its size, the quad covers the canvas at these angles. Were pixels on the diagonal
    // shared by both triangles drawn twice, they would come out brighter than 0x80.
    Cover({}, kWhite.WithAlpha(0.5f), Transform::From({}, degrees, {2, 2}));
    EXPECT_TRUE(Rasterize(list_) == Bitmap::Filled(32, 32, 0xff808080)) << degrees;
  }
}

TEST_F(DrawingTest, SoftEdgesLeaveNoDarkFringe) {
  // The second texel is transparent but black. Unless colours are weighted by alpha when mixed,
  // that black would leak into the edge as grey.
  Texture texture = TextureOf({2, 1, {kWhitePixel, 0}});
  Cover({});
  Cover({&texture});
  EXPECT_GE(std::ranges::min(Rasterize(list_).pixels), 0xfffefefe);
}

TEST_F(DrawingTest, AdditiveSaturatesAndGreyedLosesItsHue) {
  Texture red = TextureOf(Bitmap::Filled(1, 1, kRed));
  // Red adds up to 1.5 and must stop at full instead of wrapping round. Greyed, pure red keeps its
  // share of brightness: 0.299 * 255 is about 76, or 0x4c.
  Cover({}, {0.5f, 1, 0});
  Cover({&red, Blend::Additive});
  EXPECT_EQ(Rasterize(list_).At(5, 5), 0xffffff00);
  Cover({.texture = &red, .greyed = true});
  EXPECT_EQ(Rasterize(list_).At(5, 5), 0xff4c4c4c);
}

TEST_F(DrawingTest, FineDetailAveragesOutWhenShownSmall) {
  Bitmap stripes = Bitmap::Filled(128, 128, kBlackPixel);
  for (std::size_t index = 0; index < stripes.pixels.size(); index += 4) stripes.pixels[index] = kWhitePixel;
  Texture texture = TextureOf(stripes);
  Cover({&texture});
  // One column in four is white, and the picture is shown at a quarter of its size: 255 / 4 rounds
  // to 64, or 0x40. Picking single pixels would give pure black or white.
  EXPECT_EQ(Rasterize(list_).At(9, 9), 0xff404040);
}

// A picture growing into view asks for each size in turn, and is decoded once for them all; once it has been
// shown whole, it is no longer kept.
TEST_F(DrawingTest, APictureIsDecodedOnceOnItsWayToFullSize) {
  const Bitmap stripes = Bitmap::Filled(8, 8, kRed);
  int decodings = 0;
  Texture texture({8, 8}, [&] {
    ++decodings;
    return stripes;
  });
  EXPECT_EQ(texture.Produce({.level = 2}).width, 2);
  EXPECT_EQ(texture.Produce({.level = 1, .greyed = true}).width, 4);
  EXPECT_TRUE(texture.Produce({}) == stripes);
  EXPECT_EQ(decodings, 1);
  texture.Produce({.level = 1});
  EXPECT_EQ(decodings, 2);
}

// Even sides take a shortcut, which must give exactly what sampling each pixel's middle gives.
TEST_F(DrawingTest, AHalvedPictureIsItsSampledMiddles) {
  for (const auto& [width, height] :
       {std::pair(6, 4), std::pair(5, 4), std::pair(1920, 2), std::pair(3, 3)}) {
    Bitmap picture = Bitmap::Filled(width, height, 0);
    for (std::size_t index = 0; index < picture.pixels.size(); ++index) {
      // Scattered values make a wrong neighbour or a rounding slip show up in the comparison.
      const auto value = static_cast<Pixel>(index * 2654435761u);
      picture.pixels[index] = value | 0xff000000;
    }
    const Bitmap half = picture.Halved();
    for (int y = 0; y < half.height; ++y) {
      for (int x = 0; x < half.width; ++x) {
        // With 6 pixels halved to 3, the first middle is 0.5 / 3 of the width, which is 1.0 in the
        // source: right between pixels 0 and 1, so both weigh the same.
        const Vec2 middle = Vec2(x + 0.5, y + 0.5) * Vec2(1.0 / half.width, 1.0 / half.height);
        ASSERT_EQ(half.At(x, y), picture.Sample(middle)) << width << "x" << height << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
