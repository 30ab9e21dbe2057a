// BattleWorld: the sample world with the shell that the battle runs in, as the game has it once the title has been
// passed; the battle's benchmarks enter SceneBattle in it, with the fixed parties of a battle without a start record.
#pragma once

#include <string>
#include <string_view>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "battle/flow/scene_battle.h"
#include "battle/result/scene_battle_result.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "engine/platform/input.h"
#include "engine/render/display.h"
#include "engine/ui/hit_test.h"
#include "render/effects/effect_manager.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"

namespace battle {

class BattleWorld final : public SampleWorld {
 public:
  // False, with a reason in `failure`, when the battle does not come to its first command phase. `result` puts the
  // result scene in its place; otherwise a battle that has ended goes to an empty scene.
  bool Open(bool draw, bool result = false) {
    draw_ = draw;
    Enter();
    if (HasFatalFailure()) return Fails("the sample world does not start");
    root.GetNode().Add<EffectManager>();
    Node& managers = Node::Create("Shell");
    managers.Add<SoundManager>().Initialize();
    managers.Add<ORVFW::Touch::Manager>();
    managers.Add<CanvasManager>();
    CanvasManager::Initialize();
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

  void Frame() {
    RunFrames();
    if (draw_) gfx::Display::Get().Finish();
  }
  // A frame that is measured: kept out of line, so that a profiler can count the measured frames alone
  // (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*').
  [[gnu::noinline]] void MeasuredFrame() { Frame(); }
  template <class Condition>
  bool Until(Condition condition, int most = kMostFrames) {
    for (int i = 0; i < most; ++i) {
      if (condition()) return true;
      Frame();
    }
    return false;
  }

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
      if (const Ref<Node> node = top->FindDescendant(name); node && node->IsActiveInHierarchy()) {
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

  std::string failure;

 private:
  static constexpr int kMostFrames = 30 * 120;

  void TestBody() override {}
  bool Fails(std::string why) {
    failure = std::move(why);
    return false;
  }

  bool draw_ = false;
};

}  // namespace battle
