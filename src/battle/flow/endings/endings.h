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
#include "engine/base/routine_host.h"
#include "render/chara/chara_model_handle.h"

class StagePresetCtrl;
struct QuestEndData;
struct TrainingEndData;

namespace battle {

class BattleCamera;
class BattleHud;
class ContinueOffer;
class FieldUpkeep;
class PopUps;

// The parts of the screen that the ends play on.
struct EndingsScreen {
  BattleCamera& camera;
  BattleHud& hud;
  FieldUpkeep& upkeep;
  PopUps& popUps;
  // A lost battle leaves once its continue window has closed.
  const ContinueOffer& offer;
  // The battle's stage, whose light for the party lights the result field too; none lights nothing.
  const Ref<StagePresetCtrl>& stage;
};

// What the battle needs of the start-up code that lies above it.
class BattleDataReload {
 public:
  virtual ~BattleDataReload() = default;
  // Reloads the master data after a battle of the authored parties, which may have changed them.
  virtual Routine InitializeActionDataManagerForDebug();
};

class Endings final : public StepOwner {
 public:
  Endings(BattleSceneState& state, SceneBattleRestartArgs& battleRestartArgs, EndingsScreen screen);

  std::vector<STEP> OwnedSteps() const override { return {STEP::GameClear, STEP::GameLose, STEP::Retire}; }
  void RunStep(STEP step) override;

  void OnEnableScene() override;
  void OnDisableScene() override;

  void GameClear(EndStatus endStat);
  void GameLose();
  void Retire();

 private:
  // The PvP end report, sent once its end is decided.
  void ReportPvpEnd(bool win);
  // A lost or retired PvP or friends battle: its report, and the wait before the way out; then the report's answer.
  void StartVersusDefeat();
  Routine ConfirmVersusDefeat();
  // The first frame of every end: the status into the result record and the snapshot, the commands' cards back.
  void Freeze(EndStatus endStat);
  void ClearCommands();
  // The frame's banners, counters and card cameras go; the party's layers show again.
  void ClearScreen(bool defeat);
  void StopVoices();
  // The clear's first frame ends the cut-ins that are still playing; once its wait is over the party stands up on its
  // line for the result, its fallen too.
  void EndCutIns();
  void LineUpForTheResult();
  void PlayVictory();
  void ChooseResultVoices();
  void BuildResultField();
  void FlyResultCamera();
  void FinishResultField();
  // A defeat's pose: the standing members grieve, every member shows again.
  void PlayDefeat(bool backToLine);
  // Whether a report just sent has gone out: the tutorial keeps requests back.
  static bool Sent();
  // The exit waits for the reload and the reports; then the switches are stored and the snapshot goes unless a report
  // that went out was refused.
  Routine Leave();
  void StoreSwitches();

  BattleSceneState& state_;
  SceneBattleRestartArgs& battleRestartArgs_;
  EndingsScreen screen_;
  // The result field, the model that stands on it and its camera, until the result record takes them.
  Ref<Node> result;
  Ref<CharaModelHandle> resultFriends;
  Ref<gfx::Camera> resultCamera;
  // The places on the model that the result camera flies to and looks at.
  Ref<Node> resultCamPos_;
  Ref<Node> resultLokPos_;
  // The reload of the master data after a battle of the authored parties, which the exit waits for.
  Routine debugDataReload;
  // The PvP defeat's wait for its report, which the frame steps just before the step machine; its step goes on once
  // it has ended.
  RoutineHandle versusDefeatReport_;
  // What the closing scene reported and still has to store, as the battle ended; the battle is gone by the wait.
  EndReport sentReport_ = EndReport::kNone;
  bool reportQueued_ = false;
  // A PvP battle sent its end, won or lost: the snapshot stays until the server has answered it, and the battle
  // resumed from it sends the end again.
  bool pvpEndSent_ = false;
  bool tutorialBattle_ = false;
  // Left before its end by a reload: the snapshot stays for the scene entered anew.
  bool unfinished_ = false;
  // Below 0 when not offered, or not to be stored.
  int autoOrder_ = -1;
  int timeScale_ = -1;
  QuestStaticChapter::Category questCategory_{};
};

}  // namespace battle
