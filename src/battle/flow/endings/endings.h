// Endings: the battle's three ends and the leaving of the scene. GameClear, GameLose and Retire freeze the battle,
// write the end into the result record and the snapshot, clear the field and play the victory or the defeat; a clear
// judges the missions, chooses the victory voices and builds the result field that the result scene shows behind its
// windows. While the scene closes it sends the end report of a quest or training battle, stores the switches that the
// player changed, and deletes the snapshot once the report has been answered.
#pragma once

#include <optional>

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/endings/ending_rules.h"
#include "battle/flow/step_owner.h"
#include "battle/rules/snapshot/restart_args.h"
#include "engine/base/routine.h"

struct QuestEndData;
struct TrainingEndData;

namespace battle {

// What the battle needs of the start-up code that lies above it.
class BattleDataReload {
 public:
  virtual ~BattleDataReload() = default;
  // Reloads the master data after a battle of the authored parties, which may have changed them.
  virtual Routine InitializeActionDataManagerForDebug();
};

class Endings final : public StepOwner {
 public:
  Endings(BattleSceneState& state, SceneBattleRestartArgs& battleRestartArgs);

  std::vector<STEP> OwnedSteps() const override { return {STEP::GameClear, STEP::GameLose, STEP::Retire}; }
  void RunStep(STEP step) override;

  void OnEnableScene() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  void GameClear(EndStatus endStat);
  void GameLose();
  void Retire();

 private:
  // The first frame of every end: the status into the result record and the snapshot, the commands' cards back.
  void Freeze(EndStatus endStat);
  void ClearCommands();
  void SendEndReport();
  void StoreSwitches();

  BattleSceneState& state_;
  SceneBattleRestartArgs& battleRestartArgs_;
  // The reload of the master data after a battle of the authored parties.
  Routine debugDataReload;
  // What the closing scene reported and still has to store, as the battle ended; the battle is gone by the wait.
  EndReport sentReport_ = EndReport::kNone;
  bool reportQueued_ = false;
  bool tutorialBattle_ = false;
  // Below 0 when not offered, or not to be stored.
  int autoOrder_ = -1;
  int timeScale_ = -1;
  QuestStaticChapter::Category questCategory_{};
};

}  // namespace battle
