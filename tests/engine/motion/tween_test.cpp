/*
 * Steps tweens, sequences and template animations by known amounts and compares the node with
 * values worked out by hand. Linear slides keep those values proportional to time, while callbacks
 * add letters to the trace to show their order and which of them were dropped. One test also ends
 * tweens and their targets from inside callbacks while others wait.
 */
#include "engine/motion/motion_fixture.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"

namespace {

class TweenTest : public MotionFixture {
 protected:
  Tween Slide(float x, float seconds) { return MoveXTo(node, x, seconds).Ease(Ease::Linear); }
  float X() const { return std::round(node.LocalPosition().x * 100) / 100; }
};

TEST(EaseTest, FollowsTheUsualCurves) {
  const std::tuple<const char*, float, float> cases[] = {
      {"Linear", 0.3f, 0.3f},         {"OutQuad", 0.5f, 0.75f},   {"InSine", 0.5f, 0.2929f},
      {"InOutCubic", 0.75f, 0.9375f}, {"OutBack", 0.5f, 1.0877f}, {"OutBounce", 0.5f, 0.7656f},
      {"OutElastic", 0.15f, 1.3536f}, {"InExpo", 0, 0},           {"InOutBounce", 1, 1}};
  for (const auto& [name, t, progress] : cases) {
    EXPECT_NEAR(Eased(EaseNamed(name).value(), t), progress, 1e-3) << name;
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactStep) {
  const Tween tween = MoveXTo(node, 200, 0.4f).Delay(0.05f).Then(Note('e'));
  Steps(1);
  // Moving the node during the three-step delay makes the tween start from 100 instead of 0. At
  // 0.25 s it is halfway through its 0.4 s, where the default ease has covered three quarters: 100
  // + 0.75 * 100 = 175. The 7 shows that y is left alone.
  node.At(100, 7);
  Pass(0.25f - kStepSeconds);
  EXPECT_THAT(node.LocalPosition(), IsAt(175, 7));
  Steps(11);
  EXPECT_EQ(trace, "");
  Steps(1);
  EXPECT_EQ(trace, "e");
  EXPECT_EQ(node.LocalPosition().x, 200);
  EXPECT_FALSE(tween.IsActive());
  tween.Restart();
  EXPECT_EQ(LiveMotion().tweens, 0);
}

TEST_F(TweenTest, SequenceRunsItsStepsInOrder) {
  // The timeline: a at 0, an instant scale to 0, a slide until 1 s with the joined scale in its
  // first half, a pause until 1.5 s, and a relative slide until 2 s. At places b without adding
  // length.
  const Tween sequence = Sequence(node)
                             .Then(Note('a'))
                             .Append(ScaleTo(node, 0, 0))
                             .Append(Slide(100, 1))
                             .Join(ScaleTo(node, {2, 3}, 0.5f).Then(Note('c')))
                             .Wait(0.5f)
                             .Append(Slide(-50, 0.5f).Relative())
                             .Then(Note('d'))
                             .At(0.25f, Note('b'));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2);
  EXPECT_EQ(LiveMotion().tweens, 1);
  Pass(0.25f);
  EXPECT_THAT(node.Scale(), IsAt(1.5, 2.25));
  Pass(1.5f);
  EXPECT_EQ(X(), 75);
  EXPECT_EQ(trace, "abc");
  Pass(0.25f);
  EXPECT_EQ(trace, "abcd");
}

TEST_F(TweenTest, LoopsAloneAndAsASequence) {
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 100}, {LoopType::Incremental, 125, 300}};
  for (const auto& [type, in_second_loop, at_end] : cases) {
    for (const bool as_sequence : {false, true}) {
      node.At(0, 0);
      trace.clear();
      const Tween tween =
          as_sequence ? Sequence(node).Append(Slide(50, 0.5f).Relative()).Append(Slide(50, 0.5f).Relative())
                      : Slide(100, 1);
      // Three loops meet at two boundaries, hence two l before the e. At 1.25 s the second loop is
      // a quarter done: 25 from the start again, 75 on the way back, or 125 on top of the first
      // 100.
      tween.Loops(3, type).OnLoop(Note('l')).OnComplete(Note('e'));
      Pass(1.25f);
      EXPECT_EQ(X(), in_second_loop);
      Pass(2);
      EXPECT_EQ(X(), at_end);
      EXPECT_EQ(trace, "lle");
    }
  }
}

TEST_F(TweenTest, SequenceTakesAnEaseASpeedAndAnEndlessStep) {
  // At speed 2, half a second reaches the middle of the sequence. InQuad turns 0.5 into 0.25,
  // which is 0.5 s into the 2 s slide, so x is 25.
  const Tween eased = Sequence(node).Append(Slide(100, 2)).Ease(Ease::InQuad).Speed(2);
  Pass(0.5f);
  EXPECT_EQ(X(), 25);
  eased.Kill();
  Sequence(node).Append(Slide(0, 1)).Append(Slide(100, 1).Loops(kForever, LoopType::Yoyo));
  Pass(10.25f);
  EXPECT_EQ(X(), 75);
}

