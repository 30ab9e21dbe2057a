// Rounding, conversion, reading and writing of numbers, the same on every machine and in every locale.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// To the nearest whole number, halves to the even one.
template <std::floating_point F>
F RoundToEven(F value) {
  return std::nearbyint(value);
}

// Toward zero, saturating at the integer's limits; NaN gives 0. A plain cast is undefined there.
template <std::integral I = int, std::floating_point F>
constexpr I TruncateToInt(F value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<F>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  if (value >= static_cast<F>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(value);
}

template <std::integral I = int, std::floating_point F>
I RoundToInt(F value) {
  return TruncateToInt<I>(RoundToEven(value));
}

template <std::integral I = int, std::floating_point F>
I FloorToInt(F value) {
  return TruncateToInt<I>(std::floor(value));
}

template <std::integral I = int, std::floating_point F>
I CeilToInt(F value) {
  return TruncateToInt<I>(std::ceil(value));
}

// Unlike std::clamp, it is defined when `most` lies below `least`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T least, T most) {
  return value < least ? least : value > most ? most : value;
}

// The whole text as a decimal number, with an optional sign and blanks around it; otherwise nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Writes a number by a pattern of "0" (a digit), "#" (a digit unless it is a needless zero), "." and "," (group the
// thousands): "0000", "#,0", "0.0", "#.##". Halves round away from zero, judged on the shortest decimal form.
std::string FormatNumber(std::int64_t value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
inline std::string FormatNumber(int value, std::string_view pattern) {
  return FormatNumber(std::int64_t{value}, pattern);
}
