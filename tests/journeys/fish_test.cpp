/*
 * Plays with the fish behind the home screen and checks how they answer touches, when they speak
 * and how they swim. The tests start at home and call Flood, which switches to the fish
 * background, before they look for fish under BackgroundRoot(). CatchFish supplies a fish that can
 * be touched, and kBubble is the path by which speech is noticed. The fish keep moving as game
 * time passes, so a position is good only for the moment in which it is read.
 */
#include <gmock/gmock.h>

#include "drive/targets.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/events/event_manager.h"
#include "frame/layers/scene_roots.h"
#include "home/fish/fish_speak_type.h"
#include "home/fish/fish_sprite.h"
#include "home/fish/theme_game_bg_fish.h"
#include "home/themes/theme_types.h"
#include "support/journey.h"

namespace {

constexpr char kBubble[] = "GameBgLayer/m_pSpeakTex";

class Aquarium : public Journey {
 protected:
  void Flood() {
    // The theme change is announced directly instead of being made through a screen, and three
    // frames pass before a test looks at the result.
    EventManager::Dispatch(VHEventType::ThemeGameBgChanged, EThemeGameBG::ThemeGameBG_1004);
    Step(3);
  }

  // Waits for a fish that a finger can reach and that has time to speak.
  FishSprite& CatchFish() {
    FishSprite* caught = nullptr;
    WaitUntil(
        [&caught] {
          for (FishSprite* fish : BackgroundRoot().AllInChildren<FishSprite>()) {
            const Node& node = fish->GetNode();
            // The hit test must return the fish's own animation node, so a fish under a button or
            // another fish does not count. If several qualify, the last one found is returned.
            const bool catchable = fish->m_eFishType == EFishType::Normal && fish->IsInHalf() &&
                                   std::abs(node.CanvasPosition().x) > 150 &&
                                   HitTest(node.CanvasPosition()) == &fish->m_pFishAnimation->GetNode();
            if (catchable) caught = fish;
          }
          return caught != nullptr;
        },
        "a fish", 60);
    return *caught;
  }
};

TEST_F(Aquarium, ATouchedFishSplashesOnceDartsAndCalmsDown) {
  StartAtHome();
  Flood();
  FishSprite& fish = CatchFish();
  const Vec2 start = fish.GetNode().CanvasPosition();
  const std::string calm = fish.m_pFishAnimation->Current();
  Tap(start);
  EXPECT_NE(fish.m_pFishAnimation->Current(), calm);
  // The fish has moved since the first tap, so its position is read again. This second touch must
  // add no second splash.
  Tap(fish.GetNode().CanvasPosition());
  EXPECT_EQ(FindNodes("GameBgLayer/touchFishSpine").size(), 1u);
  Wait(1);
  const Vec2 after_dash = fish.GetNode().CanvasPosition();
  EXPECT_GT(Distance(start, after_dash), 180);
  Wait(1);
  EXPECT_LT(Distance(after_dash, fish.GetNode().CanvasPosition()), 100);
  EXPECT_EQ(fish.m_pFishAnimation->Current(), calm);
  EXPECT_THAT(FindNodes("GameBgLayer/touchFishSpine"), testing::IsEmpty());
}

TEST_F(Aquarium, FishGreetANewBackgroundAndAnswerATouchAtHome) {
  StartAtHome();
  Flood();
  WaitUntil([] { return IsShowing(kBubble); }, "a greeting", 6);
  WaitForGone(kBubble);
  // A touch need not bring a bubble, so up to six are tried, each on a newly caught fish.
  for (int touches = 0; touches < 6 && !IsShowing(kBubble); ++touches) {
    Wait(1.1);
    Tap(CatchFish().GetNode().CanvasPosition());
  }
  using testing::StartsWith;
  EXPECT_THAT(TextOf(kBubble), testing::AnyOf(StartsWith("How's"), StartsWith("Swimming"),
                                              StartsWith("So many"), StartsWith("Always")));
  Tap("HomeLayer/m_pStartBtn");
  WaitAtTable();
  EXPECT_FALSE(IsShowing(kBubble));
}

TEST_F(Aquarium, AWinIsPraisedAtTheNextTickAndOnlyAnIdlePlayerIsChattedTo) {
  StartAtHome();
  Flood();
  Wait(11);  // the greeting is over
  const auto speaks_within = [this](int seconds, const Action& meanwhile) {
    for (; seconds > 0 && !IsShowing(kBubble); --seconds) meanwhile(), Wait(1);
    return seconds > 0;
  };
  const auto keep_busy = [this] { Tap("HomeLayer/m_pDrawMode1Toggle"); };
  EXPECT_FALSE(speaks_within(80, keep_busy));

  // The player stays busy here too, so idle chatter cannot be what raises the bubble.
  ASSERT_TRUE(speaks_within(300, [&] {
    keep_busy();
    EventManager::Dispatch(VHEventType::OnSetFishSpeak, EFishSpeakType::GameWin);
  }));
  EXPECT_THAT(TextOf(kBubble), testing::ContainsRegex("nailed it|Victory did not|you'd win"));
  WaitForGone(kBubble);
  EXPECT_TRUE(speaks_within(300, [] {}));
}

TEST_F(Aquarium, FishAndTheirBubblesCoverNoCardOrButtonAndKeepQuietAtTheTable) {
  // For as long as it takes the fish to cross the screen, every control still gets the taps meant for it.
  const auto never_covered = [this](const Action& each_second) {
    // The controls and their points are taken once, so the same ones are probed in each of the 40
    // seconds.
    const std::vector<ReachableControl> controls = ReachableControls();
    for (int second = 0; second < 40; ++second) {
      Wait(1);
      each_second();
      for (const auto& [node, point] : controls) {
        const bool is_bare_table = node->IsWithin(BackgroundRoot());
        ASSERT_TRUE(is_bare_table || HitTest(point)->IsWithin(*node)) << node->Path();
      }
    }
  };
  StartAtHome();
  Flood();
  bool spoke = false;
  never_covered([&spoke] {
    if (!IsShowing(kBubble)) return;
    spoke = true;
    const Node& bubble = *FindNodes("GameBgLayer/m_pBg").at(0);
    const Node* under = HitTest(bubble.CanvasPosition());
    // The bubble must let touches through: at its centre the hit test finds nothing or something
    // outside it.
    ASSERT_TRUE(under == nullptr || !under->IsWithin(bubble));
  });
  EXPECT_TRUE(spoke);

  Tap("HomeLayer/m_pStartBtn");
  WaitAtTable();
  never_covered([] { ASSERT_FALSE(IsShowing(kBubble)); });
}

TEST_F(Aquarium, FishDimAsTheyRiseOverTheWholeHeightOfATallScreen) {
  constexpr float kHeight = 1844;
  options.size = Vec2(kCanvasWidth, kHeight);
  StartAtHome();
  Flood();
  float farthest = 0;  // from the middle, in world units
  for (int second = 0; second < 20; ++second) {
    Wait(1);
    for (const FishSprite* fish : BackgroundRoot().AllInChildren<FishSprite>()) {
      const float y = fish->GetNode().WorldPosition().y;
      // Maps the height to 0 at the bottom edge, 0.5 in the middle (y = 0) and 1 at the top. The
      // colour runs from m_fMaxColour at the bottom to m_fMinColour at the top, capped at 1.
      const float altitude = y / (kHeight / kCanvasUnitsPerWorldUnit) + 0.5f;
      const float colour = std::min(Lerp(fish->m_fMaxColour, fish->m_fMinColour, altitude), 1.0f);
      ASSERT_NEAR(fish->m_pFishAnimation->GetColor().r, colour, 0.01f) << y;
      farthest = std::max(farthest, std::abs(y));
    }
  }
  // Without this, fish that stayed near the middle would pass with the far heights untested.
  EXPECT_GT(farthest, 2);
}

TEST_F(Aquarium, FishSwimOnForeverUprightAndWithinTheirDepths) {
  StartAtHome();
  Flood();
  Wait(15);
  const LiveCounts early = CountLive();
  for (int second = 0; second < 120; ++second) {
    Wait(1);
    for (const FishSprite* fish : BackgroundRoot().AllInChildren<FishSprite>()) {
      ASSERT_GT(fish->m_pFishAnimation->GetNode().ToCanvas().y_axis.y, 0);
    }
    for (const ThemeGameBgFish* drifter : BackgroundRoot().AllInChildren<ThemeGameBgFish>()) {
      const Vec2 at = drifter->GetNode().AnchoredPosition();
      ASSERT_TRUE(at.y >= 150 && at.y <= 700 && std::abs(at.x) < 520) << at.x << "," << at.y;
    }
  }
  // After two minutes there must still be a fish to touch, and no more or fewer nodes than at 15
  // seconds.
  CatchFish();
  EXPECT_EQ(CountLive().nodes, early.nodes);
}

}  // namespace
