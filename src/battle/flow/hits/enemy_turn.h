// EnemyTurn: the owner of the enemies' turn. Every enemy of the wave acts once with the command that the rules chose
// for it, its arts with a pop-up and a cut-in; then the enemies' scheduled skills and their poison, bleeding and burns
// tick; and the turn hands over to the next choice of cards, to the wave's clear, or to the continue offer when no
// member of the party stands.
#pragma once

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/hits/hit_timeline.h"
#include "battle/flow/step_owner.h"

namespace battle {

class BattleCamera;
class BattleHud;
class PopUps;

class EnemyTurn final : public StepOwner {
 public:
  EnemyTurn(BattleSceneState& state, HitTimeline& timeline, BattleCamera& camera);

  // The HUD that shows the enemies' scheduled skills and the pop-ups that announce their arts and hold the turn's
  // start while an enemy's line shows. Without them, as in a battle played with no screen, the turn shows neither.
  void ShowOn(BattleHud& hud, PopUps& popUps) {
    hud_ = &hud;
    popUps_ = &popUps;
  }

  std::vector<STEP> OwnedSteps() const override { return {STEP::EnemyTurn}; }
  void RunStep(STEP step) override;

 private:
  // The sub-steps, each run once a frame while it is current.
  void Init();
  void Scheduled(bool isEnd);
  void Prepare();
  void Attack();
  void Tick(SUBSTEP tick);
  void TurnEnd();
  // What runs in every frame of the turn, also while the continue offer holds its sub-steps.
  void UpdateActions();
  // The party leaves the field camera's sight while the enemies' ailments tick, and comes back after.
  void FadeParty(bool in, float time);
  void ShowParty(bool shown);
  // An enemy's line is queued or showing.
  bool EnemyLinesPending() const;
  // An enemy's arts: its name for the time its record gives, and its cut-in.
  void AnnounceArts(const EnemyCommand& cmd);
  // Ends the enemy's production once it has played or its attack is over, and gives the camera back to the battle.
  void EndCutIn();

  BattleSceneState& state_;
  HitTimeline& timeline_;
  BattleCamera& camera_;
  BattleHud* hud_ = nullptr;
  PopUps* popUps_ = nullptr;
  // The rules have said that no command of the turn is left to start.
  bool commandsOver_ = false;
};

}  // namespace battle
