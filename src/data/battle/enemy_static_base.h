// EnemyStaticBase: the authored parameters of an enemy, or of one of its parts.
#pragma once

#include <string>
#include <vector>

#include "data/chara/battler_base.h"
#include "data/chara/chara_static_ability.h"
#include "engine/base/shared.h"

struct EnemyStaticBase : BattlerBase {
  struct ActionParam {
    int actionPoint = 0;
    std::string attackParamId;
    // The parts that must be destroyed, or alive, for this attack: one digit each.
    std::string death;
    std::string alive;
    RECORD(actionPoint, attackParamId, death, alive);
  };

  CharaDef::AttributeMask attributeMask() const { return CharaDef::AttributeType2Mask(attribute); }

  int id = 0;  // Set on loading.
  CharaDef::Type charaType = CharaDef::Type::ENEMY;
  bool rare = false;
  std::string charaName;
  std::string eponymName;
  CharaDef::AttributeType attribute{};
  float modelDispOfsset = 0;
  float nearAttackPosition = 0;
  int actionNum = 1;
  int increaseKpByAttack = 0;
  int increaseKpByDamage = 0;
  std::string artsParamId;
  std::string artsName;
  std::string artsInfo;
  CharaDef::EnemyActionPattern actionPattern = CharaDef::EnemyActionPattern::LOTTERY;
  std::vector<ActionParam> actionParamList;
  std::string abilityFileName;
  int modelId = 0;  // 0 means the enemy's id.
  std::string modelNodeName;
  std::string deathEffect;
  float deathEffectScale = 1;
  CharaDef::PartsType partsType{};
  std::string breakPartsNodeName;
  bool isHuge = false;
  float adjustPosX = 0;
  Shared<CharaStaticAbility> abilityData;  // Set on loading, from abilityFileName.
  DERIVED_RECORD(BattlerBase, id, charaType, rare, charaName, eponymName, attribute, modelDispOfsset,
                 nearAttackPosition, actionNum, increaseKpByAttack, increaseKpByDamage, artsParamId, artsName, artsInfo,
                 actionPattern, actionParamList, abilityFileName, modelId, modelNodeName, deathEffect, deathEffectScale,
                 partsType, breakPartsNodeName, isHuge, adjustPosX, abilityData);
};
