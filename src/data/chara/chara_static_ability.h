// CharaStaticAbility: an authored passive ability of a character, an enemy or a photo.
#pragma once

#include <string>
#include <vector>

#include "data/chara/chara_effect_params.h"

struct CharaStaticAbility {
  std::string abilityName;
  std::string abilityEffect;
  std::vector<CharaBuffParamAbility> buffList;
  std::vector<CharaGutsParamAbility> gutsList;
  RECORD(abilityName, abilityEffect, buffList, gutsList);
};
