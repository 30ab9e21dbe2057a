// WindowLook: the window galleries' fixture, and what they find wrong with a window that is open: texts that still
// show a placeholder or do not fit their boxes, and a frame that reaches out of the screen.
#pragma once

#include <algorithm>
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
#include "engine/ui/rects.h"
#include "tests/support/ui/icon_test.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace window_look {

// A line's box is higher than its letters: this share of the font size may stand out of a label's rectangle.
inline constexpr float kLeading = ui::kLineHeight - 1;
// Rounding to pixels.
inline constexpr float kSlack = 1;
// The frames a picture of the sample's host may take to come.
inline constexpr int kPictureFrames = 300;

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

// The pictures under a node that show a bare rectangle where a picture is owed: an image whose sprite is swapped by
// id (CguiReplaceSpriteCtrl) and was given an id without one, which draws its whole rectangle in its colour.
inline std::vector<std::string> Blanks(const Node& root) {
  std::vector<std::string> blanks;
  for (const Ref<CguiReplaceSpriteCtrl>& swapped : root.GetAllInChildren<CguiReplaceSpriteCtrl>()) {
    const auto* image = swapped->GetNode().Peek<ui::Image>();
    if (!image || !image->IsEnabled() || !swapped->GetNode().IsActiveInHierarchy() || image->GetSprite()) continue;
    if (image->GetColor().a <= 0) continue;
    blanks.push_back(fmt::format("a bare rectangle at {}", swapped->GetNode().Path()));
  }
  return blanks;
}

// Where a node shows on the screen: a label's letters, anything else's rectangle.
inline Rect Shown(const Node& node) {
  for (const ui::VisibleGraphic& each : ui::VisibleGraphics()) {
    if (&each.graphic->GetNode() == &node && !each.text.empty()) return each.rect;
  }
  return ui::ScreenRect(node);
}

// Whether a mark pinned beside words keeps off them.
inline testing::AssertionResult Apart(const Node& mark, const Node& words) {
  const Rect both = ui::Overlap(Shown(mark), Shown(words));
  if (both.width > 0 && both.height > 0) {
    return testing::AssertionFailure() << mark.Path() << " lies over " << words.Path() << " by " << both.width << "x"
                                       << both.height;
  }
  return testing::AssertionSuccess();
}

// Where what shows under `mark` is drawn over what shows under `below`, each such place named: empty when the mark
// keeps off it, or is drawn behind it.
inline std::vector<std::string> DrawnOver(const Node& mark, const Node& below) {
  std::vector<std::string> over;
  std::vector<ui::VisibleGraphic> drawn;
  for (const ui::VisibleGraphic& each : ui::VisibleGraphics()) {
    const Node& node = each.graphic->GetNode();
    if (node.IsWithin(below) && !node.IsWithin(mark)) drawn.push_back(each);
    if (!node.IsWithin(mark)) continue;
    for (const ui::VisibleGraphic& earlier : drawn) {
      const Rect both = ui::Overlap(each.rect, earlier.rect);
      if (both.width <= 0 || both.height <= 0) continue;
      over.push_back(
          fmt::format("{} over {} by {}x{}", node.Path(), earlier.graphic->GetNode().Path(), both.width, both.height));
    }
  }
  return over;
}

// The words on the screen that what shows under `mark` lies over: the letters of each label drawn before it, other than
// its own, that it meets.
inline std::vector<std::string> WordsUnder(const Node& mark) {
  std::vector<std::string> under;
  std::vector<ui::VisibleGraphic> words;
  for (const ui::VisibleGraphic& each : ui::VisibleGraphics()) {
    const Node& node = each.graphic->GetNode();
    if (!node.IsWithin(mark)) {
      if (!each.text.empty()) words.push_back(each);
      continue;
    }
    for (const ui::VisibleGraphic& word : words) {
      const Rect both = ui::Overlap(each.rect, word.rect);
      if (both.width <= 0 || both.height <= 0) continue;
      under.push_back(fmt::format("{} over \"{}\" at {} by {}x{}", node.Path(), word.text,
                                  word.graphic->GetNode().Path(), both.width, both.height));
    }
  }
  return under;
}

