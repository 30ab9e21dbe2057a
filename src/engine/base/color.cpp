/*
 * Turns text into colours and back. Parse looks a name up and calls itself on the digits found, so
 * names and digits share one conversion. ToHex writes no "#", which Parse needs in front of
 * digits.
 */
#include "engine/base/color.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/geometry.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
    {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},          {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) {
    for (const auto& [name, digits] : kNamed) {
      if (EqualsIgnoringCase(name, text)) return Parse(digits);
    }
    return std::nullopt;
  }
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t width = text.size() <= 4 ? 1 : 2;
  // Alpha starts at 255, so the forms with 3 and 6 digits, which fill three channels, come out
  // opaque.
  std::array<int, 4> channels = {0, 0, 0, 255};
  for (std::size_t i = 0; i * width < text.size(); ++i) {
    const char* first = text.data() + i * width;
    unsigned value = 0;
    // The whole width must be read: "1g" stops after one digit and is refused.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // A single digit is doubled: f becomes 15 * 17 = 255, and 8 becomes 136, or 0x88.
    channels[i] = static_cast<int>(width == 1 ? value * 0x11 : value);
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
  // Clamping keeps each channel at two digits; an unclamped 1.2 would become 306 and print as 132.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
