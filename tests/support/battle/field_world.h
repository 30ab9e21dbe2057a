// FieldWorld: the battle scene's field collaborators (the set-up, the camera, the upkeep, the models and the entry)
// over the sample world, made as the scene makes them, with the shared motions and the effects that they play.
#pragma once

#include <gmock/gmock.h>

#include "assets/ab/manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/flow/entry/battle_entry.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/field/fighter_models.h"
#include "core/scene/scene_part.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "data/scene_args/scene_battle_args.h"
#include "engine/base/random.h"
#include "render/effects/effect_manager.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"

namespace battle {

class FieldWorld : public SampleWorld {
 protected:
  using ActKey = CharaMotionDefine::ActKey;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter());
    root.GetNode().Add<EffectManager>();
    // The shell whose background and menu bar the battle puts away.
    Node& shell = Node::Create("Shell");
    shell.Add<SoundManager>().Initialize();
    shell.Add<ORVFW::Touch::Manager>();
    shell.Add<CanvasManager>();
    CanvasManager::Initialize();
    constexpr auto kShared = AssetManager::OWNER::DataInitialize;
    AssetManager::LoadAssetData(AssetManager::PREFIX_PATH_CHARA_MOTION + "ch_1000_a_mot", kShared);
    AssetManager::LoadAssetDataByCategory(AssetManager::ASSET_CATEGORY_FACE_PACK, kShared);
    ASSERT_TRUE(RunUntil(&ORVFW::Ab::Manager::IsDone));
    state.view.SetModels(models);
    ASSERT_TRUE(RunUntil([this] { return visit.OnCreateSceneWait(); }));
  }
  void TearDown() override {
    if (state.battle) Disable();
  }

  // A new battle from `args`, as the scene's enable makes it; then the entry's wait until all has loaded.
  void Enable(Shared<SceneArgs> args = MakeShared<SceneBattleArgs>()) {
    state.battle = std::make_unique<Battle>(random, state.view);
    state.fighters.Reset();
    state.machine = {};
    entry.SetArgs(std::move(args));
    entry.OnEnableScene();
  }
  bool WaitReady() {
    return RunUntil([this] { return visit.OnEnableSceneWait(); });
  }
  // The battle as it stands once the fade has started, with its models shown.
  void Open() {
    Enable();
    ASSERT_TRUE(WaitReady());
    entry.OnStartSceneFade();
  }
  void Disable() {
    upkeep.OnDisableScene();
    camera.OnDisableScene();
    visit.OnDisableScene();
    state.fighters.Reset();
    state.battle.reset();
  }
  // Frames of the presentation.
  void Upkeep(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      upkeep.UpdateEffect();
    }
  }

  Battle& b() { return state.b(); }
  FighterView& ViewOf(const Chara& chr) { return state.fighters.Of(chr); }
  CharaModelHandle& ModelOf(const Chara& chr) { return *ViewOf(chr).model; }

  SeededRandom random{3};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera camera{state};
  FieldUpkeep upkeep{state, camera};
  FighterModels models{state, setup, upkeep};
  BattleEntry entry{state, setup, models, camera, upkeep};
  // The scene's walk of the entry, which steps what it waits for; after it, so that it goes first.
  ScenePartList visit{&entry};
};

}  // namespace battle
