// MasterStaticSkill: the authored side of a skill that belongs to the player rather than to a character.
#pragma once

#include <string>

#include "engine/base/enums.h"
#include "engine/base/record.h"

struct MasterStaticSkill {
  MEMBER_ENUM(Type, INVALID, ORDER_CARD_CHANGE, MOVE_POINT_ADD, CHARA_REINFORCE, RESURRECT, PLAZM_REINFORCE,
              ENEMY_WEAKEN, MYSIDE_HEAL, RECOVERY, ALL_WAIT);

  std::string iconName() const;
  std::string iconMiniName() const;
  // A level-1 parameter at that level.
  float glowParam(float prm, int skillLevel) const;
  // `skillInfo` with [paramI0] to [paramF2] filled in, highlighted when `isGrow`.
  std::string MakeSkillText(int skillLevel, bool isGrow) const;

  int id = 0;
  std::string skillName;
  std::string skillInfo;
  int levelTableId = 0;
  int maxLevel = 0;  // Set from the level table.
  Type type{};
  int paramI0 = 0;
  int paramI1 = 0;
  int paramI2 = 0;
  float paramF0 = 0;
  float paramF1 = 0;
  float paramF2 = 0;
  float glowRate = 0;  // Growth per level above the first.
  int maxChangeNum = 0;
  RECORD(id, skillName, skillInfo, levelTableId, maxLevel, type, paramI0, paramI1, paramI2, paramF0, paramF1, paramF2,
         glowRate, maxChangeNum);
};
