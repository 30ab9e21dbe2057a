// The markup of labels: <color=red>, <color=#rrggbbaa>, <size=30>, <b> and <i>, nested at will.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace ui {

struct Letter {
  char32_t code = 0;
  // Of its first byte in the text.
  std::size_t offset = 0;
  // What the tags around it say.
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

// A tag that is unknown, malformed or closes nothing is shown as it is; one that is never closed holds to the end.
std::vector<Letter> ReadLetters(std::string_view text, bool markup);

// The text as a reader sees it.
std::string StripMarkup(std::string_view text);

// Makes a player's text safe to put into a label: it looks the same, and no tag in it acts.
std::string EscapeMarkup(std::string_view text);

}  // namespace ui
