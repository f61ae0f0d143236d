#pragma once

// Advances timers, then routines, then tweens. The engine calls it once a step.
void StepMotion(float scaled_seconds, float unscaled_seconds);

struct MotionCounts {
  int tweens = 0;  // a sequence counts once
  int timers = 0;
  int routines = 0;
};
MotionCounts LiveMotion();
