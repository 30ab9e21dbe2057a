// ActionEffectParam: the visual effects of one damage or buff entry of a battle action.
#pragma once

#include <string>

#include "data/chara/chara_def.h"
#include "engine/base/geometry.h"
#include "engine/base/record.h"

// Describes up to two effects for an entry, the main one and the one for the hit, each with its
// own name, start offset and placement. The RECORD list repeats the field names, so renaming or
// removing a field means changing it there too.
struct ActionEffectParam {
  std::string effectName;
  bool useCharaLight = false;
  float startOffsetTime = 0;
  CharaDef::EffectDispType dispType{};
  CharaDef::TargetNodeName dispModelNodeName{};
  float flightTime = 0;
  float hitHeight = 0;
  Vec3 offsetPosition{0};
  Vec3 offsetRotation{0};
  Vec3 offsetScale{0};
  std::string hitEffectName;
  float hitStartOffsetTime = 0;
  Vec3 hitOffsetPosition{0};
  Vec3 hitOffsetRotation{0};
  Vec3 hitOffsetScale{0};
  float effectStartTime = 0;
  RECORD(effectName, useCharaLight, startOffsetTime, dispType, dispModelNodeName, flightTime, hitHeight, offsetPosition,
         offsetRotation, offsetScale, hitEffectName, hitStartOffsetTime, hitOffsetPosition, hitOffsetRotation,
         hitOffsetScale, effectStartTime);
};
