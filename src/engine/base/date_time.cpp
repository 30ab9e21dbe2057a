/*
 * Converts between tick counts and calendar fields through std::chrono. Reading goes from ticks to
 * whole days since 1970 and on to year, month and day; building goes back through MidnightOf and
 * then adds the time of day. Parse and Of both end in TryOf, which holds the range checks. Format
 * cuts its pattern into runs and asks FieldText for each.
 */
#include "engine/base/date_time.h"

#include <array>
#include <charconv>
#include <chrono>

#include "engine/base/error.h"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

// Date() steps back to midnight first, because Days() truncates toward zero: 1969-12-31 18:00 lies
// 6 hours before the epoch and would otherwise count as day 0 instead of day -1.
chrono::sys_days DaysOf(DateTime time) {
  return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

chrono::year_month_day CalendarOf(DateTime time) { return DaysOf(time); }

DateTime MidnightOf(chrono::year_month_day date) {
  return DateTime::UnixEpoch().AddDays(chrono::sys_days(date).time_since_epoch().count());
}

std::optional<std::string> FieldText(DateTime time, char letter, std::size_t length) {
  const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
  switch (letter) {
    case 'y':
      // Runs of one or two letters take the year modulo 100, so "yy" gives "24" for 2024; longer
      // runs give the whole year.
      return padded(length <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return padded(time.Month());
    case 'd':
      return padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Hours 0 and 12 both give 12, and 13 gives 24 % 12 + 1 = 1.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // A second has 10,000,000 ticks, hence seven digits. They are cut, not rounded: 1,239,999
      // ticks give "123" for "fff". A run longer than seven still gives seven digits.
      return fmt::format("{:07}", time.TimeOfDay().ticks % kTicksPerSecond).substr(0, length);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<DateTime> DateTime::TryOf(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int least, int most) { return least <= value && value <= most; };
  // The month is checked before the day, as DaysInMonth needs a real month.
  if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  return MidnightOf(chrono::year(year) / month / day).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  const auto time = TryOf(year, month, day, hour, minute, second);
  if (!time) Fail("there is no {}/{}/{} {}:{}:{}", year, month, day, hour, minute, second);
  return *time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::array<std::string_view, 6> kSeparatorBefore = {"", "/-", "/-", " T", ":", ":"};
  std::array<int, 6> fields{};
  std::size_t count = 0;
  for (; count < fields.size() && !text.empty(); ++count) {
    if (count > 0) {
      if (kSeparatorBefore[count].find(text.front()) == std::string_view::npos) return std::nullopt;
      text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fields[count]);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
  }
  // ISO 8601 may go on with a fraction and a zone. Neither is kept.
  if (count == fields.size() && text.find_first_of(".+-Z") == 0 &&
      text.find_first_not_of("0123456789.+-:Z") == text.npos)
    text = {};
  // Three fields are a date at midnight, and five or six add a time; an hour without minutes is
  // refused.
  if (!text.empty() || count < 3 || count == 4) return std::nullopt;
  return TryOf(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day())); }

DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(chrono::weekday(DaysOf(*this)).c_encoding()); }

DateTime DateTime::AddMonths(int count) const {
  chrono::year_month_day date = CalendarOf(*this) + chrono::months(count);
  // The day may not exist in the new month: 2024-01-31 plus one month is first 2024-02-31 and here
  // becomes 2024-02-29.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return MidnightOf(date) + TimeOfDay();
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    if (pattern.front() == '\\' && pattern.size() > 1) {
      text += pattern[1];
      pattern.remove_prefix(2);
      continue;
    }
    const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    const auto field = FieldText(*this, pattern.front(), run);
    text += field ? std::string_view(*field) : pattern.substr(0, run);
    pattern.remove_prefix(run);
  }
  return text;
}
