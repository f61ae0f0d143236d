/*
 * Turns time spans into countdown texts; a negative span gives an empty one.
 */
#include "frame/text/vh_core.h"

#include <fmt/core.h>

std::string VHCore::GetCDTimeStr(DateTime start, DateTime end) {
  const DateTime now = DateTime::Now();
  // An end already past makes the span negative, which FormatCountdown turns into an empty text.
  return start < now ? FormatCountdown(end - now) : "";
}

std::string VHCore::FormatCountdown(TimeSpan left) {
  if (left < TimeSpan()) return "";
  if (left.Days() >= 1) return fmt::format("{0}d {1}h", left.Days(), left.Hours());
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string VHCore::FormatWholeHours(TimeSpan left) {
  if (left < TimeSpan()) return "";
  // Minutes() leaves out whole hours, so 1 day 3:55:10 gives 27 here and 55 there.
  const auto hours = static_cast<long long>(left.TotalHours());
  return fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}
