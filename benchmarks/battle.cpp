// The battle scene at 1280x720 as a player sees it, on the sample world that the sandbox serves: SceneBattle is made,
// entered and run by the scene manager, with the fixed parties that a battle without a start record plays.
// Battle/Frame/Deck: a drawn frame with the command deck open, waiting for the player's cards. Battle/Frame/Attack: a
// drawn frame of the party's attack, under auto play. Battle/Update/...: the same frames without drawing.
// SaveRestart: the resume snapshot of five party members against three enemies, written to the preferences on disk.
#include <benchmark/benchmark.h>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "battle/flow/scene_battle.h"
#include "battle/rules/snapshot/restart_args.h"
#include "benchmarks/frame_samples.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/hit_test.h"
#include "render/effects/effect_manager.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/data/sample_world.h"
#include "tests/support/temporary_folder.h"
#include "ui/shell/canvas_manager.h"

namespace {

using namespace battle;

// The sample world with the shell that the battle runs in, as the game has it once the title has been passed.
class BattleWorld final : public SampleWorld {
 public:
  // False, with a reason in `failure`, when the battle does not come to its first command phase.
  bool Open(bool draw) {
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
    // Where a battle that has ended goes: empty scenes, from which the benchmark enters the battle again.
    for (const SceneName after : {SceneName::SceneBattleResult, SceneName::SceneHome, SceneName::SceneQuest}) {
      scenes.Add<BaseScene>(after);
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

void Deck(benchmark::State& state, bool draw) {
  BattleWorld world;
  if (draw) AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(draw)) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  // The deck waits for the player: every measured frame was one of the command phase.
  if (!world.InStep(STEP::CommandSelect)) state.SkipWithError("the deck was closed");
}

void Attack(benchmark::State& state, bool draw) {
  BattleWorld world;
  if (draw) AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(draw)) return state.SkipWithError(world.failure.c_str());
  if (!world.Tap("Btn_Auto")) return state.SkipWithError("no auto switch");
  const auto attacking = [&world] {
    return world.InStep(STEP::PlayerTurn) && world.State().machine.subStep == SUBSTEP::Attack;
  };
  for ([[maybe_unused]] auto iteration : state) {
    // Only the frames of an attack count; a battle that is won starts again with the same parties.
    if (!attacking()) {
      state.PauseTiming();
      const bool attacks = world.Until([&] {
        if (SceneManager::Instance()->CurrentSceneName() != SceneName::SceneBattle &&
            !SceneManager::Instance()->IsSceneChange()) {
          SceneManager::Instance()->SetNextScene(SceneName::SceneBattle);
        }
        if (world.InStep(STEP::CommandSelect) && world.State().b().autoOrder == 0) world.Tap("Btn_Auto");
        return attacking();
      });
      state.ResumeTiming();
      if (!attacks) return state.SkipWithError("the party does not attack");
    }
    world.Frame();
  }
}

BENCHMARK_CAPTURE(Deck, Frame, true)
    ->Name("Battle/Frame/Deck")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attack, Frame, true)
    ->Name("Battle/Frame/Attack")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Deck, Update, false)->Name("Battle/Update/Deck")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attack, Update, false)->Name("Battle/Update/Attack")->Unit(benchmark::kMillisecond);

// What the command phase stores at each turn's opening, after a turn of the hand-built battle.
void Snapshot(benchmark::State& state) {
  const World world;
  const TemporaryFolder folder;
  platform::Preferences::Current().Open(folder / "preferences");
  SeededRandom random(7);
  Presenter silent;
  Battle b(random, silent);
  const HandBuiltBattle built(b);
  BattleDriver driver(b);
  driver.PlayOut(1);
  ReadyTurn(b);
  SceneBattleArgs start;
  start.hash_id = 987654321;
  start.questOneId = 10010303;
  SceneBattleRestartArgs args(start);
  for ([[maybe_unused]] auto iteration : state) {
    if (!SaveRestart(b, args)) return state.SkipWithError("the disk refused the snapshot");
  }
  if (Count(args.player) != 5 || Count(args.enemy) != 3) state.SkipWithError("not five against three");
}
BENCHMARK(Snapshot)->Name("SaveRestart")->Unit(benchmark::kMicrosecond);

}  // namespace
