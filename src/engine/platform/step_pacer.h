#pragma once

// Turns real time into whole steps of logic.
class StepPacer {
 public:
  // After a longer stall the game goes on from where it was, and does not race to make up for it.
  static constexpr int kMaxCatchUpSteps = 5;

  explicit StepPacer(double now) : next_step_at_(now) {}

  // Times are seconds on any steady clock.
  int TakeDueSteps(double now);
  double NextStepAt() const { return next_step_at_; }

 private:
  double next_step_at_;
};
