/*
 * Checks what moves on a character beyond its plain animation: face and weapon parts, gaze,
 * glowing parts and springs. The fixture loads a model and lets it stand for 60 frames, so the
 * tests start from a settled pose. They then change one input, run frames and read the bones.
 */
#include "core/time/time_manager.h"
#include "engine/render/renderer.h"
#include "render/chara/chara_gaze.h"
#include "tests/support/render/puppet_test.h"

namespace {

class CharaFaces : public PuppetTest {
 protected:
  CharaFaces() {
    model.PlayAnimation(ActKey::STAND_BY, true);
    RunFrames(60);
  }

  bool Shows(std::string_view name) { return Bone(model, name).IsActive(); }
  // Measured as the shortest turn from 0, so a bone at 330 degrees gives -30.
  float Yaw(std::string_view name) { return DeltaAngle(0, Bone(model, name).Euler().y); }
  // How far the first spring joint leans away from the head, in degrees.
  float Swing() { return AngleBetween(Bone(model, "j_osg_a").Forward(), Bone(model, "j_head").Forward()); }
  void Walk(int frames) {
    for (int i = 0; i < frames; ++i) {
      model.GetNode().SetPosition(model.GetNode().Position() + kRight * 0.05F);
      RunFrames();
    }
  }

  CharaModelHandle& model = Load();
};

TEST(CharaGaze, TheLimitCurveHasADeadZoneAndEnds) {
  // The turn grows from 0 at 15 degrees to the limit at 45. So 30 is halfway and gives half of 30,
  // while 330 counts as -30 and gives half of -20.
  const std::pair<float, float> cases[] = {{12, 0}, {30, 15}, {-60, -20}, {350, 0}, {330, -10}};
  for (const auto& [angle, turn] : cases) {
    EXPECT_FLOAT_EQ(CharaGaze::SetAngle(angle, 15, 45, -20, 30), turn) << angle;
  }
}

TEST_F(CharaFaces, FlagsOverrideTheParametersButOnlyTheWeaponFlagAlwaysCounts) {
  EXPECT_TRUE(Shows("md_weapon_a_orb") && !Shows("md_weapon_b") && Shows("md_eye_l") && !Shows("md_eye_close"));
  model.PlayAnimation(ActKey::ATTACK1);
  RunFrames();
  EXPECT_TRUE(!Shows("md_weapon_a_orb") && Shows("md_weapon_b") && !Shows("md_eye_l") && Shows("md_eye_close"));
  model.enabledFaceMotion = false;
  RunFrames();
  // With face motion off, the eyes go back to the parameters, but the weapon still follows the
  // animation's flag.
  EXPECT_TRUE(Shows("md_weapon_b") && Shows("md_eye_l"));
  model.PlayAnimation(ActKey::STAND_BY);
  RunFrames();
  EXPECT_TRUE(Shows("md_weapon_a_orb"));
  model.SetWeaponActive(false);
  RunFrames();
  EXPECT_FALSE(Shows("md_weapon_a_orb"));
}

TEST_F(CharaFaces, AGlowingPartTakesItsColourAndBlinkFromTheBrows) {
  model.SetFaceParam({1, 1, 0.2F, 0.4F, 7, 1, 0.5F});
  const gfx::Material& part = Bone(model, "parts_a").Require<gfx::Renderer>().GetMaterial();
  RunFrames(24);
  const Color color = part.GetColor("_PartsColor");
  EXPECT_EQ(color.WithAlpha(1), (Color{0.2F, 0.4F, 1, 1}));
  EXPECT_NEAR(color.a, 0.4F, 1e-3);
}

TEST_F(CharaFaces, TheOrbsShiftDoesNotPileUp) {
  // The fixture has already run 60 frames; a shift added anew in each of them would have carried
  // the orb far past this.
  EXPECT_NEAR(Bone(model, "j_weapon_a").LocalPosition().y, -0.155F, 1e-4);
}

TEST_F(CharaFaces, HeadEyesAndMouthFollowWithinLimitsAndComeBack) {
  Node& target = Node::Create("Target");
  target.SetPosition(model.GetHeadPos() + Vec3(-10, 0, 1));
  model.headFollowObj = model.eyeFollowObj = model.mouthFollowObj = target;
  RunFrames(60);
  EXPECT_NEAR(Yaw("j_head"), -30, 0.1F);
  EXPECT_NEAR(Yaw("md_eye_l"), -53.5F, 0.1F);
  // The target lies 84.3 degrees to the side and the head takes up 30, which leaves 54.3 for the
  // mouth: 8.3 * 34.3 / 40 = 7.1.
  EXPECT_NEAR(model.GetMouthAngle(), 8.3F * (54.3F - 20) / 40, 0.1F);

  target.SetPosition(model.GetHeadPos() + Vec3(0, 2, 1));
  RunFrames(60);
  EXPECT_NEAR(AngleBetween(Bone(model, "j_head").Forward(), kUp), 63.2F, 0.1F);

  // The model still refers to the target; once that is destroyed, head and eyes must turn back to
  // the front.
  target.Destroy();
  RunFrames(8);
  for (const char* bone : {"j_head", "md_eye_l"}) EXPECT_GT(Bone(model, bone).Forward().z, 0.9999F) << bone;
}

TEST_F(CharaFaces, SpringsTrailBehindButRestAfterAJumpOrATurn) {
  EXPECT_LT(Swing(), 1);
  Walk(3);
  EXPECT_GT(Swing(), 5);
  EXPECT_GT(AngleBetween(Bone(model, "j_osg_b").Forward(), Bone(model, "j_osg_a").Forward()), 1)
      << "a spring joint without a row of its own springs by the defaults";
  EXPECT_GT(Bone(model, "j_osg_a").Forward().x, 0);

  const float held = Swing();
  // Frames go on during a pause, but the springs must hold their swing.
  TimeManager::SetPause(true);
  RunFrames(3);
  EXPECT_NEAR(Swing(), held, 0.01F);
  TimeManager::SetPause(false);

  // Five units in one frame, against 0.05 a step when walking, is taken as a jump and sets the
  // springs to rest.
  model.GetNode().SetPosition({5, 0, 0});
  RunFrames();
  EXPECT_LT(Swing(), 1);

  // With the last argument true, the springs stay at rest for the next three frames and swing
  // again on the fourth.
  model.PlayAnimation(ActKey::STAND_BY, true, 1, 0, 0, true);
  Walk(3);
  EXPECT_LT(Swing(), 1);
  Walk(1);
  EXPECT_GT(Swing(), 5);
}

}  // namespace
