/*
 * Counts ticks since the Unix epoch, either from the system clock or from a set time plus the
 * steps since, and adds what was skipped. Now and UnixSeconds both read that one count.
 */
#include "engine/platform/clock.h"

#include <chrono>

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

TimeSpan FractionOfSecond(std::int64_t ticks) {
  return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime Clock::Now() const {
  const std::int64_t ticks = SinceUnixEpoch().Ticks();
  return DateTime::FromUnixSeconds(ticks / TimeSpan::kTicksPerSecond) + FractionOfSecond(ticks);
}

std::int64_t Clock::UnixSeconds() const { return SinceUnixEpoch().Ticks() / TimeSpan::kTicksPerSecond; }

void Clock::Set(DateTime local) {
  // ToUnixSeconds gives whole seconds, so the fraction is added back.
  set_to_ = TimeSpan::FromTicks(local.ToUnixSeconds() * TimeSpan::kTicksPerSecond) +
            FractionOfSecond(local.Ticks());
  skipped_ = {};
  steps_since_set_ = 0;
}

TimeSpan Clock::SinceUnixEpoch() const {
  if (set_to_) {
    // Multiplying before dividing keeps the rounding under one tick, however many steps have
    // passed.
    return *set_to_ + skipped_ +
           TimeSpan::FromTicks(steps_since_set_ * TimeSpan::kTicksPerSecond / kStepsPerSecond);
  }
  const auto system = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return TimeSpan::FromTicks(system.count()) + skipped_;
}
