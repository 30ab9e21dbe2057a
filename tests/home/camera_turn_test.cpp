// A resident's turn to the player on a model of the sample: her turning motion carries most of the angle, and what is
// left of it is shared out over the motion as it plays.
#include "home/chara/camera_turn.h"

#include <vector>

#include <gtest/gtest.h>

#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_yaw.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

class CameraTurnOnAModel : public WorldTest {
 protected:
  void SetUp() override { assets.Start(clock); }

  ServedAssets assets;
};

TEST_F(CameraTurnOnAModel, TheRestOfTheAngleIsTurnedAlongTheTurningMotion) {
  auto& model = Node::Create("Chara").Add<CharaModelHandle>();
  model.Initialize(1, false);
  ASSERT_TRUE(RunUntil([&] { return model.IsFinishInitialize(); }));
  Node& camera = Node::Create("Camera");
  camera.SetPosition({0, 1.5F, -10});
  // A right half turn does 90 of her 120 degrees; the other 30 are hers to turn as it plays.
  const float start = CharaYaw::Wrap(CharaYaw::Facing(model.GetNode().Position(), camera.Position()) - 120);
  CharaYaw::Set(model.GetNode(), start);
  CameraTurn turn(model, camera, false);
  std::vector<float> turned;
  while (turn.Step(model) && turned.size() < 300) {
    turned.push_back(CharaYaw::Delta(start, CharaYaw::Of(model.GetNode())));
    RunFrames();
  }
  ASSERT_GE(turned.size(), 5U) << "the motion lasts some frames";
  EXPECT_GT(turned[turned.size() / 2], 5);
  EXPECT_LT(turned[turned.size() / 2], 25);
  EXPECT_GT(turned.back(), 20);
  EXPECT_LE(turned.back(), 30);
  // Done, she faces the player.
  EXPECT_NEAR(CharaYaw::Delta(start + 120, turn.yb), 0, 1e-3F);
}

}  // namespace
