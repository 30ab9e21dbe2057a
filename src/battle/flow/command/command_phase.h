// CommandPhase: the owner of the battle's step CommandSelect. Each turn it opens the turn through the rules (the cards
// back, the snapshot, the buffs' expiry, whether the battle goes on, the master skill made ready), deals a card to each
// member, waits for the deck and the wave, and lets the player (or the automatic choice, one touch every half second of
// battle time) choose the turn's commands, take one back, aim, add extra actions and use the master skill; then it
// hands the commands to the party's turn. Every frame of the step, also while the continue offer runs, it refreshes
// the deck and the wild power's hand-over.
#pragma once

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/command/battle_input.h"
#include "battle/flow/command/command_rules.h"
#include "battle/flow/command/command_screen.h"
#include "battle/flow/step_owner.h"
#include "battle/rules/snapshot/restart_args.h"
#include "battle/rules/turns/turn_opening.h"

namespace battle {

class CommandPhase : public StepOwner {
 public:
  // Each turn's opening writes the snapshot `battleRestartArgs`; none writes nothing.
  CommandPhase(BattleSceneState& state, BattleInput& input, CommandScreen& screen,
               SceneBattleRestartArgs* battleRestartArgs);

  std::vector<STEP> OwnedSteps() const override { return {STEP::CommandSelect}; }
  void RunStep(STEP step) override;
  void OnEnableScene() override;

  // The method of the step.
  void CommandSelect();

  // Seconds until the automatic choice touches again.
  float autoTimer = 0;
  // The hand-over of the wild power on screen, 0 to 1.
  float wildDisp = 0;

 private:
  using Sub = SUBSTEP;

  Battle& b() const { return state_.b(); }
  StepState& machine() const { return state_.machine; }
  bool TutorialRuns() const { return b().tutorialStep != TutorialStep::NONE; }
  void HandToTutorial() const;
  TurnLimits Limits() const;

  // Init: the opening of the turn.
  void InitTurn();
  void SaveSnapshot();
  void RetrySave();
  void StartTurnDisplay();
  // TurnStart: the dealing.
  void TurnStart();
  // Select and Term: the take-back holds the frame when it is asked for.
  bool CancelCard();
  void Select();
  void ChooseAuto(int& artsSlot, int& cardSlot, bool& add);
  void StopAuto();
  void AddAction();
  void Choose(int artsSlot, int cardSlot);
  void Term();
  // Confirm and Skill: the master skill.
  void PressPlayerSkill();
  void Confirm();
  void Skill();
  void CardChoice();
  void RevivalChoice();
  void EndChoice(int choosing);
  // Every frame: the wild power's hand-over.
  void RefreshWildPower();

  BattleSceneState& state_;
  BattleInput& input_;
  CommandScreen* screen_;
  SceneBattleRestartArgs* battleRestartArgs_;
  bool plasmShown_ = false;
};

}  // namespace battle
