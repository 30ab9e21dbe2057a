// PvpSpecialEffectData: a story and a voice line that the battles of a special season release.
#pragma once

#include <compare>
#include <string>

#include "data/mst/mst_pvp.h"

struct PvpSpecialEffectData {
  int Id() const { return mstData->id; }
  const std::string& ScenarioName() const { return mstData->scenarioName; }
  int ScenarioQuestOneId() const { return mstData->scenarioId; }
  const std::string& VoiceType() const { return mstData->voiceName; }

  std::strong_ordering CompareTo(const PvpSpecialEffectData& other) const { return Id() <=> other.Id(); }

  MstRow<MstPvpspecialData> mstData;
};
