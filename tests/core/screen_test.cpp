/*
 * Checks three helpers that depend on the size of the screen: a panel that is scaled and anchored
 * to the screen's shape, a virtual screen of fixed height, and the developer widgets drawn with
 * ImGui. The tests set a native size or send a touch, run frames so that the components react, and
 * then read the resulting layout or values.
 */
#include "engine/platform/screen.h"

#include <imgui.h>

#include "core/screen/fit_gui.h"
#include "core/screen/safe_area_scaler.h"
#include "core/screen/virtual_screen_util.h"
#include "engine/platform/input.h"
#include "engine/ui/dev_gui.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

namespace FitGUI = ORVFW::Common::FitGUI;
using platform::ScreenOrientation;
using ScreenFitTest = WorldTest;

TEST_F(ScreenFitTest, APanelFollowsTheShapeOfTheScreen) {
  Node& panel = Node::CreatePanel("Panel");
  // A left offset other than zero shows that the scaler adjusts the offset it finds and does not
  // overwrite it.
  panel.GetRect().SetOffsets({8, 0}, {0, 0});
  panel.Add<SafeAreaScaler>();
  // For 2400x1080 the scale is 16/9 over 20/9, or 0.8, and the height must grow to 1/0.8 = 1.25,
  // hence an anchor of -0.125 at both ends. For 2048x1536 a 16:9 area is 1152 high, which leaves
  // 0.125 above and below.
  const std::tuple<Vec2Int, bool, float, Vec2, float> cases[] = {
      {{1920, 1080}, false, 1, {0, 0}, 0},
      {{2400, 1080}, false, 0.8F, {0, -0.125F}, 0},
      {{2048, 1536}, false, 1, {0, 0.125F}, 0},
      {{2048, 1536}, true, 4.0F / 3, {0.21875F, 0.125F}, 120}};
  for (const auto& [size, upright, scale, anchor, widening] : cases) {
    platform::Screen::Current().SetNativeSize(size);
    platform::Screen::Current().SetOrientation(upright ? ScreenOrientation::Portrait
                                                       : ScreenOrientation::LandscapeLeft);
    RunFrames();
    EXPECT_FLOAT_EQ(panel.LocalScale().x, scale);
    EXPECT_LT(glm::distance(panel.GetRect().AnchorMin(), anchor), 1e-5);
    EXPECT_LT(glm::distance(panel.GetRect().AnchorMax(), 1.0F - anchor), 1e-5);
    EXPECT_NEAR(panel.GetRect().OffsetMin().x, 8 - widening, 1e-3);
  }
}

TEST_F(ScreenFitTest, TheVirtualScreenHasAFixedHeight) {
  using Project::Lib::VirtualScreenUtil;
  platform::Screen::Current().SetNativeSize({1920, 1080});
  EXPECT_FALSE(VirtualScreenUtil::IsValid());
  Node& node = Node::Create("Virtual");
  // The node rests while the constraint is chosen, so that the component starts with Fill already
  // set.
  node.SetActive(false);
  node.Add<VirtualScreenUtil>().constraint = VirtualScreenUtil::Constraint::Fill;
  node.SetActive(true);
  // The height of 720 counts, not the 1080 of the screen: 2 / 720 is about 0.0028.
  EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0F / 720);
  EXPECT_EQ(VirtualScreenUtil::PixelToScreenPos({}), Vec2(-1009.5F, -568));
}

struct Tool : ui::DevGui {
  void OnGui() override {
    // A fixed place and size keep the widgets where the touch coordinates, worked out from a
    // height of 720, expect them.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1280, 720});
    ImGui::Begin("Tool");
    flags = FitGUI::SelecMulitList("flags", flags, items, 60, 4);
    text = FitGUI::TextFieldLabel("name", text, 100, 30);
    index = FitGUI::SelectLR("item", index, items, 100);
    // ImGui measures y downwards, touches upwards. An item whose corner is at (200, 100) gives
    // (204, 616), four pixels inside the button.
    nextButton = {ImGui::GetItemRectMin().x + 4, 720 - ImGui::GetItemRectMin().y - 4};
    ImGui::End();
  }

  FitGUI::Items items = {{5, "a"}, {3, "b"}, {9, "c"}};
  std::vector<bool> flags = {true, false, true};
  std::string text = "kept";
  // A position in `items`, not one of their keys; 2 is the last entry.
  int index = 2;
  Vec2 nextButton;
};

TEST_F(ScreenFitTest, ADeveloperListGoesRound) {
  FitGUI::Initialize();
  EXPECT_EQ(Vec2(FitGUI::GetLength(10), FitGUI::GetWidth(10)), Vec2(10, 20));
  const Tool& tool = Node::Create("Tool").Add<Tool>();
  // The button's place is known only after the window has been drawn.
  RunFrames(3);
  platform::Input::Current().MoveTouch(tool.nextButton);
  // Gives ImGui a frame to notice the pointer over the button before the press arrives.
  RunFrames();
  platform::Input::Current().PressTouch(tool.nextButton);
  platform::Input::Current().ReleaseTouch(tool.nextButton);
  RunFrames(4);
  // One step on from the last position, 2, wraps to the first.
  EXPECT_EQ(tool.index, 0);
  EXPECT_EQ(tool.text, "kept");
}

}  // namespace
