/*
 * Holds one countdown, which starts again after each run when there is an interval and otherwise
 * ends the job.
 */
#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/motion/job.h"

class TimerJob : public Job {
 public:
  TimerJob(const Object& job_owner, float delay, std::optional<float> interval, Action action)
      : Job(job_owner), remaining_(delay), interval_(interval), action_(std::move(action)) {}

  void Advance(float seconds);

 private:
  double remaining_;
  std::optional<float> interval_;
  Action action_;
};
