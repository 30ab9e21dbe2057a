/*
 * Reads numbers with std::from_chars and writes them by working on decimal digits as text. Both
 * FormatNumber routes, integer and floating, end in ApplyPattern, which rounds, trims, pads and
 * groups the digits without further arithmetic on the value.
 */
#include "engine/base/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/text.h"

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading plus, so it is removed here. "+-5" keeps its plus and is
  // therefore refused instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over, as in "12a", an empty text and a number out of range all give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // For floating-point types std::from_chars also accepts "inf" and "nan".
  if (!std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

// Splits at the decimal point, which neither half keeps.
std::pair<std::string_view, std::string_view> AtPoint(std::string_view text) {
  const std::size_t point = text.find('.');
  return {text.substr(0, point), point == std::string_view::npos ? std::string_view() : text.substr(point + 1)};
}

// Carries through trailing nines, and may lengthen the text: "129" becomes "130", but "99" becomes
// "100".
void AddOne(std::string& digits) {
  auto digit = digits.rbegin();
  for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == digits.rend()) {
    digits.insert(0, "1");
  } else {
    ++*digit;
  }
}

// With "#,0.00", 1234.565 gives the digits 123456; the next digit, 5, rounds them to 123457, which
// split into 1234 and 57 and come out as 1,234.57.
std::string ApplyPattern(std::string_view decimal, std::string_view pattern) {
  const bool negative = decimal.starts_with('-');
  const auto [wholeDigits, fractionDigits] = AtPoint(decimal.substr(negative ? 1 : 0));
  const auto [wholePattern, fractionPattern] = AtPoint(pattern);
  const std::size_t places = fractionPattern.size();

  std::string digits = std::string(wholeDigits).append(fractionDigits.substr(0, places));
  digits.resize(wholeDigits.size() + places, '0');
  if (fractionDigits.size() > places && fractionDigits[places] >= '5') AddOne(digits);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;

  // Counted from the right, because a carry may have added a digit: 9.99 by "0.0" goes from 99 to
  // 100, then splits into 10 and 0.
  std::string fraction = digits.substr(digits.size() - places);
  // Keeps digits up to the last nonzero one or the pattern's last "0", whichever is further. When
  // neither exists, npos + 1 wraps to 0 and the fraction is empty.
  fraction.resize(std::max(fraction.find_last_not_of('0') + 1, fractionPattern.rfind('0') + 1));

  std::string whole = digits.substr(0, digits.size() - places);
  // A whole part of zeros vanishes entirely, so 0.5 by "#.##" is .5; a "0" in the pattern brings
  // the digit back below.
  whole.erase(0, whole.find_first_not_of('0'));
  const auto leastDigits = static_cast<std::size_t>(std::ranges::count(wholePattern, '0'));
  if (whole.size() < leastDigits) whole.insert(0, leastDigits - whole.size(), '0');
  if (HasText(wholePattern, ",")) {
    // Works from the right, so earlier insertions do not shift later ones: 1234567 becomes
    // 1234,567, then 1,234,567.
    for (std::size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, ",");
  }
  // A value rounded to zero loses its sign: -0.04 by "0.0" is 0.0.
  return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

template <std::floating_point F>
std::string FormatFloating(F value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::array<char, 400> buffer{};  // The longest double has 327 characters without an exponent.
  // Without a precision this gives the shortest digits that read back as the same value, so 1.005
  // rounds to 1.01 at two places although the stored double lies slightly below it.
  char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
  return ApplyPattern({buffer.data(), end}, pattern);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
  return ApplyPattern(std::to_string(value), pattern);
}

std::string FormatNumber(double value, std::string_view pattern) { return FormatFloating(value, pattern); }

// Stays a float throughout: widened to double, 0.1F would have the digits 0.10000000149011612.
std::string FormatNumber(float value, std::string_view pattern) { return FormatFloating(value, pattern); }
