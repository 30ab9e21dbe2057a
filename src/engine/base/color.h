// Color: red, green, blue and straight alpha, each from 0 to 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Arithmetic treats the four channels alike, alpha included, and clamps nothing, so results may
// leave the range until ToHex clamps them.
struct Color {
  // Does not check the range: 255 gives 1, and 510 would give 2.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    constexpr float kFull = 255;
    return {static_cast<float>(r) / kFull, static_cast<float>(g) / kFull, static_cast<float>(b) / kFull,
            static_cast<float>(a) / kFull};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // Reads "#" with 3, 4, 6 or 8 hexadecimal digits, or a common colour name such as "red".
  static std::optional<Color> Parse(std::string_view text);
  // "RRGGBBAA".
  std::string ToHex() const;

  // Replaces the alpha instead of multiplying it. The colour channels stay as they are, because
  // alpha is straight.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  // Fades as well as darkens: White() * 0.5 has an alpha of 0.5 too.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;

  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};
