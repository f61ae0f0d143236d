/*
 * Runs coroutines as jobs. StartRoutine adds the job and resumes its routine, which runs until a
 * RoutineWait parks the waiting frame in the job; Advance counts that wait down and resumes the
 * frame. An awaited routine shares its caller's job and hands control back to the caller when it
 * finishes.
 */
#include "engine/motion/routine.h"

#include "engine/motion/routine_job.h"

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  const promise_type& promise = finished.promise();
  if (promise.caller && promise.job->IsActive()) return promise.caller;
  promise.job->End();
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
  RoutineJob* job = caller.promise().job;
  // A routine that was stopped while running stays suspended here, and the awaited one never
  // starts.
  if (!job->IsActive()) return std::noop_coroutine();
  frame_.promise() = {job, caller};
  return frame_;
}

void RoutineWait::await_suspend(Routine::Frame frame) { frame.promise().job->Suspend(frame, *this); }

RoutineWait Seconds(float seconds) { return {seconds, /*unscaled=*/false}; }
RoutineWait UnscaledSeconds(float seconds) { return {seconds, /*unscaled=*/true}; }
RoutineWait NextFrame() { return UnscaledSeconds(0); }

void RoutineJob::Begin() {
  routine_.frame_.promise().job = this;
  if (IsActive()) routine_.frame_.resume();
}

void RoutineJob::Suspend(Routine::Frame frame, RoutineWait& wait) {
  waiting_frame_ = frame;
  wait_ = &wait;
  unscaled = wait.unscaled_;
}

void RoutineJob::Advance(float seconds) {
  if (!wait_) return;
  wait_->seconds_ -= seconds;
  // While the condition is false the time stays used up, so the condition is asked again each
  // step.
  if (wait_->seconds_ > kTimeGrace || (wait_->condition_ && !wait_->condition_())) return;
  // Cleared before resuming, because the routine may reach its next wait inside resume and set it
  // anew.
  wait_ = nullptr;
  waiting_frame_.resume();
}

RoutineHandle::RoutineHandle(RoutineJob& job) : job_(job) {}

void RoutineHandle::Stop() const {
  if (job_) job_->End();
}

bool RoutineHandle::IsActive() const { return job_ && job_->IsActive(); }

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
  RoutineJob& job = Jobs<RoutineJob>::Inst().Add(std::make_unique<RoutineJob>(owner, std::move(routine)));
  job.Begin();
  return RoutineHandle(job);
}

void StopRoutines(const Object& owner) { Jobs<RoutineJob>::EndAllOf(owner); }
