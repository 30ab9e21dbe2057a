#include "data/chara/chara_voice_combi.h"

#include "engine/base/diagnostics.h"

std::optional<std::string> CharaVoiceCombi::VoiceName(int charaId, const std::string& voiceId) {
  if (voiceId.empty()) return std::nullopt;
  Unbuilt("SoundManager");
  return fmt::format("prd_cv_{:04}_{}", charaId, voiceId);
}
