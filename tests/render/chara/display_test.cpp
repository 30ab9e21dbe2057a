/*
 * Checks how a character or plain model is shown as it fades, hides in camouflage, nears a
 * neighbour or carries an effect. The tests load a model, change its state, run an exact number of
 * frames and read back layers, material values and effect nodes. Since fades go on from frame to
 * frame, the order of steps and the frame counts are part of what is expected.
 */
#include "data/accessory/owned_accessory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine_path.h"
#include "render/chara/model_handle.h"
#include "render/effects/effect_manager.h"
#include "tests/support/render/puppet_test.h"

namespace {

class CharaDisplay : public PuppetTest {
 protected:
  static gfx::Material& MaterialOf(const Node& node) { return node.Require<gfx::Renderer>().GetMaterial(); }
  static Ref<Node> GlowOf(const CharaModelHandle& model) { return model.GetNode().Find(EnginePath(kGlow + "(Clone)")); }
};

TEST_F(CharaDisplay, FadingAndCamouflageMoveTheBodyBetweenLayers) {
  CharaModelHandle& model = Load({"ch_0001_a", false, true, false, GameLayer::kFieldEnemy});
  const Node& skin = Bone(model, "model");
  const Node& blob = model.GetNode().At("Blob(Clone)"_path);
  model.FadeOut(0);
  EXPECT_EQ(skin.Layer(), Layers::Find("Ignore Raycast"));
  EXPECT_FALSE(model.IsDisp());

  model.FadeIn(0.5F);
  // Counts as displayed as soon as the fade starts, before a frame has run.
  EXPECT_TRUE(model.IsDisp());
  RunFrames(6);
  EXPECT_EQ(skin.Layer(), Layers::Find("FieldEnemyAlpha"));
  EXPECT_EQ(blob.Layer(), GameLayer::kFieldEnemy);
  EXPECT_NEAR(MaterialOf(skin).GetFloat("_Alpha"), 0.4F, 1e-3);
  // The blob stays on its own layer but fades along: 0.952 * 0.4 * 0.5 = 0.1904, where 0.4 is the
  // body's alpha.
  EXPECT_NEAR(MaterialOf(blob).GetColor("_TintColor").a, (6 - 1.24F) / 5 * 0.4F * 0.5F, 1e-3);
  // A new layer set in the middle of a fade puts the body on a see-through layer at once; the
  // plain one shows up at the end of this test.
  model.SetLayer("UIRenderChara");
  EXPECT_EQ(skin.Layer(), Layers::Find("FieldPlayerAlpha"));

  model.camouflage = true;
  RunFrames(60);
  EXPECT_FLOAT_EQ(MaterialOf(skin).GetFloat("_Camouflage"), 0.9F);
  model.camouflage = false;
  // Turning camouflage off is gradual as well: the body keeps the camouflage layer through frame
  // 23 and has left it by frame 25.
  RunFrames(23);
  EXPECT_EQ(skin.Layer(), GameLayer::kCamouflage);
  RunFrames(2);
  EXPECT_EQ(skin.Layer(), GameLayer::kUIRenderChara);
}

TEST_F(CharaDisplay, APlainModelDimsNearANeighbourAndOnlyRaisesItsMatcap) {
  Node& node = Node::Create("Rock");
  auto material = MakeShared<gfx::Material>();
  material->SetTexture("_Matcap", gfx::Texture::White());
  material->SetFloat("_MatcapValue", 0.8F);
  auto& renderer = node.Add<gfx::MeshRenderer>();
  renderer.shape = gfx::Shape::kBox;
  renderer.SetMaterial(material);
  auto& model = node.Add<ModelHandle>();
  model.Initialize(GameLayer::kFieldEnemy);
  model.SetMatCap(0.5F);

  // The steps build on each other. A distance of 1.1 starts no fade, yet it does not stop the one
  // begun at 0.9, which runs on to 0; 1.3 brings the model back.
  const std::tuple<float, int, float> steps[] = {{1.1F, 3, 1}, {0.9F, 3, 0.5F}, {1.1F, 4, 0}, {1.3F, 7, 1}};
  for (const auto& [distance, frames, alpha] : steps) {
    for (int i = 0; i < frames; ++i) {
      model.SetNeighboringAlpha({distance, 3, 0});
      RunFrames();
    }
    EXPECT_NEAR(MaterialOf(node).GetFloat("_Alpha"), alpha, 1e-3) << distance;
  }
  EXPECT_EQ(model.GetMatCap(), 0.5F);
  // The 0.5 asked for is remembered, but the material keeps its own higher 0.8.
  EXPECT_EQ(MaterialOf(node).GetFloat("_MatcapValue"), 0.8F);
}

TEST_F(CharaDisplay, ItsOwnEffectNeedsMoreThanHalfOpacityAndAnAttachedOneGoesWhenItEnds) {
  CharaModelHandle& model = Load({"ch_0306_a", false, false});
  RunFrames();
  EXPECT_EQ(GlowOf(model)->Position(), model.GetNodePos("j_chest"));
  // Exactly half is not enough, so the model's own glow goes.
  model.SetAlpha(0.5F);
  RunFrames();
  EXPECT_FALSE(GlowOf(model));

  // The alpha is still 0.5, so the glow found next is the attached one.
  model.SetEffect(EffectManager::InstantiateEffect(kGlow, model.GetNode()));
  EXPECT_TRUE(GlowOf(model));
  RunFrames();
  EXPECT_FALSE(GlowOf(model));
}

TEST_F(CharaDisplay, OneCharacterAtATimeHasThePlaceBeforeTheCamera) {
  CharaModelParam param("ch_0001_a", false, false);
  param.accessory = Share(OwnedAccessory());
  param.accessory->AccessoryData = Share(AccessoryData());
  param.accessory->AccessoryData->DispDataList[1] = {kGlow, AccessoryDispPosition::Camera};
  CharaModelHandle& first = Load(param);
  CharaModelHandle& second = Load(param);
  first.DispAccessory(1, true);
  second.DispAccessory(1, true);
  RunFrames();
  EXPECT_TRUE(GlowOf(first) && !GlowOf(second));
  // The third argument takes the place from its holder; without it the second model had to go
  // without.
  second.DispAccessory(1, true, true);
  RunFrames();
  EXPECT_TRUE(!GlowOf(first) && GlowOf(second));
  second.DestoryInternal();
  first.DispAccessory(1, true);
  RunFrames();
  EXPECT_TRUE(GlowOf(first) && !GlowOf(second));
}

}  // namespace
