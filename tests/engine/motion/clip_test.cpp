/*
 * Checks clips from their text to the drawn quads, mostly on the small toy below, and at the end
 * on the clips the game ships. Pass and Steps move time on, and poses are read back from the draw
 * list, so parsing, playing and drawing are tested together. Callbacks write to a shared trace,
 * which shows their order.
 */
#include "engine/motion/clip.h"

#include "engine/assets/assets.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/motion_fixture.h"
#include "engine/platform/random.h"

namespace {

using testing::HasSubstr;

constexpr char kToy[] = R"(
atlas SpriteAtlas/Kit
part body coin at=10,0   # a comment
part ray coin in=body at=0,50 around=4
emitter sparks coin life=1 speed=50..100
skin bare ray=-

anim play 1
  body x 0:0 1:100:Linear
anim loop 2
  body bob 20
anim pop 0.5
  sparks burst 7 at=0.1
anim snow 1
  sparks emit 10 prewarm=yes
anim slow 2 like=play mix=1
anim hold 1 mix=0.5
  body x 0:30 1:30
)";
// One body and four rays, since around=4 repeats the ray.
constexpr std::size_t kToySprites = 5;

class ClipTest : public MotionFixture {
 protected:
  ClipTest() { player.SetClip(std::make_shared<Clip>(ParseClip(kToy))); }

  DrawList Drawn() {
    DrawList list;
    list.SetView({4000, 4000}, 1);
    player.Draw(list, {});
    return list;
  }
  std::vector<Vec2> Centres() {
    const DrawList list = Drawn();
    // Two triangles of three vertices; the average of the six is the centre of the quad.
    constexpr std::size_t kPerQuad = 6;
    std::vector<Vec2> centres(list.Vertices().size() / kPerQuad);
    for (std::size_t i = 0; i < list.Vertices().size(); ++i) {
      centres[i / kPerQuad] += list.Vertices()[i].position / kPerQuad;
    }
    return centres;
  }
  // Counts what is drawn beyond the toy itself. This needs the full skin: bare leaves one sprite,
  // and the unsigned subtraction would wrap around.
  std::size_t Particles() { return Centres().size() - kToySprites; }

  // Initialized before the constructor's body runs, which gives it the clip.
  ClipPlayer& player = node.Add<ClipPlayer>();
};

TEST_F(ClipTest, PosesItsTreeThroughTracksMixesAndSkins) {
  player.Play("play").Loop("loop", 1);
  Pass(0.5f);
  // Halfway through play the body has moved 50 from its 10, and a quarter of the way through loop
  // the bob is at its height of 20. The rays stand 50 from the body on four sides.
  EXPECT_THAT(Centres(),
              testing::ElementsAre(IsAt(60, 20), IsAt(60, 70), IsAt(110, 20), IsAt(60, -30), IsAt(10, 20)));
  Pass(1);
  player.Play("slow").SetSkin("bare");
  Pass(0.5f);
  // slow stretches the curve of play over 2 seconds, so it is at 25 after 0.5. Its mix is half
  // done, which puts the body midway between 100, where play ended, and 25: 62.5, plus its own 10.
  // The bob has just completed its 2 seconds and is back at 0, and the skin removes the rays.
  EXPECT_THAT(Centres(), testing::ElementsAre(IsAt(72.5, 0)));
}

TEST_F(ClipTest, QueuesAnimationsAndReportsEachEnd) {
  player.completed.Add(node, [this](const std::string& name) { trace += name + " "; });
  player.Play("pop").Then(node, Note('x'));
  // Replaces pop, whose note is then not written. At double speed 2.5 seconds count as 5: one for
  // play and two rounds of loop. The callback for play comes ahead of the completed signal.
  player.SetTimeScale(2).Play("play").Then(node, Note('!')).ThenLoop("loop");
  Pass(2.5f);
  EXPECT_EQ(trace, "!play loop loop ");
  EXPECT_EQ(player.Current(), "loop");
}

TEST_F(ClipTest, StartingAnimationPlaysAfreshOnEachShow) {
  player.PlayOnShow("play");
  Pass(2);
  node.SetActive(false).SetActive(true);
  EXPECT_THAT(Centres()[0], IsAt(10, 0));
  node.SetActive(false);
  // Chosen while hidden, and so takes the place of the animation set for showing.
  player.Loop("loop");
  node.SetActive(true);
  EXPECT_EQ(player.Current(), "loop");
}

