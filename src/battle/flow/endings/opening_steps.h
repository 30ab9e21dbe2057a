// OpeningSteps: the steps that frame the fighting. GameStart presents the battle's start and brings the parties onto
// the field, WaveStart presents each wave (its number, a rare enemy or a boss) and hands over to its first turn, and
// WaveClear ends a wave and leads to the next or to the clear.
#pragma once

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/step_owner.h"
#include "ui/ae/ae_image.h"

namespace battle {

class BattleCamera;
class BattleHud;
class FieldUpkeep;
class FighterModels;
class PopUps;

class OpeningSteps final : public StepOwner {
 public:
  OpeningSteps(BattleSceneState& state, BattleCamera& camera, FighterModels& models, FieldUpkeep& upkeep,
               BattleHud& hud, PopUps& popUps);

  std::vector<STEP> OwnedSteps() const override { return {STEP::GameStart, STEP::WaveStart, STEP::WaveClear}; }
  void RunStep(STEP step) override;
  void OnEnableScene() override;

  void GameStart();
  void WaveStart();
  void WaveClear();

  // The entry production's progress: 0 to 5 for a versus start, 10 to 13 for a training start.
  int pvpAuthFlg = 0;

 private:
  // The parties have entered: the enemies show, the first wave or the loss follows.
  void FinishStart();
  // Shows a banner from its start; `label` names the start banner's kind.
  static void ShowBanner(AEImage& banner);
  void WarnOfWave(bool training);
  bool PartyEntered(const std::vector<Friends*>& party) const;
  // The entry production's row of `pvpAuthFlg`, whose time has come.
  void RunAuthRow(int row);

  BattleSceneState& state_;
  BattleCamera& camera_;
  FighterModels& models_;
  FieldUpkeep& upkeep_;
  BattleHud& hud_;
  PopUps& popUps_;
};

}  // namespace battle
