/*
 * Loads whole stages through the field fixture and checks what StagePresetCtrl makes of them: its
 * nodes, sky scale, fog, lights and swaying meshes. Setting is called again after a change to the
 * stage, and must take up that change without building anything twice.
 */
#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine_path.h"
#include "tests/support/render/field_test.h"

namespace {

using Stage = FieldTest;

TEST_F(Stage, IsBuiltOnceHoweverOftenItIsSet) {
  StagePresetCtrl& stage = LoadStage("SD_dojo_noon_a");
  const int nodes = Count(stage.GetNode().Subtree());
  stage.OffsetScale = {0, 2, -1};
  stage.Setting(camera);
  RunFrames();
  EXPECT_EQ(Count(stage.GetNode().Subtree()), nodes);
  // Only the 2 in OffsetScale is used; the 0 and the -1 leave their axes at 1.
  EXPECT_EQ(stage.skyModelObj->LocalScale(), Vec3(1, 2, 1));
  EXPECT_EQ(stage.GetNode().At("Weather/Air"_path).Layer(), Layers::Find("FieldStage"));
  EXPECT_TRUE(gfx::Atmosphere::Current().fog);

  stage.Destory();
  EXPECT_FALSE(stage.GetNode().GetInChildren<gfx::Renderer>());
}

TEST_F(Stage, LightsWhoeverHasNoLightOfTheirOwn) {
  StagePresetCtrl& stage = LoadStage("SD_grassland_noon_a");
  EXPECT_NE(stage.lightByPlayer, stage.lightByStage);
  EXPECT_EQ(stage.lightByPlayer->CullingMask(), Layers::MaskOf({"FieldPlayer", "FieldPlayerAlpha", "Camouflage"}));

  // With its own light off, the players' layers move to the stage's light, which is why its mask
  // must hold them after the second Setting.
  stage.GetNode().At("CharaLight"_path).SetActive(false);
  stage.Setting(camera);
  EXPECT_EQ(stage.lightByPlayer, stage.lightByStage);
  EXPECT_EQ(stage.lightByStage->CullingMask(),
            Layers::MaskOf({"FieldStage", "FieldStageAlpha", "FieldPlayerShadow", "FieldEnemyShadow", "FieldPlayer",
                            "FieldPlayerAlpha", "Camouflage", "FieldEnemy", "FieldEnemyAlpha"}));
}

TEST_F(Stage, SwaysOneCopyOfAMeshAboveItsFoot) {
  StagePresetCtrl& stage = LoadStage("SD_grassland_noon_a");
  const auto meshOf = [](Node& node) { return node.Require<gfx::MeshRenderer>().mesh; };
  Node& reed = *stage.fbxPutObjectList.at(0).first;
  // The prefab's mesh stays at rest and serves as the measure, while the placed reeds share one
  // moving copy.
  const auto rest = meshOf(stage.StageModelPrefab->Root().At("put_reed_a"_path));
  RunFrames(20);
  EXPECT_EQ(meshOf(reed), meshOf(*stage.fbxPutObjectList.at(1).first));
  // The lowest third stands still: a mesh from 0 to 3 moves only above 1.
  const float foot = rest->LocalBounds().min.y + rest->LocalBounds().Size().y / 3;
  for (int i = 0; const gfx::Vertex& vertex : rest->Data().vertices) {
    EXPECT_EQ(meshOf(reed)->Data().vertices.at(i++).position != vertex.position, vertex.position.y > foot);
  }
  EXPECT_LT(AngleBetween(reed.Forward(), camera.GetNode().Position() - reed.Position()), 0.1F);
}

}  // namespace
