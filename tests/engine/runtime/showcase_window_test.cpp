// The scene with every kind of thing that the engine draws, in a real window, worked by a real mouse.
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/waits.h"
#include "engine/runtime/windowed.h"
#include "engine/ui/hit_test.h"
#include "tests/support/engine/runtime/virtual_display.h"
#include "tests/support/engine/ui/showcase.h"
#include "tests/support/temporary_folder.h"

namespace runtime {
namespace {

// Generous, since a busy machine draws the software-rendered window slowly.
constexpr double kLongestRun = 240;
// A drag of this many pixels, held still before it is let go so that the list does not glide on.
constexpr int kDragLength = 100;
constexpr int kDragSteps = 10;
constexpr int kFramesPerDragStep = 2;
constexpr float kSettleSeconds = 1;

const VirtualDisplay* screen = nullptr;

// What the window showed and did, for the test to judge once the window is closed.
struct Outcome {
  // The step that the visit had reached, for a visit that did not end.
  const char* step = "starting";
  gfx::Picture picture;
  bool toggled = false;
  float slider = 0;
  float dragged = 0;
  float wheeled = 0;
} outcome;

class Visitor final : public Component {
 public:
  void OnStart() override {
    KeepLibrariesLoaded();
    scene_.emplace();
    StartRoutine(Visit());
  }

  void Update() override {
    if (FrameTime::Unscaled() > kLongestRun) World::Current().RequestQuit();
  }

 private:
  static void Xdotool(const std::string& commands) { EXPECT_TRUE(::Xdotool("Quorrel", commands)); }

  // Where the middle of a node lies in the window, from its top left.
  static Vec2Int InWindow(const Node& node) {
    const Vec2 centre = ui::ScreenRect(node).Center();
    return {static_cast<int>(centre.x), platform::kDefaultScreenSize.y - static_cast<int>(centre.y)};
  }
  static std::string Click(const Node& node) {
    const Vec2Int point = InWindow(node);
    return fmt::format("mousemove --window %1 {} {} click 1 ", point.x, point.y);
  }

  float ListPosition() const { return scene_->list->content->GetRect().AnchoredPosition().y; }

  Routine Visit() {
    outcome.step = "moving the window";
    Xdotool("windowmove --sync %1 0 0");
    co_await RealSeconds(kSettleSeconds);
    Xdotool(Click(scene_->button->GetNode()) + Click(scene_->toggle->GetNode()) + Click(scene_->slider->GetNode()));
    outcome.step = "clicking the button, the toggle and the slider";
    co_await Until([this] { return scene_->toggle->IsOn(); });

    // One step a few frames apart, so that a busy machine, which draws few frames, still sees a drag and not a tap.
    const Vec2Int from = InWindow(scene_->list->GetNode());
    const float start = ListPosition();
    outcome.step = "dragging the list";
    Xdotool(fmt::format("mousemove --window %1 {} {} mousedown 1", from.x, from.y));
    for (int step = 1; step <= kDragSteps; ++step) {
      co_await Frames(kFramesPerDragStep);
      Xdotool(fmt::format("mousemove --window %1 {} {}", from.x, from.y - step * kDragLength / kDragSteps));
    }
    co_await RealSeconds(kSettleSeconds);
    Xdotool("mouseup 1");
    co_await Until([this, start] { return ListPosition() - start > kDragLength / 2.0F; });
    co_await RealSeconds(2);
    const float dragged = ListPosition();

    outcome.step = "turning the wheel";
    Xdotool(fmt::format("mousemove --window %1 {} {} click 5", from.x, from.y));
    co_await Until([this, dragged] { return ListPosition() != dragged; });
    co_await RealSeconds(kSettleSeconds);

    outcome = {.step = "done",
               .picture = screen->Read({0, 0}, platform::kDefaultScreenSize),
               .toggled = scene_->toggle->IsOn(),
               .slider = scene_->slider->Value(),
               .dragged = dragged - start,
               .wheeled = ListPosition() - dragged};
    World::Current().RequestQuit();
  }

  std::optional<Showcase> scene_;
};

TEST(ShowcaseWindowTest, LooksRightInARealWindowAndAnswersTheMouse) {
  const VirtualDisplay display;
  screen = &display;
  const TemporaryFolder folder;
  RunInWindow({.dataFolder = folder.Path()}, [] { Node::Create("Visitor").Add<Visitor>(); });

  ASSERT_FALSE(outcome.picture.bytes.empty()) << "the visit did not end while " << outcome.step;
  if (const char* pictures = std::getenv("QUORREL_PICTURES")) {
    WriteFile(fmt::format("{}/ShowcaseInAWindow.png", pictures), outcome.picture.EncodePng());
  }
  Showcase::ExpectDrawn(outcome.picture);
  EXPECT_TRUE(outcome.toggled);
  EXPECT_NEAR(outcome.slider, 0.5F, 0.01F);
  EXPECT_GT(outcome.dragged, kDragLength / 2.0F);
  EXPECT_LE(outcome.dragged, kDragLength);
  EXPECT_GT(outcome.wheeled, 0) << "the wheel scrolls the list down";
}

}  // namespace
}  // namespace runtime
