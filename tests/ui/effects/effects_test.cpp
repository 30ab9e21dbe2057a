/*
 * Checks the effects that reshape a mesh, swap a material or move a node over time. Each test adds
 * components to one node 200 wide and 40 high and reads the result from the mesh, the material or
 * the node's scale. Mesh effects are tested through GetMesh, tweens by running a counted number of
 * frames. A tween is destroyed before the next one is added, since both would write the same
 * scale.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/engine/scene/world_test.h"
#include "ui/effects/material_effects.h"
#include "ui/effects/text_effects.h"
#include "ui/effects/tweens.h"

namespace {

class Effects : public WorldTest {
 protected:
  Effects() { node.AddRect().SetSize({200, 40}); }

  Node& node = Node::Create("Subject");
};

TEST_F(Effects, TheItalicLeansRightByThirtyDegrees) {
  // Both axes are also stretched by the square root of 2: up becomes 1.4142 * (sin 30°, cos 30°) =
  // (0.7071, 1.2247).
  const auto slant = node.Add<ORVFW::uGUI::Italic>().GetTransformItalic();
  EXPECT_LT(glm::distance(slant.transform({1, 0, 0}), Vec3(1.4142, 0, 0)), 1e-3);
  EXPECT_LT(glm::distance(slant.transform({0, 1, 0}), Vec3(0.7071, 1.2247, 0)), 1e-3);
}

TEST_F(Effects, ALongTextIsSqueezedIntoItsBoxWhateverItsAlignment) {
  auto& label = node.Add<ui::Label>();
  label.SetText("森林的朋友們正在等著你回來玩");
  node.Add<ORVFW::uGUI::TextFitWidth>();
  // Squeezed text fills the box from -100 to 100, so the alignment has no room left to show.
  for (const ui::Align align : {ui::Align::kLeft, ui::Align::kCenter, ui::Align::kRight}) {
    label.SetAlign(align);
    EXPECT_NEAR(label.GetMesh().Bounds().x, -100, 3) << EnumName(align);
    EXPECT_NEAR(label.GetMesh().Bounds().Max().x, 100, 3) << EnumName(align);
  }
}

TEST_F(Effects, AnOutlineLiesBehindFadesFasterAndKeepsOutOfAGradient) {
  auto& image = node.Add<ui::Image>();
  image.SetAlpha(254 / 255.0F);
  node.Add<CguiOutline>().SetEffectColor(Color::FromBytes(0, 0, 255));
  node.Add<GradationText>().Offset = 0.5F;
  const std::vector<ui::Vertex>& vertices = image.GetMesh().vertices;
  // Four shifted copies and the image itself, at six vertices a quad. The copies come first and so
  // are drawn behind.
  ASSERT_EQ(vertices.size(), 5 * 6);
  // The image's alpha counts twice: 254 * 254 / 255 = 253, which is FD. The copies stay pure blue
  // although the gradient was added after the outline.
  EXPECT_EQ(vertices.front().color.ToHex(), "0000FFFD");
  for (const ui::Vertex& vertex : std::span(vertices).last(6))
    EXPECT_FLOAT_EQ(vertex.color.r, vertex.position.x < 0 ? 0 : 0.5F);
}

// As the templates use it, with no offset of their own: the first colour at one end, the last at the other.
TEST_F(Effects, AGradientWithoutAnOffsetSpansTheWholeText) {
  auto& image = node.Add<ui::Image>();
  node.Add<GradationText>();
  const std::vector<ui::Vertex>& vertices = image.GetMesh().vertices;
  ASSERT_FALSE(vertices.empty());
  for (const ui::Vertex& vertex : vertices) EXPECT_FLOAT_EQ(vertex.color.r, vertex.position.x < 0 ? 0 : 1);
}

TEST_F(Effects, GreyingOutIsUndoneByDisablingIt) {
  auto& image = Node::Create("Child", node).Add<ui::Image>();
  // Set before the greying is added, so that there is a material to give back; the last check is
  // for the very same object.
  const auto own = image.material = MakeShared<gfx::Material>("UI/Additive");
  auto& grey = node.Add<Grayscale>();
  EXPECT_EQ(image.material->shader, "UI/Grayscale");
  grey.SetEnabled(false);
  EXPECT_EQ(image.material, own);
}

TEST_F(Effects, TweensPingPongLoopOrStay) {
  using enum PropertyTween::PlayType;
  for (const auto& [type, expected] :
       {std::pair(_PingPong, 7.0F), std::pair(_Loop, 3.0F), std::pair(_Default, 10.0F)}) {
    auto& tween = node.Add<uGUITweenScale>();
    tween._From = Vec3(0);
    tween._To = Vec3(10);
    tween._playType = type;
    // One frame to start, 30 for a full pass and 9 more, which is 0.3 of the next pass: 3 on a
    // loop, 10 - 3 = 7 on the way back, and 10 for a tween that stays. The tolerance is about one
    // frame's step of 10 / 30.
    RunFrames(1 + 30 + 9);
    EXPECT_NEAR(node.LocalScale().x, expected, 0.35) << EnumName(type);
    tween.DestroyNow();
  }
}

// A tween disabled and enabled again starts over as one enabled for the first time, whichever way its ping-pong was
// going, so that tweens restarted together with fresh ones keep in step with them.
TEST_F(Effects, ARestartedTweenRunsInStepWithAFreshOne) {
  const auto make = [](Node& on) -> uGUITweenScale& {
    auto& tween = on.Add<uGUITweenScale>();
    tween._From = Vec3(1);
    tween._To = Vec3(2);
    tween._Duration = 0.5F;
    return tween;
  };
  Node& other = Node::Create("Other");
  for (const int before : {6, 21}) {
    uGUITweenScale& restarted = make(node);
    RunFrames(before);
    restarted.SetEnabled(false);
    restarted.SetEnabled(true);
    // Added in the same frame as the restart, so both tweens begin on the same next frame.
    uGUITweenScale& fresh = make(other);
    for (int frame = 0; frame < 40; ++frame) {
      RunFrames();
      ASSERT_FLOAT_EQ(node.LocalScale().x, other.LocalScale().x) << "restarted after " << before << ", frame " << frame;
    }
    restarted.DestroyNow();
    fresh.DestroyNow();
  }
}

TEST_F(Effects, AnAwaitedTweenResumesAtTheEndOfItsPassWhateverItsPlayType) {
  using enum PropertyTween::PlayType;
  RoutineHost host;
  for (const PropertyTween::PlayType type : {_PingPong, _Loop, _Default}) {
    auto& tween = node.Add<uGUITweenScale>();
    tween._From = Vec3(0);
    tween._To = Vec3(10);
    tween._playType = type;
    // The tween is 12 frames into its pass when the wait begins. The wait still lasts a full pass
    // from the call: it is running after 29 frames and over after 32, where the rest of the old
    // pass would have taken about 18.
    RunFrames(12);
    const RoutineHandle pass = host.Start(tween.PlayToEnd());
    RunFrames(29);
    EXPECT_TRUE(pass) << EnumName(type);
    RunFrames(3);
    EXPECT_FALSE(pass) << EnumName(type);
    tween.DestroyNow();
  }
  auto& tween = node.Add<uGUITweenScale>();
  const RoutineHandle pass = host.Start(tween.PlayToEnd());
  // Without this ending, a routine awaiting a tween that no longer runs would never resume.
  tween.SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(pass) << "a disabled tween ends its wait";
}

}  // namespace
