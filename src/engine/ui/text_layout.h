// Breaks a text into lines and places its letters, in design units and so alike at every window size.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/rich_text.h"

namespace ui {

// What happens to lines that do not fit the height. The first line always shows.
NAMED_ENUM(Overflow, kShow, kTruncate, kEllipsis);

struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  float size = 24;
  float lineSpacing = 1;
  float letterSpacing = 0;
  Align align = Align::kCenter;
  Overflow overflow = Overflow::kShow;
  bool bold = false;
  bool italic = false;
  bool markup = true;
  bool wrap = true;
  // Takes the largest size from maxSize (or `size`, when that is 0) down to minSize at which the text fits.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 0;
  // The width of the ring drawn around each letter, whatever its size; 0 for none. The rings of the letters beside a
  // blank reach into it, so the blank makes room for both, and words stay apart however narrow the font's blank is.
  float outline = 0;
};

struct PlacedLetter {
  // As wide as the letter advances, and as high as a line of its size.
  Rect Box() const;

  // Its size is always set, and the style's bold and italic are folded in.
  Letter letter;
  // On the baseline, at the letter's left side.
  Vec2 pen;
  float advance = 0;
  int line = 0;
};

struct TextLayout {
  // In the order of the text, with blanks and line breaks, without what was cut off.
  std::vector<PlacedLetter> letters;
  Vec2 size;
  // The size after best fit.
  float fontSize = 0;
  int lineCount = 0;
};

// The height of a line, as a multiple of the font size.
inline constexpr float kLineHeight = 1.3F;

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

// The room that the whole text takes at the style's own size, wrapped to `width` if there is one and the style wraps.
Vec2 MeasureText(std::string_view text, TextStyle style, std::optional<float> width = std::nullopt);

// Whether a line may end between two letters that are not blanks, by the rules that keep closing marks off the start
// of a line and opening ones off its end.
bool MayBreakLineBetween(char32_t before, char32_t after);

}  // namespace ui
