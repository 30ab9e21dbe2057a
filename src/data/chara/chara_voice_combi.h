// CharaVoiceCombi: a pair of voice lines that two characters speak together in some situation.
#pragma once

#include <optional>
#include <string>

#include "data/mst/mst_chara.h"

class CharaVoiceCombi {
 public:
  MEMBER_ENUM(SitType, INVALID, BATTLE_START, BATTLE_CLEAR, WAVE_CLEAR, CHARA_DEAD, CHARA_POISON, CHARA_ATTACK,
              CHARA_CHAIN, CHARA_ARTS_END);

  explicit CharaVoiceCombi(MstRow<MstCharaVoiceComboData> row) : mst_(std::move(row)) {}

  int firstCharaId() const { return mst_->firstCharaId; }
  int secondCharaId() const { return mst_->secondCharaId; }
  SitType situationType() const { return static_cast<SitType>(mst_->situationType); }
  // Cue names; nothing for a character who stays silent.
  std::optional<std::string> firstVoiceName() const { return VoiceName(mst_->firstCharaId, mst_->firstVoiceId); }
  std::optional<std::string> secondVoiceName() const { return VoiceName(mst_->secondCharaId, mst_->secondVoiceId); }

 private:
  static std::optional<std::string> VoiceName(int charaId, const std::string& voiceId);

  MstRow<MstCharaVoiceComboData> mst_;
};
