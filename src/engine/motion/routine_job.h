#pragma once

#include "engine/motion/job.h"
#include "engine/motion/routine.h"

// A started routine, with the routines it is awaiting.
class RoutineJob : public Job {
 public:
  RoutineJob(const Object& job_owner, Routine routine) : Job(job_owner), routine_(std::move(routine)) {}

  void Begin();
  void Suspend(Routine::Frame frame, RoutineWait& wait);
  void Advance(float seconds);

 private:
  Routine routine_;
  Routine::Frame waiting_frame_;
  RoutineWait* wait_ = nullptr;  // lives in the waiting frame
};
