/*
 * Counts the steps due by now and moves the time of the next one along.
 */
#include "engine/platform/step_pacer.h"

#include "engine/core/step.h"

int StepPacer::TakeDueSteps(double now) {
  constexpr double kStep = 1.0 / kStepsPerSecond;
  int steps = 0;
  for (; next_step_at_ <= now && steps < kMaxCatchUpSteps; ++steps) next_step_at_ += kStep;
  // Still behind after the most steps allowed: the remaining backlog is dropped.
  if (next_step_at_ <= now) next_step_at_ = now + kStep;
  return steps;
}
