/*
 * Stores a local date and time as ticks since 0001-01-01 and uses std::chrono's calendar to turn
 * them into years, months and days. Sums go through operator+, which holds them between the first
 * and last tick of the range. The C library's local time functions link this to Unix seconds, so
 * the time zone matters in those two conversions and not in the arithmetic. Parse and ToIso read
 * and write the text form.
 */
#include "engine/platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "engine/platform/clock.h"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kTmBaseYear = 1900;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(kLastYear + 1) / 1 / 1;
// The last tick of 31 December 9999, one before the day that follows.
constexpr std::int64_t kMaxTicks = (kDayAfterLast - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

chrono::year_month_day Calendar(std::int64_t ticks) { return DayOf(ticks); }

// Takes text of the given shape, in which '0' is any digit, off the front of `text`.
bool Consume(std::string_view& text, std::string_view shape) {
  const auto fits = [](char wanted, char got) {
    return wanted == '0' ? std::isdigit(static_cast<unsigned char>(got)) != 0 : wanted == got;
  };
  // Takes the whole shape or nothing: on a mismatch `text` is unchanged, so the caller can try
  // another shape.
  if (text.size() < shape.size() || !std::equal(shape.begin(), shape.end(), text.begin(), fits)) return false;
  text.remove_prefix(shape.size());
  return true;
}

TimeSpan ConsumeFraction(std::string_view& text) {
  if (text.size() < 2 || !Consume(text, ".")) return {};
  std::int64_t ticks = 0;
  // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
  // 2,500,000 ticks. After seven digits the unit is 0, so further ones are read but add nothing.
  for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; !text.empty(); unit /= 10) {
    const char digit = text.front();
    if (!Consume(text, "0")) break;
    ticks += (digit - '0') * unit;
  }
  return TimeSpan::FromTicks(ticks);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Counts days from the first of the month, so a day past its end rolls over: 31 April becomes 1
  // May. The month itself must be from 1 to 12.
  const chrono::sys_days first_of_month = chrono::year(year) / month / 1;
  const std::int64_t days = (first_of_month - kFirstDay).count() + day - 1;
  const std::int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
  *this = *this + TimeSpan::FromTicks(seconds * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::Now() { return Clock::Inst().Now(); }

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  const std::time_t time = seconds;
  std::tm local{};
  // A time that cannot be converted becomes the minimum date.
  if (!localtime_r(&time, &local)) return {};
  return {std::clamp(local.tm_year, 1 - kTmBaseYear, kLastYear - kTmBaseYear) + kTmBaseYear,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec};
}

std::optional<DateTime> DateTime::Parse(std::string_view iso) {
  std::string_view rest = iso;
  if (!Consume(rest, "0000-00-00")) return std::nullopt;
  const bool has_time = Consume(rest, "T00:00:00");
  const TimeSpan fraction = ConsumeFraction(rest);
  // The offset is accepted but not applied: "2026-03-14T09:00:00+00:00" stays 09:00.
  for (const char* offset : {"Z", "+00:00", "-00:00"}) {
    if (Consume(rest, offset)) break;
  }
  if (!rest.empty()) return std::nullopt;

  // The shapes matched above fix where each number stands and prove that it is all digits, so
  // std::stoi cannot throw here.
  const auto number = [iso](int at, int digits = 2) {
    return std::stoi(std::string(iso.substr(at, digits)));
  };
  const int year = number(0, 4), month = number(5), day = number(8);
  const int hour = has_time ? number(11) : 0;
  const int minute = has_time ? number(14) : 0;
  const int second = has_time ? number(17) : 0;
  // The shape lets through dates such as 30 February; ok() turns them down, leap years included.
  if (year < 1 || !(chrono::year(year) / month / day).ok()) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second) + fraction;
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::Year() const { return int{Calendar(ticks_).year()}; }

int DateTime::Month() const { return static_cast<int>(unsigned{Calendar(ticks_).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{Calendar(ticks_).day()}); }

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(ticks_)).c_encoding()); }

// 1 February is 31 days after 1 January, hence day 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // Limits the span rather than the sum, so that the addition cannot overflow. The lower bound of
  // -ticks_ leads to tick 0.
  sum.ticks_ = ticks_ + std::clamp(span.Ticks(), -ticks_, kMaxTicks - ticks_);
  return sum;
}

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0: November 2026 plus 3 is 2026 * 12 + 10 + 3 = 24325, which is year
  // 2027 with 1 left over, so February. The bounds are January of year 1 and December 9999.
  const int index = std::clamp(Year() * 12 + Month() - 1 + months, 12, kLastYear * 12 + 11);
  const int year = index / 12, month = index % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::int64_t DateTime::ToUnixSeconds() const {
  // A tm_isdst of -1 makes mktime work out whether daylight saving applies. The fraction of a
  // second is lost here.
  std::tm local{.tm_sec = Second(),
                .tm_min = Minute(),
                .tm_hour = Hour(),
                .tm_mday = Day(),
                .tm_mon = Month() - 1,
                .tm_year = Year() - kTmBaseYear,
                .tm_isdst = -1};
  return std::mktime(&local);
}

std::string DateTime::ToIso() const {
  std::string text = Format("yyyy-MM-ddTHH:mm:ss");
  if (const std::int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // Cuts trailing zeros, so ".2500000" becomes ".25". The fraction is not zero here, so a digit
    // remains after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  return text;
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                     {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  for (const auto& [name, value] : fields) {
    // Replaces the first place where a name occurs and skips names that are absent. The name's
    // length is also the width, so month 3 fills MM as "03".
    const std::size_t at = text.find(name);
    if (at != text.npos) text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
  }
  return text;
}
