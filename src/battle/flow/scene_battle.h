// SceneBattle: the card battle. A thin scene over its collaborators (the set-up, the entry, the steps' owners, the
// overlays and the screen's parts), which share a BattleSceneState; the scene itself keeps the hooks and the order of
// each frame: the overlays, the step, the early victory, the step bookkeeping, the presentation, the way out.
#pragma once

#include <array>
#include <memory>

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/step_owner.h"
#include "core/scene/base_scene.h"
#include "data/scene_args/scene_battle_args.h"
#include "engine/base/random.h"

namespace battle {

class SceneBattle : public BaseScene {
 public:
  using Args = SceneBattleArgs;

  SceneBattle();
  ~SceneBattle() override;

  void OnCreateScene() override;
  bool OnCreateSceneWait() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void OnStartSceneFade() override;
  void OnStartSceneFadeWait() override;
  void OnStartControl() override;
  void Update() override;
  void OnStopControl() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;
  void OnDestroyScene() override;

  const BattleSceneState& State() const { return state_; }

 private:
  struct Parts;

  // The frame's steps after the step method: the early victory and the bookkeeping of the machine.
  void FinishStep(const StepState& before);
  // The partner's answer to the victory voice, once its time has come.
  void PlaySecondVoice();
  // Hands the player to the scene that an end step has asked for.
  void LeaveScene();

  BattleSceneState state_;
  // The rules' own stream, seeded at each start, so that no presentation draw changes the battle.
  SeededRandom rulesRandom_{0};
  std::array<StepOwner*, kStepCount> stepOwner_{};
  std::unique_ptr<Parts> parts_;
};

}  // namespace battle
