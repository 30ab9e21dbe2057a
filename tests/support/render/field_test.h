// FieldTest: a world with the sample content, the effect manager and a camera where the battle has its own.
#pragma once

#include "render/effects/effect_manager.h"
#include "render/stage/stage_preset_ctrl.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/engine/scene/world_test.h"

// Serves the assets on the test's clock and aims one camera at the middle of the field. Both
// loaders first run a load routine to its end and only then instantiate what it loaded, under one
// shared owner; a stage is also given the fixture's camera.
class FieldTest : public WorldTest {
 protected:
  static constexpr auto kOwner = AssetManager::OWNER::Battle;

  FieldTest() {
    assets.Start(clock);
    camera.SetCullingMask(Layers::MaskOf({"FieldStage", "FieldPlayer", "FieldEnemy", "FieldEffect"}));
    camera.fieldOfView = 30;
    camera.GetNode().SetPosition({0, 6, -15});
    // From 6 up and 15 back, the view drops 5.5 over 15, about 20 degrees downward.
    camera.GetNode().LookAt({0, 0.5F, 0});
  }

  void Finish(Routine routine) {
    // ASSERT_TRUE needs a function that returns void, and leaves this one only: a loader's next
    // line runs either way.
    ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(routine); }));
  }
  StagePresetCtrl& LoadStage(const std::string& name) {
    Finish(AssetManager::Load(StagePresetCtrl::PackDataPath + name, kOwner));
    auto& stage = AssetManager::InstantiateAssetData(StagePresetCtrl::PackDataPath + name)->Require<StagePresetCtrl>();
    stage.Setting(camera);
    return stage;
  }
  Shared<EffectData> LoadEffect(const std::string& name, int layer = EffectManager::DEFAULT_LAYER, float scale = 1) {
    Finish(EffectManager::Load(name, kOwner));
    return EffectManager::InstantiateEffect(name, nullptr, layer, scale);
  }

  ServedAssets assets;
  EffectManager& effects = Node::Create("Effects").Add<EffectManager>();
  gfx::Camera& camera = Node::Create("Camera").Add<gfx::Camera>();
};
