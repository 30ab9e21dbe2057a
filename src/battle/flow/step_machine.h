// The parts of the battle's frame that are the scene's own: the step machine, which runs the method of the current step
// (or the tutorial's driver) between the overlays and the presentation, the partner's answer to the victory voice, and
// the way out that an end step asks for.
#pragma once

#include <array>
#include <initializer_list>

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/step_owner.h"
#include "core/scene/scene_part.h"

namespace battle {

class StepMachine final : public ScenePart {
 public:
  // Each step has one owner among `owners`; a step that two of them claim is refused.
  StepMachine(BattleSceneState& state, std::initializer_list<StepOwner*> owners, TutorialDriver& tutorial);

  // The step timer, the method of the current step or the tutorial's driver, the early victory and the bookkeeping of
  // the machine; then the frame's input is dropped.
  bool Update() override;

 private:
  BattleSceneState& state_;
  std::array<StepOwner*, kStepCount> owner_{};
  TutorialDriver& tutorial_;
};

// The partner's answer to the victory voice, once its time has come.
class LateVictoryVoice final : public ScenePart {
 public:
  explicit LateVictoryVoice(BattleSceneState& state) : state_(state) {}
  bool Update() override;

 private:
  BattleSceneState& state_;
};

// Hands the player to the scene that an end step has asked for.
class BattleExit final : public ScenePart {
 public:
  explicit BattleExit(BattleSceneState& state) : state_(state) {}
  bool Update() override;

 private:
  BattleSceneState& state_;
};

}  // namespace battle
