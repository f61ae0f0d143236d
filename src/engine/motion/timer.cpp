/*
 * Start adds a TimerJob to the job list, with an interval for Every and without one for After, and
 * returns a handle to it. Each step Advance counts the job down and runs its action at most once.
 */
#include "engine/motion/timer.h"

#include "engine/motion/timer_job.h"

namespace {

Timer Start(const Object& owner, float delay, std::optional<float> interval, Action action) {
  return Timer(
      Jobs<TimerJob>::Inst().Add(std::make_unique<TimerJob>(owner, delay, interval, std::move(action))));
}

}  // namespace

void TimerJob::Advance(float seconds) {
  remaining_ -= seconds;
  if (remaining_ > kTimeGrace) return;
  if (interval_) {
    // Added, not assigned, to carry the overshoot over: -0.01 with an interval of 1 leaves 0.99.
    remaining_ += *interval_;
  } else {
    // Ended before the action runs, so the action already finds its timer inactive.
    End();
  }
  if (action_) action_();
}

Timer::Timer(TimerJob& job) : job_(job) {}

Timer Timer::Unscaled() const {
  if (job_) job_->unscaled = true;
  return *this;
}

void Timer::Cancel() const {
  if (job_) job_->End();
}

bool Timer::IsActive() const { return job_ && job_->IsActive(); }

Timer After(const Object& owner, float seconds, Action action) {
  return Start(owner, seconds, std::nullopt, std::move(action));
}

Timer Every(const Object& owner, float interval, Action action) {
  return Start(owner, interval, interval, std::move(action));
}

Timer Every(const Object& owner, float first_delay, float interval, Action action) {
  return Start(owner, first_delay, interval, std::move(action));
}

void CancelTimers(const Object& owner) { Jobs<TimerJob>::EndAllOf(owner); }
