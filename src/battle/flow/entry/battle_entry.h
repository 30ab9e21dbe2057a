// BattleEntry: the battle scene's entry, from its enable to the player's control. At each enable it has BattleSetup
// build a new battle and FighterModels make its models; it then waits for every model, icon, effect, production and the
// stage to load, measuring each member's walk-in on the way; at the start of the fade it shows the field and either
// restores a stored battle or stages the opening of a new one (walk-ins, the boss's entry, the battle-start voice) with
// its first camera; during the fade and at the start of control it steps the walk-in.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"
#include "engine/base/shared.h"

struct SceneArgs;
class StagePresetCtrl;

namespace battle {

class BattleCamera;
class BattleSetup;
class FieldUpkeep;
class FighterModels;

class BattleEntry final : public ScenePart {
 public:
  // The stage that a battle plays on when its own cannot be had.
  static inline const std::string kFallbackStage = "SD_grassland_noon_a";

  BattleEntry(BattleSceneState& state, BattleSetup& setup, FighterModels& models, BattleCamera& camera,
              FieldUpkeep& upkeep);
  ~BattleEntry() override;

  // The scene's arguments of this enable, which the scene hands over before OnEnableScene.
  void SetArgs(Shared<SceneArgs> args) { args_ = std::move(args); }

  bool OnCreateSceneWait() override;
  void OnEnableScene() override;
  void OnStartSceneFade() override;
  void OnStartSceneFadeWait() override;
  void OnStartControl() override;
  void OnDisableScene() override;

  // The battle is a stored one, resumed.
  bool IsResumed() const { return resumed_; }
  // The walk-in is stepped for the party in quests and for both parties in tactics duels.
  void StepEntry();

  // The field's root, its effect root, and the stage once it is built.
  Ref<Node> field;
  Ref<StagePresetCtrl> stage;

 private:
  // The entry's wait: the dojo hosts' voices of a training battle load beside the rest, which is asked once a frame.
  Routine Arrive();
  Routine AwaitArrival();
  // The sheet of the sounds that the battle's effects name, held from the scene's creation until it is destroyed.
  Routine LoadEffectSounds();
  // Whether the models, icons, productions, the battle's loads and the stage are ready, measuring the walk-ins.
  bool Arrived();
  // Each answers whether its share is ready.
  bool MeasureEntry(Friends& member, bool party);
  bool TakeIcon(FighterView& view) const;
  bool BuildStage();
  // False when the snapshot does not fit the battle.
  bool RestoreBattle();
  void StageNewBattle();
  void ShowModels();

  BattleSceneState& state_;
  BattleSetup& setup_;
  FighterModels& models_;
  BattleCamera& camera_;
  FieldUpkeep& upkeep_;
  Shared<SceneArgs> args_;
  bool created_ = false;
  bool holdsEffectSounds_ = false;
  bool resumed_ = false;
  // The stage named by the battle could not be loaded: the fallback is loading instead.
  bool stageFallback_ = false;
};

}  // namespace battle
