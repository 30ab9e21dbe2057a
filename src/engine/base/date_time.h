// DateTime and TimeSpan: calendar times without a zone, counted in ticks of 100 ns from 0001-01-01 00:00:00.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enums.h"

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

struct TimeSpan {
  static constexpr TimeSpan FromDays(std::int64_t days) { return {days * kTicksPerDay}; }
  static constexpr TimeSpan FromHours(std::int64_t hours) { return {hours * kTicksPerHour}; }
  static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return {minutes * kTicksPerMinute}; }
  static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return {seconds * kTicksPerSecond}; }
  static constexpr TimeSpan FromMilliseconds(std::int64_t count) { return {count * kTicksPerMillisecond}; }

  // Whole days, and the hours, minutes, seconds and milliseconds beyond them, each truncated toward zero.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  std::int64_t ticks = 0;
};

struct DateTime {
  static constexpr DateTime Min() { return {0}; }
  static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }  // The last tick of the year 9999.
  static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }

  // TryOf gives nothing, and Of throws, for a date or time that does not exist.
  static std::optional<DateTime> TryOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Reads "2024/1/31" or "2024-01-31", optionally followed by "23:59" or "23:59:59".
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DayOfWeek Weekday() const;
  TimeSpan TimeOfDay() const { return {(ticks % kTicksPerDay + kTicksPerDay) % kTicksPerDay}; }
  // The midnight that starts this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime AddSeconds(std::int64_t count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddMinutes(std::int64_t count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddHours(std::int64_t count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddDays(std::int64_t count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the new month lacks becomes its last day.
  DateTime AddMonths(int count) const;

  // Replaces runs of y, M, d, H, h, m, s and f by their field, padded to the run's length, and copies all other text:
  // "yyyy/MM/dd HH:mm", "M月d日". A backslash protects the next character.
  std::string Format(std::string_view pattern) const;

  constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  constexpr auto operator<=>(const DateTime&) const = default;

  std::int64_t ticks = 0;
};
