/*
 * Makes lighter and darker shades and turns words into colours. With lays new names over a copy,
 * and Resolve strips signs from the end, follows names and finally reads digits.
 */
#include "tools/pack/figures/palette.h"

#include "engine/base/geometry.h"

namespace figures {

Color Lighter(Color color, float steps) {
  const Color bright{std::min(1.0F, color.r * 1.5F + 0.22F), std::min(1.0F, color.g * 1.5F + 0.22F),
                     std::min(1.0F, color.b * 1.5F + 0.22F), color.a};
  // One step from black gives 0.45 * 0.22, or about 0.1, in each channel.
  return Lerp(color, bright, steps * 0.45F);
}

Color Darker(Color color, float steps) {
  return color * Color{std::pow(0.82F, steps), std::pow(0.76F, steps), std::pow(0.82F, steps)};
}

Palette Palette::With(const Yaml& colors) const {
  Palette palette = *this;
  for (const Yaml& entry : colors.Entries()) palette.words_[entry.key] = entry.Text();
  return palette;
}

Color Palette::Resolve(std::string_view word, const Yaml& place, int depth) const {
  constexpr int kLongestChain = 16;
  constexpr std::size_t kDigits = 6;
  // Depth grows when a name is followed, not for a sign, so names that lead back to themselves end
  // here.
  if (depth > kLongestChain) place.Fail("the colour \"{}\" stands for itself", word);
  if (word.ends_with('+')) return Lighter(Resolve(word.substr(0, word.size() - 1), place, depth));
  if (word.ends_with('-')) return Darker(Resolve(word.substr(0, word.size() - 1), place, depth));
  // Names are tried before digits, so a name may look like a hexadecimal colour.
  if (const auto named = words_.find(word); named != words_.end()) return Resolve(named->second, place, depth + 1);
  const std::optional<Color> color = Color::Parse(fmt::format("#{}", word));
  if (!color || word.size() != kDigits) place.Fail("there is no colour \"{}\"", word);
  return *color;
}

}  // namespace figures
