/*
 * Fixes the clock and checks the countdown text between a start and an end.
 */
#include "frame/text/vh_core.h"

#include <gtest/gtest.h>

#include "engine/platform/clock.h"

TEST(VHCoreTest, CountsDownBetweenStartAndEnd) {
  const DateTime now(2026, 3, 14, 9);
  Clock::Inst().Set(now);
  // Empty until the start has passed, and again after the end. 18429.9 seconds drop the fraction
  // and give 5 * 3600 + 7 * 60 + 9. From one day on, only whole days and hours show: 88200 is a
  // day and half an hour, so "1d 0h".
  const struct {
    double start, end;  // seconds from now
    const char* text;
  } kCases[] = {
      {0, 60, ""},
      {-1, -0.5, ""},
      {-1, 0, "00:00:00"},
      {-1, 18429.9, "05:07:09"},
      {-1, 86399, "23:59:59"},
      {-1, 88200, "1d 0h"},
      {-1, 1209599, "13d 23h"},
  };
  for (const auto& [start, end, text] : kCases) {
    EXPECT_EQ(VHCore::GetCDTimeStr(now.AddSeconds(start), now.AddSeconds(end)), text);
  }
}