// The shown label under the node whose whole text this is, or none: what a player reads and taps.
inline Ref<Node> ShownLabel(const Node& under, std::string_view text) {
  for (const Ref<ui::Label>& label : under.GetAllInChildren<ui::Label>()) {
    if (label->GetNode().IsActiveInHierarchy() && label->Text() == text) return label->GetNode();
  }
  return nullptr;
}

// Whether a picture under the node is still on its way.
inline bool Loading(const Node& root) {
  return std::ranges::any_of(root.GetAllInChildren<CguiRawImageCtrl>(),
                             [](const Ref<CguiRawImageCtrl>& picture) { return picture->IsLoading(); });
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

// The design's shape, a shape as narrow as 4:3 and one as wide as 21:9, all as high as the design.
inline constexpr ScreenCase kScreens[] = {{"Usual", {1280, 720}}, {"Square", {960, 720}}, {"Wide", {1680, 720}}};

// Over a world of windows (by default the sample world's veteran with the canvas shell), on each of kScreens. With
// QUORREL_PICTURES set to a folder, each window that it looks at is kept as a picture there.
template <class World>
class GalleryOf : public World, public testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    platform::Screen::Current().SetNativeSize(this->GetParam().size);
    if (pictures_) gfx::Display::Get().SetTarget(this->GetParam().size);
    World::SetUp();
  }

  // Once the window is open: its frame lies on the screen and every text of it fits.
  void Look(CguiOpenWindowCtrl& window, std::string_view name) {
    ASSERT_TRUE(this->RunUntil([&] { return window.FinishedOpen(); }, 60)) << name;
    Look(*window.m_WindowRectTransform, name);
  }
  // Once the frame's layout has settled and its pictures have come.
  void Look(const Node& frame, std::string_view name) {
    this->RunFrames(2);
    EXPECT_TRUE(frame.IsActiveInHierarchy()) << name << " does not show";
    EXPECT_TRUE(this->RunUntil([&frame] { return !Loading(frame); }, kPictureFrames)) << name << " waits for a picture";
    EXPECT_TRUE(OnScreen(frame)) << name << " reaches out of the screen";
    EXPECT_THAT(Misfits(frame), testing::IsEmpty()) << name;
    EXPECT_THAT(Blanks(frame), testing::IsEmpty()) << name;
    Keep(name);
  }
  void Keep(std::string_view name) {
    if (!pictures_) return;
    this->RunFrames();
    gfx::Display::Get().SavePng(fmt::format("{}/{}-{}.png", pictures_, name, this->GetParam().name));
  }
  // A window under the node, other than `besides`, once it has finished opening; none if none opens.
  CguiOpenWindowCtrl* OpenUnder(const Node& under, const CguiOpenWindowCtrl* besides = nullptr) {
    constexpr int kOpeningFrames = 300;
    CguiOpenWindowCtrl* open = nullptr;
    (void)this->RunUntil(
        [&] {
          for (const Ref<CguiOpenWindowCtrl>& window : under.GetAllInChildren<CguiOpenWindowCtrl>()) {
            if (window.Get() != besides && window->FinishedOpen()) open = window.Get();
          }
          return open != nullptr;
        },
        kOpeningFrames);
    return open;
  }
  void Close(CguiOpenWindowCtrl& window) {
    window.ForceClose();
    ASSERT_TRUE(this->RunUntil([&] { return window.FinishedClose(); }, 60));
  }

  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

using Gallery = GalleryOf<IconTest>;

// Names each case of a gallery after its screen:
// INSTANTIATE_TEST_SUITE_P(Screens, G, testing::ValuesIn(window_look::kScreens), window_look::ScreenName).
inline std::string ScreenName(const testing::TestParamInfo<ScreenCase>& screen) { return screen.param.name; }

}  // namespace window_look
