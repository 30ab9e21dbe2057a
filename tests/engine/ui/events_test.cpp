/*
 * Checks which nodes a point hits and which handlers a touch then calls. PressLog and DragLog
 * write each call down as a word, so one string shows both the calls and their order. NamesAt asks
 * for the hits directly, without a touch, and lists the topmost first.
 */
#include "engine/base/collections.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PressLog : Component, ui::PointerDownHandler, ui::PointerUpHandler, ui::PointerClickHandler {
  void OnPointerDown(const ui::PointerEvent&) override { text += "down "; }
  void OnPointerUp(const ui::PointerEvent&) override { text += "up "; }
  void OnPointerClick(const ui::PointerEvent&) override { text += "click "; }
  std::string text;
};

struct DragLog : Component, ui::DragHandler {
  void OnBeginDrag(const ui::PointerEvent&) override { text += "begin "; }
  void OnDrag(const ui::PointerEvent&) override { text += "drag "; }
  void OnEndDrag(const ui::PointerEvent&) override { text += "end "; }
  std::string text;
};

class Events : public UiTest {
 protected:
  static std::vector<std::string> NamesAt(Vec2 point) {
    return Select(ui::HitsAt(point), [](const Ref<Node>& node) { return node->Name(); });
  }
  static Node& AddTarget(Node& parent, std::string name, Rect place = {0, 0, 100, 100}) {
    // The HitArea makes the node something that a point can hit; it handles no events itself.
    return AddBox(parent, place, std::move(name)).Add<ui::HitArea>().GetNode();
  }
};

TEST_F(Events, APressBubblesUpAndClicksOnlyWhenReleasedOverItsNode) {
  auto& log = Add<PressLog>({0, 0, 100, 100});
  // The child covers its parent but has no handler, so the press is passed up to the log.
  AddTarget(log.GetNode(), "Child");
  Tap({50, 50});
  // Taking the text also empties it, so the next check sees only the calls of its own touch.
  EXPECT_EQ(std::exchange(log.text, ""), "down up click ");
  Press({50, 50});
  Release({150, 50});
  EXPECT_EQ(std::exchange(log.text, ""), "down up ");
  Press({50, 50});
  // A cancelled touch still sends the up that ends the press, but no click.
  GetInput().CancelAll();
  RunFrames(2);
  EXPECT_EQ(log.text, "down up ");
}

TEST_F(Events, ADragPastTheThresholdTakesThePressAway) {
  auto& drags = Add<DragLog>({0, 0, 100, 100});
  auto& presses = AddTarget(drags.GetNode(), "Row").Add<PressLog>();
  Press({50, 50});
  // A move of 9 is still a press, and one of 10 is a drag. That same move sends begin and the
  // first drag, and ends the row's press.
  Move({59, 50});
  EXPECT_EQ(drags.text, "");
  Move({60, 50});
  EXPECT_EQ(presses.text, "down up ");
  Release({60, 50});
  EXPECT_EQ(drags.text, "begin drag end ");
  EXPECT_EQ(presses.text, "down up ");
}

TEST_F(Events, AClickMayDestroyItsOwnCanvas) {
  const Ref<Node> held = root;
  // The listener destroys the button that is calling it, along with the whole canvas. held is a
  // copy, as it is needed after the tap to see that the node is gone.
  Add<ui::Button>({0, 0, 100, 100}).onClick.Add(Unowned([held] { held->DestroyNow(); }));
  Tap({50, 50});
  EXPECT_FALSE(held);
  EXPECT_THAT(NamesAt({50, 50}), IsEmpty());
}

TEST_F(Events, HitsComeTopmostFirstAcrossCanvasesAndCameras) {
  // One camera is orthographic and the other is not, yet both must map the same square to the same
  // pixels. The canvases stand apart in the world, at heights of 500 and 250.
  for (const auto& [name, depth] : {std::pair("Front", 20), {"Back", 10}}) {
    Node& node = Node::Create("Canvas");
    node.SetPosition({0, depth * 25, 0});
    auto& camera = Node::Create("Camera", node).Add<gfx::Camera>();
    camera.depth = static_cast<float>(depth);
    camera.orthographic = depth == 20;
    node.Add<ui::Canvas>().camera = camera;
    AddTarget(node, name);
  }
  auto& raised = AddTarget(root, "Raised").Add<ui::Canvas>();
  raised.overrideOrder = true;
  // Raised is an earlier sibling than Parent and would lie below it; its own order puts it on top.
  raised.order = 1;
  AddTarget(AddTarget(root, "Parent"), "Child");
  RunFrames();
  // The canvas without a camera comes before both others, and of those the camera with the greater
  // depth comes first.
  EXPECT_THAT(NamesAt({99, 99}), ElementsAre("Raised", "Child", "Parent", "Front", "Back"));
  EXPECT_THAT(NamesAt({101, 99}), IsEmpty());
}

TEST_F(Events, MasksGroupsAndScaleDecideWhatIsHitAndSeen) {
  Node& window = Add<ui::Mask>({0, 0, 50, 100}).GetNode();
  auto& group = window.Add<ui::CanvasGroup>();
  AddLabel(AddTarget(window, "Target"), "<b>一二</b>");
  EXPECT_THAT(NamesAt({40, 50}), ElementsAre("Target"));
  EXPECT_THAT(NamesAt({60, 50}), IsEmpty());
  ASSERT_EQ(ui::VisibleLabels().size(), 1U);
  EXPECT_EQ(ui::VisibleLabels()[0].text, "一二");
  // Two letters of 20 are centred in 100 and run from 30 to 70; the mask cuts them at 50. The line
  // is 26 high, so it starts at (100 - 26) / 2 = 37.
  EXPECT_THAT(ui::VisibleLabels()[0].rect, IsNear(Rect{30, 37, 20, 26}));

  // An invisible group still takes touches; blocksRaycasts alone decides that.
  group.alpha = 0;
  EXPECT_THAT(ui::VisibleLabels(), IsEmpty());
  EXPECT_THAT(NamesAt({40, 50}), ElementsAre("Target"));
  group.blocksRaycasts = false;
  EXPECT_THAT(NamesAt({40, 50}), IsEmpty());
  group.blocksRaycasts = true;
  // A window scaled to nothing has no area to hit, even at its own place.
  window.SetLocalScale({0, 0, 1});
  EXPECT_THAT(NamesAt({25, 50}), IsEmpty());
}

TEST_F(Events, ACanvasKeepsItsDesignWidthOnAnyScreen) {
  Node& box = AddBox(root, {100, 100, 200, 100});
  platform::Screen::Current().SetNativeSize({1920, 1440});
  RunFrames();
  // The width of 1920 is 1.5 times the design's 1280, so the height becomes 1440 / 1.5 = 960, and
  // the box grows by 1.5 on the screen.
  EXPECT_EQ(root.GetRect().Size(), Vec2(1280, 960));
  EXPECT_THAT(ui::ScreenRect(box), IsNear(Rect{150, 150, 300, 150}));
}

}  // namespace
