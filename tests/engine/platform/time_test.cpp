/*
 * Checks calendar arithmetic, the local clock and the pacing of fixed steps against known dates
 * and durations. Dates are compared as values or as ISO text. The clock tests run in Berlin's time
 * zone, where a day can last 23 hours, and the pacer is fed made-up frame times, so no test waits
 * for real time.
 */
#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/platform/step_pacer.h"
#include "support/berlin_time.h"

namespace {

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leap_day(2024, 2, 29, 23, 5, 9);
  EXPECT_EQ(leap_day.DayOfWeek(), 4);
  EXPECT_EQ(leap_day.DayOfYear(), 60);
  EXPECT_EQ(leap_day.Format("yyyy/MM/dd HH:mm:ss"), "2024/02/29 23:05:09");
  EXPECT_EQ(leap_day.AddHours(1).Date(), DateTime(2024, 3, 1));
  // February 2023 has no 29th, so the day falls back to the last one of the month and the time
  // stays.
  EXPECT_EQ(leap_day.AddMonths(-12), DateTime(2023, 2, 28, 23, 5, 9));
  EXPECT_EQ(DateTime(2025, 12, 31).AddMonths(2), DateTime(2026, 2, 28));

  // Two days lead to March 2 at 23:05:09, and 1:54:51 more to 01:00 on March 3.
  const TimeSpan left = DateTime(2024, 3, 3, 1) - leap_day;
  EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()), std::tuple(2, 1, 54, 51));
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime().AddDays(-1).ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime().AddMonths(-1), DateTime());
  EXPECT_EQ(DateTime(9999, 12, 31).AddDays(3).ToIso(), "9999-12-31T23:59:59.9999999");
}

TEST(DateTime, ReadsIsoTextAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-14", "2026-03-14T00:00:00"},
      {"2026-03-14T09:08:07.25Z", "2026-03-14T09:08:07.25"},
      {"2026-03-14T00:00:00.123456789-08:00", "2026-03-14T00:00:00.1234567"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToIso(), written);
  for (const char* text : {"", "2026-3-14", "2026-02-29", "0000-01-01", "2026-13-01", "2026-03-14T24:00:00",
                           "2026-03-14T09:00", "2026-03-14T09:00:00 "}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

class ClockInBerlin : public testing::Test {
  BerlinTime zone_;
};

TEST_F(ClockInBerlin, DaysRunFromMidnightToMidnightAcrossDaylightSaving) {
  Clock& clock = Clock::Inst();
  clock.Set(DateTime(2026, 3, 29));
  const DateTime next_midnight = clock.Today().AddDays(1);
  EXPECT_EQ(next_midnight.ToUnixSeconds() - clock.UnixSeconds(), 23 * 3600);

  // This leaves one second of the 23-hour day. All but one of its steps stay on March 29, and the
  // last lands exactly on midnight.
  clock.Skip(TimeSpan::FromHours(23) - TimeSpan::FromSeconds(1));
  for (int step = 1; step < kStepsPerSecond; ++step) clock.Step();
  EXPECT_EQ(clock.Today(), DateTime(2026, 3, 29));
  clock.Step();
  EXPECT_EQ(clock.Now(), next_midnight);
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1, 1));
}

TEST(StepPacer, KeepsItsPaceOnAnyMonitor) {
  for (const int hertz : {24, 60, 144}) {
    StepPacer pacer(0);
    int steps = 0;
    for (int frame = 0; frame <= 10 * hertz; ++frame) steps += pacer.TakeDueSteps(1.0 * frame / hertz);
    EXPECT_NEAR(steps, 10 * kStepsPerSecond, 1) << hertz;
  }
}

TEST(StepPacer, ForgetsMostOfALongStall) {
  StepPacer pacer(0);
  EXPECT_EQ(pacer.TakeDueSteps(30), StepPacer::kMaxCatchUpSteps);
  // Only 0.02 s have passed since the stall, and one step is due: the rest of the 30 s was
  // dropped, not saved for later frames.
  EXPECT_EQ(pacer.TakeDueSteps(30.02), 1);
}

}  // namespace
