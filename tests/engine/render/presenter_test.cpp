#include "engine/render/presenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/rasterizer.h"
#include "engine/render/texture.h"

namespace {

// A canvas of 20 by 20 in a window of 60 by 40: two pixels a unit, and a bar of 10 on either side.
constexpr int kWidth = 60, kHeight = 40, kBar = 10;

class PresenterTest : public testing::Test {
 protected:
  PresenterTest() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window_ = SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0);
    presenter_.emplace(window_, Vec2(20, 20));
  }
  // The texture outlives its renderer, as one held by a singleton may.
  ~PresenterTest() override {
    presenter_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

  DrawList& Fill(Color color) {
    DrawList& list = presenter_->Begin();
    list.AddQuad({}, {}, Rect::Around({}, {99, 99}), kWholePicture, color);
    return list;
  }

  // The window shows `expected` inside the letterbox, and black beside it.
  void ExpectShows(const Bitmap& expected) const {
    Bitmap shown = Bitmap::Filled(kWidth, kHeight, 0);
    SDL_RenderReadPixels(presenter_->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.pixels.data(),
                         kWidth * 4);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Pixel wanted = x < kBar || x >= kWidth - kBar ? 0 : expected.At(x - kBar, y);
        for (const int shift : {0, 8, 16}) {
          ASSERT_NEAR(shown.At(x, y) >> shift & 0xff, wanted >> shift & 0xff, 3) << x << "," << y;
        }
      }
    }
  }

  SDL_Window* window_;
  std::optional<Presenter> presenter_;
  Texture half_red_{{40, 40}, [] { return Bitmap::Filled(40, 40, 0x80800000); }};
};

TEST_F(PresenterTest, ShowsWhatTheRasteriserDoesInsideALetterbox) {
  DrawList& list = Fill({0, 0.5f, 1});
  list.AddQuad({&half_red_}, {}, {{-10, 0}, {0, 10}}, kWholePicture, kWhite.WithAlpha(0.5f));
  list.SetClip(Rect{{2, -8}, {30, -2}});
  list.AddQuad({&half_red_, Blend::Additive}, {}, list.Canvas(), kWholePicture, kWhite);
  const Bitmap expected = Rasterize(list);
  presenter_->Show();
  ExpectShows(expected);
  EXPECT_EQ(presenter_->ToCanvas({kBar, 0}), Vec2(-10, 10));
}

// A picture moves over the same table, under a part that stays; then a change too large to draw by parts.
TEST_F(PresenterTest, DrawingOnlyWhatChangedShowsTheWholeFrame) {
  presenter_.emplace(window_, Vec2(20, 20), Presenter::Frames::kChanges);
  for (const float x : {-6.0f, -3.0f, 0.0f, 9.0f}) {
    DrawList& list = Fill({0, 0.5f, 1});
    list.AddQuad({&half_red_}, {}, Rect::Around({x, 2}, {6, 6}), kWholePicture, kWhite);
    list.AddQuad({}, {}, Rect::Around({-1, 3}, {3, 3}), kWholePicture, kWhite.WithAlpha(0.5f));
    const Bitmap expected = Rasterize(list);
    ASSERT_TRUE(presenter_->Show());
    ExpectShows(expected);
  }
  const Bitmap expected = Rasterize(Fill({1, 0.5f, 0}));
  presenter_->Show();
  ExpectShows(expected);
}

TEST_F(PresenterTest, DoesNotDrawTheSameFrameTwiceUnlessUncovered) {
  const auto draws = [&](Color color) { return Fill(color), presenter_->Show(); };
  EXPECT_TRUE(draws(kWhite));
  EXPECT_FALSE(draws(kWhite));
  presenter_->Invalidate();
  EXPECT_TRUE(draws(kWhite));
  EXPECT_TRUE(draws(kBlack));
}

// Small pictures share a page until they are all dropped; a picture too large for a page gets none.
TEST_F(PresenterTest, PagesLendRoomAndTakeItBack) {
  const std::shared_ptr<SDL_Renderer> renderer(presenter_->Renderer(), [](SDL_Renderer*) {});
  const auto pages = std::make_shared<TexturePages>(renderer);
  const Bitmap small = Bitmap::Filled(100, 60, 0xff00ff00);
  auto first = TexturePages::Add(pages, small);
  auto second = TexturePages::Add(pages, small);
  ASSERT_TRUE(first && second);
  const TexturePlace one = pages->PlaceOf(*first), two = pages->PlaceOf(*second);
  EXPECT_EQ(one.texture, two.texture);
  EXPECT_FALSE(one.uv.Overlaps(two.uv));
  EXPECT_EQ(one.uv.Size() * TexturePages::kPageSide, Vec2(100, 60));
  EXPECT_TRUE(one.is_opaque);

  first.reset();
  auto again = TexturePages::Add(pages, Bitmap::Filled(90, 50, 0));
  EXPECT_EQ(pages->PlaceOf(*again).uv.min, one.uv.min);
  EXPECT_FALSE(pages->PlaceOf(*again).is_opaque);
  EXPECT_EQ(pages->PageCount(), 1);
  EXPECT_FALSE(TexturePages::Add(pages, Bitmap::Filled(TexturePages::kLargestSide + 1, 8, 0)));

  second.reset();
  again.reset();
  EXPECT_EQ(pages->PageCount(), 0);
}

}  // namespace
