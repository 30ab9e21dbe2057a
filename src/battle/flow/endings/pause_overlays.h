// PauseOverlays: the interruptions that pause the battle before its step runs: the menu, opened by its button or by a
// return from the background, with its retire question; the question whether to skip a battle tutorial; a training
// mission's bonus banner; the tactics banners and the effects that tactics queue. Each pauses the battle, may end the
// frame, and on its way out unpauses it and plays the frozen card animations again. The menu's character information
// is the InfoWindow's, which plays in these paused frames.
#pragma once

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"

namespace battle {

class BattleHud;
class BattleInput;
class FieldUpkeep;
class InfoWindow;

class PauseOverlays final : public ScenePart {
 public:
  PauseOverlays(BattleSceneState& state, BattleHud& hud, BattleInput& input, FieldUpkeep& upkeep);

  void OnEnableScene() override;
  // False ends the frame before the step.
  bool Update() override;

  // `info` must outlive the overlays.
  void SetInfoWindow(battle::InfoWindow& info) { info_ = &info; }

  // The card animations, frozen by the pause, play again.
  void AnimeRestart();

  bool ReturnFromBackground();
  void RetireQuestion();
  void InfoWindow();
  bool BattleMenu();
  bool TutorialSkip();
  bool TrainingMission();
  bool Tactics();

  // The answer of the tutorial-skip question; the window closes.
  bool OnTutorialSkipAnswer(int index);

 private:
  void KeepScreenAwake() const;

  BattleSceneState& state_;
  BattleHud& hud_;
  BattleInput& input_;
  FieldUpkeep& upkeep_;
  // The tutorial-skip question is on screen, waiting for its answer.
  bool skipAsked_ = false;
  battle::InfoWindow* info_ = nullptr;
};

}  // namespace battle
