// SceneBattle: the card battle. A scene of parts (the set-up, the entry, the step machine with the steps' owners, the
// overlays and the screen's parts), which share a BattleSceneState; the scene itself makes them, registers each with
// its places in the visit and in the frame, and starts a new battle at every entry.
#pragma once

#include <memory>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/parts_scene.h"
#include "data/scene_args/scene_battle_args.h"
#include "engine/base/random.h"

namespace battle {

class SceneBattle : public PartsScene {
 public:
  using Args = SceneBattleArgs;

  SceneBattle();
  ~SceneBattle() override;

  const BattleSceneState& State() const { return *state_; }

 protected:
  void CreateParts() override;
  // A new battle: the rules' stream seeded afresh, the shared state at its start, the visit's start record.
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;

 private:
  struct Parts;

  // Shared with the parts, which keep it for as long as they live.
  std::shared_ptr<BattleSceneState> state_ = std::make_shared<BattleSceneState>();
  // The rules' own stream, seeded at each start, so that no presentation draw changes the battle.
  SeededRandom rulesRandom_{0};
  Parts* parts_ = nullptr;
};

}  // namespace battle
