// BattleWorld: the sample world with the shell that the battle runs in, as the game has it once the title has been
// passed; the battle's benchmarks enter SceneBattle in it, with the fixed parties of a battle without a start record.
#pragma once

#include <string>
#include <string_view>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "battle/flow/scene_battle.h"
#include "battle/result/scene_battle_result.h"
#include "benchmarks/shell_world.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"

namespace battle {

class BattleWorld final : public ShellWorld {
 public:
  // False, with a reason in `failure`, when the battle does not come to its first command phase. `result` puts the
  // result scene in its place; otherwise a battle that has ended goes to an empty scene.
  bool Open(bool draw, bool result = false) {
    if (!StartShell("starter", draw)) return false;
    constexpr auto kShared = AssetManager::OWNER::DataInitialize;
    AssetManager::LoadAssetData(AssetManager::PREFIX_PATH_CHARA_MOTION + "ch_1000_a_mot", kShared);
    AssetManager::LoadAssetDataByCategory(AssetManager::ASSET_CATEGORY_FACE_PACK, kShared);
    if (!Until(&ORVFW::Ab::Manager::IsDone)) return Fails("the shared motions do not load");

    SceneTable& scenes = SceneTable::Current();
    scenes.Add<SceneBattle, SceneBattleArgs>(SceneName::SceneBattle);
    if (result) scenes.Add<SceneBattleResult, SceneBattleResultArgs>(SceneName::SceneBattleResult);
    // Where a battle that has ended goes: empty scenes, from which the benchmark enters the battle again.
    for (const SceneName after : {SceneName::SceneBattleResult, SceneName::SceneHome, SceneName::SceneQuest}) {
      if (after != SceneName::SceneBattleResult || !result) scenes.Add<BaseScene>(after);
    }
    SceneManager::Instance()->SetNextScene(SceneName::SceneBattle);
    if (!Until([this] { return InStep(STEP::CommandSelect); }, kMostFrames)) {
      return Fails("the battle does not reach its command phase");
    }
    // The deck's clip opens in two seconds; the shaders compile in the first frames.
    for (int i = 0; i < 90; ++i) Frame();
    return true;
  }

  // A frame that is measured: kept out of line, so that a profiler can count the measured frames alone
  // (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*').
  [[gnu::noinline]] void MeasuredFrame() { Frame(); }
  const BattleSceneState& State() const {
    return dynamic_cast<const SceneBattle&>(*SceneManager::Instance()->CurrentScene()).State();
  }
  bool InStep(STEP step) const {
    return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneBattle &&
           !SceneManager::Instance()->IsSceneChange() && State().machine.step == step;
  }

  // A real tap on the first node of that name, as a player's finger gives it.
  bool Tap(std::string_view name) {
    for (const Ref<Node>& top : World::Current().Roots()) {
      if (const Ref<Node> node = top->FindDescendant(EnginePath(name)); node && node->IsActiveInHierarchy()) {
        const Vec2 point = ui::ScreenRect(*node).Center();
        platform::Input::Current().PressTouch(point);
        Frame();
        platform::Input::Current().ReleaseTouch(point);
        Frame();
        return true;
      }
    }
    return false;
  }
};

}  // namespace battle
