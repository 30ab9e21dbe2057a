// TrainingScore: the training battle's score, the party's total damage to the enemy, in the HUD's two score displays.
// The number's style grows with the score; passing the previous best shows the new-record mark and, the first time in
// a battle, lets the dojo's hosts cheer with a sound.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"
#include "engine/ui/view.h"

class CguiAECtrl;
class CguiTextCtrl;

namespace battle {

class BattleHud;
class BattleVoice;

// One score display ("Training_ScoreL" or "_R"): a number for each size of score, of which one shows, and the
// new-record mark beside them.
struct TrainingScoreView : View<TrainingScoreView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleFront", "Training_ScoreL"},
                                          {"SceneBattle/GUI/Prefab/GUI_BattleFront", "Training_ScoreR"}};
  using View::View;

  std::vector<Ref<CguiTextCtrl>> Num_Score = BindList<CguiTextCtrl>("ScoreAll/Num_Score");
  Ref<CguiAECtrl> AEImage_NewRecord = Bind<CguiAECtrl>("AEImage_NewRecord");
};

// The size of a score, from 1 (below 50,000) to 6 (ten million and more).
int TrainingScoreClassOf(std::int64_t score);

class TrainingScore final : public ScenePart, public Presenter {
 public:
  // The sound of a new best.
  static constexpr const char* kNewRecordSe = "prd_se_total_damage_achievement";

  TrainingScore(BattleSceneState& state, BattleHud& hud, BattleVoice& voice);

  // Refreshes both displays; `ini` for the refresh as the battle opens, which neither cheers nor sounds.
  void SetTrainingScore(bool ini);
  // Refreshes one display with the score's class `typ` and whether it is a new best.
  void SetTrainingScore(TrainingScoreView& tmp, int typ, bool nr, bool ini) const;

  // A new battle has no new best yet; a training battle shows its score from the start.
  void OnEnableScene() override;
  void OnStartSceneFade() override;
  // The rules tell of each damage to the enemy in a training battle.
  void ShowTrainingScore() override { SetTrainingScore(false); }

  // The new best is shown; it never goes back within a battle, as the score only grows.
  bool trainingScoreNR = false;

 private:
  void Bind();

  BattleSceneState& state_;
  BattleHud& hud_;
  BattleVoice& voice_;
  std::optional<TrainingScoreView> left_;
  std::optional<TrainingScoreView> right_;
};

}  // namespace battle
