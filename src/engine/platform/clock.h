#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/singleton.h"
#include "engine/core/step.h"
#include "engine/platform/date_time.h"

// The one calendar clock. It follows the system's until it is set, and then moves only with the steps.
class Clock : public Singleton<Clock> {
 public:
  DateTime Now() const;
  DateTime Today() const { return Now().Date(); }
  std::int64_t UnixSeconds() const;

  void Set(DateTime local);
  void Skip(TimeSpan span) { skipped_ = skipped_ + span; }
  void Step() { ++steps_since_set_; }

 private:
  TimeSpan SinceUnixEpoch() const;

  std::optional<TimeSpan> set_to_;
  TimeSpan skipped_;
  std::int64_t steps_since_set_ = 0;
};
