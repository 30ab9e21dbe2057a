// The damage and buff entries that actions, waiting skills and abilities are made of.
#pragma once

#include <cstdint>
#include <string>

#include "data/battle/action_effect_param.h"
#include "data/chara/chara_def.h"
#include "engine/base/geometry.h"
#include "engine/base/record.h"

// When an entry applies, and to whom. A mask of 0 matches nothing.
struct CharaEffectCondition {
  int enemyNum = 0;
  CharaDef::ConditionType conditionEnemyNum{};
  int mysideNum = 0;
  CharaDef::ConditionType conditionMysideNum{};
  // Starts with every bit set, as do the enemy, health and target masks, so an entry whose data
  // leaves a mask out is not narrowed by it. A default of 0 would make that entry match nothing.
  CharaDef::AttributeMask attributeMask = CharaDef::kEveryBit<CharaDef::AttributeMask>;
  CharaDef::EnemyMask waveEnemyMask = CharaDef::kEveryBit<CharaDef::EnemyMask>;
  CharaDef::HealthMask healthMask = CharaDef::kEveryBit<CharaDef::HealthMask>;
  CharaDef::HealthMaskType healthMaskType{};
  CharaDef::ActionTargetType targetType{};
  CharaDef::EnemyMask targetMask = CharaDef::kEveryBit<CharaDef::EnemyMask>;
  bool breakElement = false;
  // Repeats the fields in the order of their declaration. Keep the list in step when a field is
  // added or removed here or in the structs below.
  RECORD(enemyNum, conditionEnemyNum, mysideNum, conditionMysideNum, attributeMask, waveEnemyMask, healthMask,
         healthMaskType, targetType, targetMask, breakElement);
};

// Inherits its conditions, so one action can hold several damage entries that apply in different
// situations.
struct CharaDamageParam : CharaEffectCondition {
  float damageRate = 0;  // 1 is 100 %.
  int hitNum = 0;
  float hitInterval = 0;
  bool dispObjectOnce = false;
  CharaDef::ArtsBlowType blowType{};
  Vec3 blowDirection{0};
  float blowSpeed = 0;
  float blowTime = 0;
  bool isGrow = false;
  // Skill level 1 gets no growth; at level 3 the rate counts twice.
  float growthRate = 0;  // Per skill level above the first.
  ActionEffectParam actionEffect;
  DERIVED_RECORD(CharaEffectCondition, damageRate, hitNum, hitInterval, dispObjectOnce, blowType, blowDirection,
                 blowSpeed, blowTime, isGrow, growthRate, actionEffect);
};

// What the buffs of actions and of abilities have in common.
struct CharaBuffBase : CharaEffectCondition {
  // Joins both abnormal masks into one 64-bit value, so that a caller can test the two enums
  // together.
  std::int64_t abTyp() const { return CharaDef::AbnormalMask(abnormalType, abnormalType2); }

  CharaDef::AbilityTraits traitsTerrain = CharaDef::kEveryBit<CharaDef::AbilityTraits>;
  CharaDef::ActionBuffType buffType{};
  CharaDef::ActionAbnormalMask abnormalType{};
  CharaDef::ActionAbnormalMask2 abnormalType2{};
  // The opponents that the SP_ kinds act against.
  CharaDef::AttributeMask spAttributeMask{};
  // The SP_ masks start empty, unlike the condition masks: an entry has to name its opponents
  // before one of these can match.
  CharaDef::HealthMask spHealthMask{};
  CharaDef::EnemyMask spEnemyMask{};
  int giveupReuseNum = 0;
  int turn = 0;
  int increment = 0;
  DERIVED_RECORD(CharaEffectCondition, traitsTerrain, buffType, abnormalType, abnormalType2, spAttributeMask,
                 spHealthMask, spEnemyMask, giveupReuseNum, turn, increment);
};

struct CharaBuffParam : CharaBuffBase {
  CharaDef::ActionTimingType timingType{};
  int successRate = 0;
  int scheduledTurn = 0;
  // A double here, but a float in CharaBuffParamAbility. Code that handles both must not expect
  // equal precision.
  double coefficient = 0;
  bool isGrow = false;
  double growthRate = 0;
  ActionEffectParam actionEffect;
  DERIVED_RECORD(CharaBuffBase, timingType, successRate, scheduledTurn, coefficient, isGrow, growthRate, actionEffect);
};

// Has no growth fields and no ActionEffectParam, unlike CharaBuffParam; it adds a message and
// further conditions instead.
struct CharaBuffParamAbility : CharaBuffBase {
  std::string infoMessage;
  int infoTime = 0;
  CharaDef::ConditionType condition{};
  int conditionHpRate = 0;
  CharaDef::AbilityTraits2 traitsTimezone = CharaDef::kEveryBit<CharaDef::AbilityTraits2>;
  int waveReuseNum = 0;
  int sucheduledTurn = 0;
  float coefficient = 0;
  DERIVED_RECORD(CharaBuffBase, infoMessage, infoTime, condition, conditionHpRate, traitsTimezone, waveReuseNum,
                 sucheduledTurn, coefficient);
};

// Lets a character survive a finishing blow.
struct CharaGutsParamAbility {
  // This struct does not derive from CharaEffectCondition and repeats just the conditions it uses,
  // so a field added to that base does not reach it.
  CharaDef::AttributeMask attributeMask = CharaDef::kEveryBit<CharaDef::AttributeMask>;
  CharaDef::AbilityTraits traitsTerrain = CharaDef::kEveryBit<CharaDef::AbilityTraits>;
  CharaDef::AbilityTraits2 traitsTimezone = CharaDef::kEveryBit<CharaDef::AbilityTraits2>;
  CharaDef::ActionTargetType targetType{};
  bool breakElement = false;
  int numOfTimes = 0;
  RECORD(attributeMask, traitsTerrain, traitsTimezone, targetType, breakElement, numOfTimes);
};
