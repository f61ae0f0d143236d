/*
 * Plays each gallery scene in the offered languages and turns the faults that the stage returns
 * into test failures. A last test plays a scene with known faults, since a stage that overlooked
 * them would let every scene pass.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "gallery/stage.h"

// GoogleTest finds this by the namespace of its argument, so it has to stay outside the unnamed
// one.
void PrintTo(const GalleryScene& scene, std::ostream* out) { *out << scene.name; }

namespace {

constexpr const char* kOfferedLanguages[] = {"English", "Japanese",   "German", "Russian",
                                             "Polish",  "Portuguese", "French", "Spanish",
                                             "Italian", "Korean",     "Chinese"};

using Gallery = testing::TestWithParam<GalleryScene>;

TEST_P(Gallery, FitsInEveryLanguageAndLacksNothing) {
  for (const char* language : kOfferedLanguages) {
    for (const std::string& fault : Stage::Play(GetParam(), {.language = language})) {
      ADD_FAILURE() << language << ", " << fault;
    }
  }
}

// GoogleTest requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scene, Gallery, testing::ValuesIn(GalleryScenes()),
                         [](const auto& scene) { return scene.param.name; });

TEST(Stage, ReportsOverflowMissingAssetsAndFailedCalls) {
  const auto faulty = [](Stage& stage) {
    stage.StartBare();
    Scene::Inst().Canvas().AddChild("Tight").Sized(30, 20).Add<Text>("Far too long for its box");
    stage.Snap();
    LoadSprite("SpriteAtlas/Kit/unicorn");
    stage.Tap("NoLayer/NoButton");
  };
  // One fault each for the text that overflows, the sprite that does not exist and the tap on a
  // missing button.
  EXPECT_EQ(Stage::Play({"faulty", faulty}, {}).size(), 3u);
}

}  // namespace
