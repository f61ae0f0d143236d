#pragma once

#include "engine/core/signal.h"

class TimerJob;

// A handle that may be kept, copied or dropped; it does nothing once its timer is over.
class Timer {
 public:
  Timer() = default;
  explicit Timer(TimerJob& job);

  Timer Unscaled() const;  // ignores the global time scale
  void Cancel() const;
  bool IsActive() const;

 private:
  Ref<TimerJob> job_;
};

Timer After(const Object& owner, float seconds, Action action);
Timer Every(const Object& owner, float interval, Action action);
Timer Every(const Object& owner, float first_delay, float interval, Action action);
void CancelTimers(const Object& owner);
