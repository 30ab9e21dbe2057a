#include <gmock/gmock.h>

#include "core/screen/culling_check.h"
#include "core/screen/event_flag.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using SceneHelpersTest = WorldTest;

TEST_F(SceneHelpersTest, AFlagWearsItsOwnMaterialOnlyWhileEnabled) {
  Node& node = Node::Create("Flag");
  auto& image = node.Add<ui::Image>();
  const auto plain = image.material = MakeShared<gfx::Material>(ui::kGrayscaleShader);
  auto& flag = node.Add<EventFlag>();
  const auto first = image.material;
  for (int frame = 0; frame < 100; ++frame) {
    RunFrames();
    EXPECT_THAT(first->GetFloat("_TimeY"), testing::AllOf(testing::Gt(0), testing::Lt(6.3)));
  }
  flag.SetEnabled(false);
  EXPECT_EQ(image.material, plain);
  flag.SetEnabled(true);
  EXPECT_NE(image.material, first);
  EXPECT_EQ(image.material->shader, ui::kFlagShader);
}

struct Dot : gfx::Renderer {
  gfx::Bounds WorldBounds() override { return {position, position}; }
  Shared<gfx::Material> DefaultMaterial() override { return MakeShared<gfx::Material>(); }
  void Draw(const gfx::View&, int) override {}

  Vec3 position{0, 0, 5};
};

TEST_F(SceneHelpersTest, ACullingCheckNamesTheCamerasThatSeeItsRenderer) {
  const Ref<gfx::Camera> camera = Node::Create("Camera").Add<gfx::Camera>();
  Dot& dot = Node::Create("Dot").Add<Dot>();
  const auto& check = dot.GetNode().Add<CullingCheck>();
  EXPECT_EQ(check.getCamera(), std::vector{camera});
  dot.position.z = -5;
  EXPECT_TRUE(check.getCamera().empty());
}

}  // namespace
