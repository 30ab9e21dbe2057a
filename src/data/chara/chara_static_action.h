// CharaStaticAction and CharaStaticWaitSkill: what a character or an enemy does on its turn, as authored.
#pragma once

#include <string>
#include <vector>

#include "data/chara/chara_effect_params.h"
#include "data/chara/chara_motion_define.h"
#include "engine/base/color.h"

// The cut-scene of an action.
struct CharaAuthParam {
  std::string authName;
  Color fadeOutColor = Color::White();
  CharaDef::OrderCardType SynergyFlag{};
  RECORD(authName, fadeOutColor, SynergyFlag);
};

// How the action is staged: the attack position, the screen quake, the voice delay and the skill
// camera. The figures that reach the skill text are in the damage and buff lists instead.
struct CharaActionParam {
  CharaDef::ActionDamageType attackType{};
  bool noLook = false;
  Vec3 attackPositionOffset{0};
  float quakeStartTime = 0;
  float quakeEndTime = 0;
  float quakeWidth = 0;
  int quakeNum = 0;
  CharaDef::MonitorQuakeType quakeType{};
  float voiceDelay = 0;
  CharaDef::ActionCameraType cameraType{};
  Vec3 skillCameraOffsetPosition{0};
  Vec3 skillCameraOffsetTarget{0};
  RECORD(attackType, noLook, attackPositionOffset, quakeStartTime, quakeEndTime, quakeWidth, quakeNum, quakeType,
         voiceDelay, cameraType, skillCameraOffsetPosition, skillCameraOffsetTarget);
};

// Movement and timing of the action, with the effect that accompanies it. The charaEffect members
// for name, start time, offset, rotation and scale have the same names and defaults in
// CharaStaticWaitSkill.
struct CharaMotionParam {
  float advanceTime = 0;
  float heightDifference = 0;
  float motionStartTime = 0;
  std::string charaEffectName;
  bool useCharaLight = false;
  bool jointMove = false;
  float charaEffectStartOffsetTime = 0;
  Vec3 charaEffectOffsetPosition{0};
  Vec3 charaEffectOffsetRotation{0};
  // Starts at one, unlike the offset and rotation, since a scale of zero would shrink the effect
  // to nothing.
  Vec3 charaEffectOffsetScale{1};
  float retreatTime = 0;
  float nextActionTime = 0;
  CharaMotionDefine::ActKey motionActKey{};
  RECORD(advanceTime, heightDifference, motionStartTime, charaEffectName, useCharaLight, jointMove,
         charaEffectStartOffsetTime, charaEffectOffsetPosition, charaEffectOffsetRotation, charaEffectOffsetScale,
         retreatTime, nextActionTime, motionActKey);
};

struct CharaStaticAction {
  // `actionEffect` with [DAMAGEn], [BUFFn], [INCREMENTn] and [HEALn] filled in from entry n at that level.
  std::string MakeSkillText(int skillLevel) const;

  std::string actionName;
  std::string actionEffect;
  int actionInfoTime = 0;
  CharaAuthParam authParam;
  CharaActionParam actionParam;
  CharaMotionParam motionParam;
  // The position in the list is the n of [DAMAGEn], so reordering the entries changes which figure
  // the text shows.
  std::vector<CharaDamageParam> damageList;
  // One entry feeds [BUFFn], [INCREMENTn] and [HEALn] alike; the authored text picks the reading
  // that fits by the placeholder it uses.
  std::vector<CharaBuffParam> buffList;
  RECORD(actionName, actionEffect, actionInfoTime, authParam, actionParam, motionParam, damageList, buffList);
};

// Unlike CharaStaticAction it has no damage list and no method that fills in its text.
struct CharaStaticWaitSkill {
  std::string skillName;
  std::string skillEffect;
  // The one flag here that starts true; an entry has to turn it off explicitly.
  bool inBack = true;
  bool atttackJoin = false;
  int activationRate = 0;
  int activationNum = 0;
  std::string charaEffectName;
  bool noJoint = false;
  float charaEffectStartOffsetTime = 0;
  Vec3 charaEffectOffsetPosition{0};
  Vec3 charaEffectOffsetRotation{0};
  Vec3 charaEffectOffsetScale{1};
  std::vector<CharaBuffParam> buffList;
  RECORD(skillName, skillEffect, inBack, atttackJoin, activationRate, activationNum, charaEffectName, noJoint,
         charaEffectStartOffsetTime, charaEffectOffsetPosition, charaEffectOffsetRotation, charaEffectOffsetScale,
         buffList);
};
