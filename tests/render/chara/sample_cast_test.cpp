/*
 * Loads a real sample figure through the served assets and checks what other code relies on: that
 * it blinks without being told to, that it holds a face pack, and that the picnic motions are long
 * enough. The assets have to be served before Initialize, and a motion may be requested before
 * loading has finished, as both tests do.
 */
#include <gtest/gtest.h>

#include "engine/base/collections.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/face_pack_data.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using SampleCast = WorldTest;

TEST_F(SampleCast, AFigureBlinksByItselfAndHoldsAFacePack) {
  ServedAssets assets;
  assets.Start(clock);
  auto& model = Node::Create("Chara").Add<CharaModelHandle>();
  model.Initialize(1, false);
  model.PlayAnimation(CharaMotionDefine::ActKey::SCENARIO_STAND_BY, true);
  ASSERT_TRUE(RunUntil([&] { return model.IsFinishInitialize(); }));
  auto& face = model.GetNodeTransform("md_face")->Require<gfx::SkinnedMeshRenderer>();
  const auto weight = [&](const char* shape) { return face.BlendShapeWeight(face.mesh->FindBlendShape(shape)); };
  // The blink comes at a time of its own, so up to ten seconds are allowed for the eyes to close,
  // but only half a second for them to open fully again.
  EXPECT_TRUE(RunUntil([&] { return weight("BS_eye.eye_close") > 80; }, 300));
  EXPECT_TRUE(RunUntil([&] { return weight("BS_eye.eye_close") == 0; }, 15));

  const auto pack = FirstWhere(FacePackData::GetAllPackData(), [](const Ref<FacePackData>& candidate) {
    // A pack gives its shapes as shares up to 1, while the renderer weighs them up to 100.
    return candidate->blendShapeParam.at(ToInt(BlendShapeIndex::mouth_smile)) == 1;
  });
  // With the motion's own face off, the weight read below comes from the pack.
  model.enabledFaceMotion = false;
  model.SetFacePackData(FacePackData::Id2PackData(pack->id));
  RunFrames();
  EXPECT_EQ(weight("BS_mouth.mouth_smile"), 100);
}

// The picnic's plays read these motions at frames of their own: the catch holds the ball to frame 109 and turns to
// the partner up to 178, the hopper hops for 260 frames, and the snowball is patted in four windows up to 19.8 s.
TEST_F(SampleCast, ThePicnicMotionsLastAsLongAsThePlaysReadThem) {
  using Key = CharaMotionDefine::ActKey;
  constexpr float kFps = 30;
  ServedAssets assets;
  assets.Start(clock);
  auto& model = Node::Create("Chara").Add<CharaModelHandle>();
  model.Initialize(1, false);
  model.PlayAnimation(Key::H_HOM_WAIT0, true);
  ASSERT_TRUE(RunUntil([&] { return model.IsFinishInitialize(); }));
  struct Case {
    Key key;
    float frames;
  };
  for (const Case& c : {Case{Key::PIC_CATCHBALL_THROW, 178}, Case{Key::PIC_KENKENPA_LP, 260},
                        Case{Key::PIC_HARDING_LP, 19.8F * kFps}}) {
    model.PlayAnimation(c.key, false, 1, 0, 0);
    // The new motion is current, and its length readable, after one frame.
    RunFrames();
    EXPECT_TRUE(model.IsCurrentAnimation(c.key)) << EnumName(c.key);
    EXPECT_GT(model.GetMotionLength() * kFps, c.frames) << EnumName(c.key);
  }
}

}  // namespace
