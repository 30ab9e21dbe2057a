// WindowLook: what the window galleries find wrong with a window that is open: texts that still show a placeholder or
// do not fit their boxes, and a frame that reaches out of the screen.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <utf8.h>

#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"

namespace window_look {

// A line's box is higher than its letters: this share of the font size may stand out of a label's rectangle.
inline constexpr float kLeading = ui::kLineHeight - 1;
// Rounding to pixels.
inline constexpr float kSlack = 1;

// What is wrong with the texts that show under a node: a placeholder left unfilled, or a text too big for its box.
inline std::vector<std::string> Misfits(const Node& root) {
  std::vector<std::string> misfits;
  for (const Ref<ui::Label>& label : root.GetAllInChildren<ui::Label>()) {
    const std::string text = label->PlainText();
    if (text.empty() || !label->GetNode().IsActiveInHierarchy()) continue;
    const ui::TextLayout& layout = label->Layout();
    const Vec2 room = label->GetNode().GetRect().Size() + Vec2(kSlack, kSlack + kLeading * layout.fontSize);
    const auto letters = static_cast<std::size_t>(utf8::distance(text.begin(), text.end()));
    if (text.find("Param0") != std::string::npos) {
      misfits.push_back(fmt::format("\"{}\" shows a placeholder at {}", text, label->GetNode().Path()));
    } else if (layout.letters.size() < letters) {
      misfits.push_back(fmt::format("\"{}\" is cut short at {}", text, label->GetNode().Path()));
    } else if (layout.size.x > room.x || layout.size.y > room.y) {
      misfits.push_back(fmt::format("\"{}\" takes {}x{} of {}x{} at {}", text, layout.size.x, layout.size.y,
                                    label->GetNode().GetRect().Size().x, label->GetNode().GetRect().Size().y,
                                    label->GetNode().Path()));
    }
  }
  return misfits;
}

// Whether the frame lies wholly on the screen.
inline bool OnScreen(const Node& frame) {
  const Rect screen = Rect::Between({}, Vec2(platform::Screen::Current().Size()));
  const Rect shown = ui::ScreenRect(frame);
  return screen.Contains(shown.Min() + kSlack) && screen.Contains(shown.Max() - kSlack);
}

}  // namespace window_look
