// BattleVoice: the characters' lines during a battle. A line is the speaker's own, or one of the master data's voice
// pairs: the speaker's line at once, then a partner of the same side who is up answers once the first line has ended,
// through the field's queue of second voices. The training battle's two hosts speak through the same queue. A line
// that the speaker's cue sheet lacks is silent.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "core/sound/sound_def.h"
#include "data/chara/chara_voice_combi.h"

namespace battle {

struct CombiVoice;

class BattleVoice final : public Presenter {
 public:
  using SitType = CharaVoiceCombi::SitType;

  // The training hosts' cue sheet, and their lines by moment (battle start, battle end, new high score): the right
  // host's, then the left host's.
  static inline const std::string trainingVoiceSheet = "cv_dojo";
  static constexpr std::array<std::array<std::string_view, 2>, 3> trainingVoiceList{{
      {"prd_cv_dojo_tamberlo_right_battle_start", "prd_cv_dojo_tamberlo_lefty_battle_start"},
      {"prd_cv_dojo_tamberlo_right_battle_end", "prd_cv_dojo_tamberlo_lefty_battle_end"},
      {"prd_cv_dojo_tamberlo_right_highscore", "prd_cv_dojo_tamberlo_lefty_highscore"},
  }};
  static constexpr int kTrainingStart = 0;
  static constexpr int kTrainingEnd = 1;
  static constexpr int kTrainingHighScore = 2;

  // `combiVoice` is the field's queue of second voices, which its upkeep plays once their delays have run out.
  BattleVoice(BattleSceneState& state, std::vector<CombiVoice>& combiVoice);

  // `chr` speaks in situation `st` the line of type `vt`, or one of its pairs for `st`.
  void PlayVoice(const Chara& chr, SitType st, VOICE_TYPE vt);
  // Queues both hosts' lines of moment `typ`, the right host's `dly` seconds from now and the left host's after it.
  void SetTrainingVoice(int typ, float dly);

  // A poisoned fighter cries out.
  void SayPoisoned(const Chara& chr) override;

 private:
  // The cue sheet of a fighter's model, or of its body's for a part without one; empty without a model.
  std::string SheetOf(const Chara& chr) const;

  BattleSceneState& state_;
  std::vector<CombiVoice>& combiVoice_;
};

}  // namespace battle
