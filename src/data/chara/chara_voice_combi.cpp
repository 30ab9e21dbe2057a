/*
 * Turns a voice id into a cue name, or nothing when it is empty.
 */
#include "data/chara/chara_voice_combi.h"

#include "core/sound/sound_manager.h"

std::optional<std::string> CharaVoiceCombi::VoiceName(int charaId, const std::string& voiceId) {
  if (voiceId.empty()) return std::nullopt;
  return SoundManager::CreateVoiceNameByCharaCombi(charaId, voiceId);
}
