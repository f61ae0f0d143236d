/*
 * Runs coroutines and timers on a hand-stepped scene. Outer writes a letter before its first wait
 * and after each later one, so the trace tells how far a routine had come when it ended or was
 * stopped.
 */
#include "engine/motion/routine.h"

#include "engine/motion/motion_fixture.h"
#include "engine/motion/timer.h"

namespace {

class RoutineTest : public MotionFixture {
 protected:
  Routine Inner(Action action) {
    co_await Seconds(0.5f);
    action();
  }
  Routine Outer(Action action) {
    trace += 'a';
    co_await Inner(action);
    trace += 'c';
    co_await NextFrame();
    trace += 'd';
    co_await Until([this] { return ready; });
    trace += 'e';
  }

  bool ready = false;
};

TEST_F(RoutineTest, WaitsForTimeFramesConditionsAndOtherRoutines) {
  const RoutineHandle routine = StartRoutine(node, Outer(Note('b')));
  Steps(29);
  EXPECT_EQ(trace, "a");
  // The 30th step completes the half second, and both the callback and the waiting Outer go on
  // within that same step.
  Steps(1);
  EXPECT_EQ(trace, "abc");
  scene.SetTimeScale(0);
  Steps(9);
  EXPECT_EQ(trace, "abcd");
  ready = true;
  Steps(1);
  EXPECT_EQ(trace, "abcde");
  EXPECT_FALSE(routine.IsActive());
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsOwnerWithOthersPending) {
  auto doomed = std::make_unique<Node>("Doomed");
  const auto held = std::make_shared<int>();
  StartRoutine(*doomed, Outer([&] { doomed.reset(); }));
  StartRoutine(*doomed, Outer([this, held] { trace += 'x'; }));
  After(*doomed, 0.6f, Note('x'));
  RoutineHandle own;
  own = StartRoutine(scene, Outer([&] { own.Stop(); }));
  StartRoutine(node, Outer(Note('x')));
  StopRoutines(node);
  Pass(1);
  // The four routines reached their first wait; a c would mean that one outlived its stop.
  EXPECT_EQ(trace, "aaaa");
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(LiveMotion().routines, 0);
}

using TimerTest = MotionFixture;

TEST_F(TimerTest, RepeatsWithoutDriftUntilCancelled) {
  int ticks = 0;
  Every(node, 5, 0.11f, [&] { ++ticks; });
  Pass(4.9f);
  EXPECT_EQ(ticks, 0);
  // At 16 s there is one tick from 5 s and 11 / 0.11 = 100 more. Rounding each period up to 7
  // whole steps would give only 95.
  Pass(11.1f);
  EXPECT_EQ(ticks, 101);
  After(node, 0, [&] { CancelTimers(node); });
  After(node, 0, Note('x'));
  After(scene, 0.5f, Note('a')).Unscaled();
  scene.SetTimeScale(0);
  Pass(2);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(LiveMotion().timers, 0);
}

}  // namespace
