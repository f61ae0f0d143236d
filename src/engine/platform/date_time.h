#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time, in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromSeconds(double seconds) {
    return TimeSpan(static_cast<std::int64_t>(seconds * kTicksPerSecond));
  }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  // The parts of "2 days, 03:04:05"; all negative for a negative span.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

  // NOLINTNEXTLINE(modernize-use-nullptr): Clang 14 finds a literal 0 in every defaulted <=>
  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_ = 0;
};

// What the local calendar and wall clock show, without a time zone. Every day has 24 hours here, so a
// midnight plus one day is the next midnight whatever daylight saving does in between.
class DateTime {
 public:
  constexpr DateTime() = default;  // the minimum, 0001-01-01 00:00, which stands for "never"
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();  // by the game's Clock
  static DateTime Today() { return Now().Date(); }
  static DateTime FromUnixSeconds(std::int64_t seconds);
  // "2026-03-14" or "2026-03-14T09:00:00", with an optional fraction and offset. The time of day is
  // kept as written, so that a stored day stays that day in another time zone.
  static std::optional<DateTime> Parse(std::string_view iso);
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;      // 1 to 12
  int Day() const;        // 1 to 31
  int DayOfWeek() const;  // Sunday 0 to Saturday 6
  int DayOfYear() const;  // from 1
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }  // that day's midnight
  std::int64_t Ticks() const { return ticks_; }

  // Results stay within the years 1 to 9999.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddMonths(int months) const;  // the 31st becomes the last day of a shorter month

  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  // NOLINTNEXTLINE(modernize-use-nullptr): as above
  constexpr auto operator<=>(const DateTime&) const = default;

  std::int64_t ToUnixSeconds() const;
  std::string ToIso() const;  // "2026-03-14T09:00:00", with the fraction when there is one
  // Fills in yyyy, MM, dd, HH, mm and ss, as in "yyyy/MM/dd HH:mm:ss".
  std::string Format(std::string_view pattern) const;

 private:
  std::int64_t ticks_ = 0;
};
