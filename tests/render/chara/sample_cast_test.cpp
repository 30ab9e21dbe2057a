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
  EXPECT_TRUE(RunUntil([&] { return weight("BS_eye.eye_close") > 80; }, 300));
  EXPECT_TRUE(RunUntil([&] { return weight("BS_eye.eye_close") == 0; }, 15));

  const auto pack = FirstWhere(FacePackData::GetAllPackData(), [](const Ref<FacePackData>& candidate) {
    return candidate->blendShapeParam.at(ToInt(BlendShapeIndex::mouth_smile)) == 1;
  });
  model.enabledFaceMotion = false;
  model.SetFacePackData(FacePackData::Id2PackData(pack->id));
  RunFrames();
  EXPECT_EQ(weight("BS_mouth.mouth_smile"), 100);
}

}  // namespace
