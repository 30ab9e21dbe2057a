/*
 * Asks ScenarioRules what a music or sound row means and passes the answer to SoundManager. Music
 * leaves no state here, while loopSE and loopSEhdl remember the looping sound that a later row or
 * Disable has to stop.
 */
#include "story/player/scenario_sound.h"

#include "core/sound/sound_manager.h"
#include "story/player/scenario_rules.h"

void ScenarioSound::DoOrder(const ScenarioRowData& data) {
  if (data.mType == ScenarioDefine::TYPE::BGM) DoOrderBGM(data);
  if (data.mType == ScenarioDefine::TYPE::SE) DoOrderSE(data);
}

void ScenarioSound::DoOrderBGM(const ScenarioRowData& data) {
  using Kind = ScenarioRules::MusicOrder::Kind;
  const ScenarioRules::MusicOrder music = ScenarioRules::MusicOf(data);
  switch (music.kind) {
    case Kind::kStop:
      SoundManager::StopBGM(0);
      break;
    case Kind::kPlay:
      SoundManager::PlayBGM(music.cue, 0, music.fadeIn, 0);
      break;
    case Kind::kFadeOut:
      SoundManager::StopBGM(music.fadeOut);
      break;
    case Kind::kNothing:
      break;
  }
}

void ScenarioSound::DoOrderSE(const ScenarioRowData& data) {
  const ScenarioRules::SoundOrder sound = ScenarioRules::SoundOf(data.mIntParams[0], play_.Script().seSheetList);
  // No name means silence: the running loop ends and nothing new starts.
  if (sound.name.empty()) {
    Disable();
    return;
  }
  // A looping cue loops by itself; it replaces the ambience that ran before.
  const audio::Playback playback = SoundManager::Play(sound.name);
  // A one-shot leaves the loop and its handle alone, so rain, say, would go on under a door slam.
  if (!sound.looping) return;
  if (loopSE) loopSEhdl.Stop();
  loopSEhdl = playback;
  loopSE = true;
}

void ScenarioSound::Disable() {
  if (loopSE) loopSEhdl.Stop();
  loopSE = false;
}