TEST_F(ClipTest, MissingAnimationIsRecordedAndStillCompletes) {
  player.Play("dance").Then(node, Note('a'));
  Steps(1);
  EXPECT_EQ(trace, "a");
  EXPECT_THAT(MissingAssets(), testing::ElementsAre(HasSubstr("dance")));
}

TEST_F(ClipTest, ParticlesOutliveTheirAnimationThenTheSceneRests) {
  player.Play("pop").ThenPlay("play");
  EXPECT_EQ(Particles(), 0u);
  // pop ended at 0.5, but its particles were born at 0.1 with a life of 1, so they are still there
  // at 0.9 and gone by 1.6.
  Pass(0.9f);
  EXPECT_EQ(Particles(), 7u);
  Pass(0.7f);
  EXPECT_EQ(Particles(), 0u);
  DrawList list;
  scene.Draw(list);
  Steps(1);
  EXPECT_FALSE(Scene::HasChanged());
}

// A looping animation that holds one pose asks for frames only while it blends in.
TEST_F(ClipTest, StillAnimationRestsOnceBlendedIn) {
  // Draws the present state and steps once, so a change seen afterwards is due to that step.
  const auto asks_for_a_frame = [this] {
    DrawList list;
    scene.Draw(list);
    Steps(1);
    return Scene::HasChanged();
  };
  player.Loop("play");
  Pass(0.5f);
  EXPECT_TRUE(asks_for_a_frame());
  player.Loop("hold");
  EXPECT_TRUE(asks_for_a_frame());
  Pass(0.6f);
  // The mix of 0.5 seconds is over, and hold keeps x at 30, plus the body's own 10.
  EXPECT_THAT(Centres()[0], IsAt(40, 0));
  EXPECT_FALSE(asks_for_a_frame());
  Pass(3);
  EXPECT_FALSE(asks_for_a_frame());
}

TEST_F(ClipTest, PrewarmedEmitterReplaysBySeedAndCanBeStopped) {
  const auto snow = [this](int seed) {
    Random::Inst().Seed(seed);
    // Clears the particles of the last run, so that only the seed makes a difference.
    player.Stop();
    player.Loop("snow").Advance(0.05f);
    return Centres();
  };
  EXPECT_EQ(snow(1), snow(1));
  EXPECT_NE(snow(1), snow(2));
  // Ten a second with a life of 1 second makes 10 at a time, and prewarm has them there from the
  // start. Once no new ones come, half have expired after 0.5 seconds.
  EXPECT_EQ(Particles(), 10u);
  player.StopEmitting();
  Pass(0.5f);
  EXPECT_EQ(Particles(), 5u);
}

TEST_F(ClipTest, CompletionMayDestroyTheNodeWithOthersPending) {
  player.Play("pop").Then(node, [this] {
    // Takes away the clip, and then the node, while the callback is still running. The note a
    // waits for the same end and still comes; x hangs on play, which does not get to finish.
    player.SetClip(std::shared_ptr<const Clip>());
    node.Destroy();
  });
  player.Then(scene, Note('a')).ThenPlay("play").Then(scene, Note('x')).Loop("loop", 1);
  Pass(3);
  EXPECT_EQ(trace, "a");
}

TEST_F(ClipTest, FaultyLinesAreNamed) {
  for (const char* line : {"tail sway 3", "body wobble 3", "body sway", "body sway 3 speed=2",
                           "body x 1:0 0:1", "body x 0:a", "body x 0:0:Bouncy", "body burst 3", "part body",
                           "anim b 0", "part p color=red", "part p around=0", "emitter e"}) {
    EXPECT_THAT([&] { ParseClip(std::string("part body\nanim a 1\n") + line); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 3")))
        << line;
  }
}

TEST_F(ClipTest, EveryShippedClipHasItsSpritesAndMoves) {
  constexpr int kSamples = 23;
  for (const std::string& path : ClipPaths()) {
    const auto clip = player.SetClip(path).GetClip();
    ASSERT_TRUE(clip) << path;
    for (const Clip::Animation& animation : clip->animations) {
      player.Stop();
      const DrawList rest = Drawn();
      player.Play(animation.name);
      // An animation without lines is the rest pose on purpose.
      bool moves = animation.curves.empty() && animation.emissions.empty();
      // Looks at up to 23 moments spread evenly over the animation and stops at the first that
      // differs from the rest pose.
      for (int i = 0; i < kSamples && !moves; ++i) {
        player.Advance(animation.duration / kSamples);
        moves = Drawn() != rest;
      }
      EXPECT_TRUE(moves) << path << " " << animation.name;
    }
  }
  EXPECT_THAT(MissingAssets(), testing::IsEmpty());
}

}  // namespace
