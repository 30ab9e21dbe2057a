/*
 * Writes the training score into two matching displays and tells the moment it first passes the
 * previous best from later refreshes. The scene fade draws the opening state and queues the
 * greeting; each later refresh compares the score with the stored best, updates both displays,
 * then cheers if the best has just been passed. The flag trainingScoreNR carries the last
 * comparison to the next refresh and is reset when the scene is enabled.
 */
#include "battle/view/production/training_score.h"

#include <string>

#include "battle/result/result_rules.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/voice/battle_voice.h"
#include "core/sound/sound_manager.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace battle {
namespace {

// The hosts greet the training a moment after it opens.
constexpr float kStartVoiceDelay = 0.3F;

}  // namespace

int TrainingScoreClassOf(std::int64_t score) { return result::ScoreGroup(score); }

TrainingScore::TrainingScore(BattleSceneState& state, BattleHud& hud, BattleVoice& voice)
    : state_(state), hud_(hud), voice_(voice) {}

void TrainingScore::Bind() {
  if (left_) return;
  TrainingView& training = hud_.training();
  left_.emplace(*training.TrainingScoreLAll);
  right_.emplace(*training.TrainingScoreRAll);
}

void TrainingScore::OnEnableScene() { trainingScoreNR = false; }

void TrainingScore::OnStartSceneFade() {
  if (!state_.battle || !state_.b().trainingBattle) return;
  SetTrainingScore(true);
  voice_.SetTrainingVoice(BattleVoice::kTrainingStart, kStartVoiceDelay);
}

void TrainingScore::SetTrainingScore(bool ini) {
  if (!state_.battle || !state_.resultArgs) return;
  Bind();
  const std::int64_t score = state_.b().trainingScore;
  const int typ = TrainingScoreClassOf(score);
  // Equalling the best is not a record: 120,000 against 120,000 gives false.
  const bool nr = state_.resultArgs->battleArgs.trainingScore < score;
  SetTrainingScore(*left_, typ, nr, ini);
  SetTrainingScore(*right_, typ, nr, ini);
  if (nr && !ini && !trainingScoreNR) {
    voice_.SetTrainingVoice(BattleVoice::kTrainingHighScore, 0);
    SoundManager::Play(kNewRecordSe);
  }
  // Stored last, because both displays and the cheer above test the previous value; set earlier,
  // the mark's start animation and the sound would be skipped.
  trainingScoreNR = nr;
}

void TrainingScore::SetTrainingScore(TrainingScoreView& tmp, int typ, bool nr, bool ini) const {
  const std::string score = AmountText(state_.b().trainingScore);
  for (std::size_t i = 0; i < tmp.Num_Score.size(); ++i) {
    CguiTextCtrl& number = *tmp.Num_Score[i];
    // Classes count from 1 and the list from 0, so class 3 shows the number at index 2.
    number.GetNode().SetActive(static_cast<int>(i) + 1 == typ);
    number.ReplaceTextByDefault("Param01", score);
  }
  CguiAECtrl& mark = *tmp.AEImage_NewRecord;
  mark.GetNode().SetActive(nr);
  if (!nr) return;
  if (ini) {
    mark.PlayAnimation(CguiAECtrl::AmimeType::LOOP);
  } else if (!trainingScoreNR) {
    mark.PlayStartThenLoop();
  }
}

}  // namespace battle
