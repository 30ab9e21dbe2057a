// PelkaBoardBonusParam: what the opened panels of one area add to every character of its attribute.
#pragma once

#include <map>
#include <string>

#include "data/chara/chara_def.h"
#include "data/chara/param_preset.h"

NAMED_ENUM(PelkaBoardBonusType, Blank, Hp, Attack, Difence, Avoid, BeatDamage, ActionDamage, TryDamage, Item = 10);

struct PelkaBoardBonusParam {
  using Map = std::map<CharaDef::AttributeType, PelkaBoardBonusParam>;

  // A record of zeros for each of the six attributes.
  static Map MakeMap();
  // Zeros for an attribute that the map lacks.
  static PelkaBoardBonusParam Of(const Map& map, CharaDef::AttributeType attribute);

  // By attribute * 1000 + index. A panel that the master data lacks adds nothing.
  void AddPanel(int panelId);
  void AddParam(PelkaBoardBonusType type, int value);

  PrjUtil::ParamPreset innerpelkaStatus() const;
  int PelkaStatus() const { return innerpelkaStatus().totalParam(); }
  // Percent with one decimal: "1.5".
  std::string AvoidPercent2String() const;
  std::string BeatDamagePercent2String() const;
  std::string ActionDamagePercent2String() const;
  std::string TryDamagePercent2String() const;

  CharaDef::AttributeType Attribute{};
  int Hp = 0;
  int Attack = 0;
  int Difence = 0;
  // The rest are tenths of a percent.
  int Avoid = 0;
  int BeatDamage = 0;
  int ActionDamage = 0;
  int TryDamage = 0;
};
