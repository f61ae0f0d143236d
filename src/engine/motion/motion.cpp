/*
 * Steps every live timer, routine and tween through the shared job lists in that order, so a tween
 * started by a timer callback already advances in the same step.
 */
#include "engine/motion/motion.h"

#include "engine/motion/routine_job.h"
#include "engine/motion/timer_job.h"
#include "engine/motion/tween_job.h"

void StepMotion(float scaled_seconds, float unscaled_seconds) {
  Jobs<TimerJob>::Step(scaled_seconds, unscaled_seconds);
  Jobs<RoutineJob>::Step(scaled_seconds, unscaled_seconds);
  Jobs<TweenJob>::Step(scaled_seconds, unscaled_seconds);
}

MotionCounts LiveMotion() {
  return {Jobs<TweenJob>::CountActive(), Jobs<TimerJob>::CountActive(), Jobs<RoutineJob>::CountActive()};
}
