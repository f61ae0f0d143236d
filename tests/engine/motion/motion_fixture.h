/*
 * Lets motion tests move time by hand: a test starts tweens, timers or routines, advances the
 * scene in fixed steps, then reads the node and the trace.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/motion/motion.h"
#include "engine/scene/scene.h"

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return Distance(arg, {x, y}) < 0.01f;
}

// A scene with one node, and a trace for callbacks to write into.
class MotionFixture : public testing::Test {
 protected:
  ~MotionFixture() override {
    scene.Clear();
    DestroySingletons();
  }

  void Steps(long count) {
    while (count-- > 0) {
      scene.Update();
      StepMotion(scene.DeltaTime(), kStepSeconds);
      scene.EndFrame();
    }
  }
  // Rounding, not truncation, keeps a quotient just under a whole number from losing a step.
  void Pass(float seconds) { Steps(std::lround(seconds / kStepSeconds)); }
  auto Note(char mark) {
    return [this, mark] { trace += mark; };
  }

  Scene& scene = Scene::Inst();
  Node& node = scene.Canvas().AddChild("Node");
  std::string trace;
};