TEST_F(TweenTest, IsKilledAndCompletedByIdOrTarget) {
  Slide(100, 1).Id("slide").Then(Note('x'));
  Sequence(node).Wait(1).Then(Note('a')).Append(FadeTo(node, 0.5f, 1)).OnComplete(Note('b'));
  Pass(0.5f);
  KillTweens("slide");
  EXPECT_TRUE(IsTweening(node));
  CompleteTweens(node);
  EXPECT_FALSE(IsTweening(node));
  Pass(3);
  EXPECT_EQ(X(), 50);
  EXPECT_EQ(node.Opacity(), 0.5f);
  EXPECT_EQ(trace, "ab");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
  scene.SetTimeScale(0);
  Slide(100, 1);
  int count = 0;
  // The end value needs more bits than a float has; rounded to one it would come out as 123456792.
  CountTo(node, 0, 123456789, 1, [&](int value) { count = value; }).Unscaled();
  Pass(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(count, 123456789);
}

TEST_F(TweenTest, JumpsFollowsPathsAndSwingsBack) {
  JumpTo(node, {2, 0}, 1, 1, Space::World);
  Pass(0.5f);
  EXPECT_THAT(node.LocalPosition(), IsAt(100, 100));
  Pass(0.5f);
  // From (200, 0) the path is 100 up and 300 across. Half of those 400 units is the corner plus
  // 100, so progress follows length, not the number of points.
  MoveAlong(node, {{200, 100}, {500, 100}}, 1).Ease(Ease::Linear);
  Pass(0.5f);
  EXPECT_THAT(node.LocalPosition(), IsAt(300, 100));
  Pass(0.5f);

  PunchScale(node, 2, 1, /*vibrato=*/1);
  ShakePosition(node, 30, 1);
  Pass(0.25f);
  EXPECT_THAT(node.Scale(), IsAt(3, 3));
  EXPECT_THAT(node.LocalPosition(), testing::Not(IsAt(500, 100)));
  Pass(0.75f);
  EXPECT_EQ(node.Scale(), Vec2(1, 1));
  EXPECT_EQ(node.LocalPosition(), Vec2(500, 100));

  const Path curve({{0, 0}, {100, 100}, {200, 0}}, PathType::CatmullRom);
  EXPECT_THAT(curve.At(0.5f), IsAt(100, 100));
  EXPECT_GT(curve.At(0.4f).y, curve.At(0.4f).x + 5);
}

TEST_F(TweenTest, StepsOfAGoneTargetOnlyTakeTheirTime) {
  const Ref<Node> child = node.AddChild("Child");
  Sequence(node).Append(ScaleTo(child, 2, 1)).Append(ScaleTo(Ref<Node>(), 2, 1)).Then(Note('a'));
  ScaleTo(child, 2, 1).Then(Note('x'));
  // The sequence belongs to the node and keeps its full 2 s, while the child's own tween ends
  // without its callback.
  child->Destroy();
  Pass(1.9f);
  EXPECT_EQ(trace, "");
  Pass(0.1f);
  EXPECT_EQ(trace, "a");
}

TEST_F(TweenTest, CallbacksMayDestroyKillAndRestartWithOthersPending) {
  auto doomed = std::make_unique<Node>("Doomed");
  Sequence(*doomed).Wait(0.1f).Then([&] { doomed.reset(); }).Then(Note('x')).Join(FadeTo(*doomed, 0, 1));
  ScaleTo(*doomed, 2, 0.1f).Then(Note('x'));

  Tween own = Sequence(node).Wait(0.2f);
  own.Then([&] {
       // The callback kills the tween it runs in, then starts a hundred more, so it must survive
       // changes to the stored tweens while it is still running. The last slide adds a.
       own.Kill();
       for (int i = 0; i < 100; ++i) own = Slide(1, 0.1f);
       own.Then(Note('a'));
     })
      .Then(Note('x'));

  const Tween again = Sequence(node).Wait(0.4f);
  // The first b makes the trace "ab", of size 2, so the sequence restarts before c. The second
  // makes it 3 long and destroys the node, yet c still follows in that step.
  again.Then([&] { (trace += 'b').size() == 2 ? again.Restart() : node.Destroy(); }).Then(Note('c'));
  Slide(5, 9);
  Pass(1);
  EXPECT_EQ(trace, "abbc");
  EXPECT_EQ(LiveMotion().tweens, 0);
}

TEST_F(TweenTest, TemplateAnimationsWaitReplayAndRunBackwards) {
  auto& animations = node.Add<TweenAnimation>();
  animations.Add("Show", Sequence(node).Append(Slide(100, 1).From(20)).Append(Slide(0, 1)).Then(Note('a')));
  Pass(1);
  EXPECT_EQ(X(), 0);
  for (int run = 0; run < 2; ++run) {
    animations.Play("Show");
    EXPECT_EQ(X(), 20);
    Pass(3);
  }
  EXPECT_FALSE(animations.IsPlaying("Show"));
  // Backwards begins at 2 s, so 1.5 s later the animation stands at 0.5 s, halfway between 20 and
  // 100. The callback stays silent in this direction, leaving the trace at "aa".
  animations.PlayBackwards("Show");
  Pass(1.5f);
  EXPECT_EQ(X(), 60);
  Pass(1);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(trace, "aa");
}

}  // namespace
