// WindowLook: the window galleries' fixture, and what they find wrong with a window that is open: texts that still
// show a placeholder or do not fit their boxes, and a frame that reaches out of the screen.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <utf8.h>

#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/ui/icon_test.h"
#include "ui/windows/cgui_open_window_ctrl.h"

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

struct ScreenCase {
  const char* name;
  Vec2Int size;
};

inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

inline constexpr ScreenCase kScreens[] = {{"Usual", {1280, 720}}, {"Square", {1024, 768}}, {"Wide", {1680, 720}}};

// Over the sample world's veteran, on each of kScreens. With QUORREL_PICTURES set to a folder, each window that it
// looks at is kept as a picture there.
class Gallery : public IconTest, public testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    platform::Screen::Current().SetNativeSize(GetParam().size);
    if (pictures_) gfx::Display::Get().SetTarget(GetParam().size);
    IconTest::SetUp();
  }

  // Once the window is open: its frame lies on the screen and every text of it fits.
  void Look(CguiOpenWindowCtrl& window, std::string_view name) {
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60)) << name;
    RunFrames(2);
    Look(*window.m_WindowRectTransform, name);
  }
  void Look(const Node& frame, std::string_view name) {
    EXPECT_TRUE(OnScreen(frame)) << name << " reaches out of the screen";
    EXPECT_THAT(Misfits(frame), testing::IsEmpty()) << name;
    Keep(name);
  }
  void Keep(std::string_view name) {
    if (!pictures_) return;
    RunFrames();
    gfx::Display::Get().SavePng(fmt::format("{}/{}-{}.png", pictures_, name, GetParam().name));
  }
  void Close(CguiOpenWindowCtrl& window) {
    window.ForceClose();
    ASSERT_TRUE(RunUntil([&] { return window.FinishedClose(); }, 60));
  }

  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

}  // namespace window_look
