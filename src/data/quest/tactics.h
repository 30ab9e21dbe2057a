// The authored assets of tactics: the one-shot skills of PvP parties, and the conditions under which they fire.
#pragma once

#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/numbers.h"
#include "engine/base/record.h"

struct TacticsStaticSkill {
  MEMBER_ENUM(Type, INVALID, ADD_DAMADE_HITRATE, RCV_DAMAGE_ALLDAMAGE, HEAL_RESURRECT, ADD_PLASM_CHARGE, ADD_MOVE_POINT,
              BAD_STATUS, RCV_HATE, ADD_BEAT_DAMAGE, ADD_ACTION_DAMAGE, ADD_TRY_DAMAGE);
  // Separate bits that can be combined: 5 is TURN_NUM together with HP_PER.
  MEMBER_ENUM(TriggerTypeMask, TURN_NUM = 1, GIVEUP_NUM = 2, HP_PER = 4);

  // The id is padded to two digits, so skill 3 gives icon_tacticsskill_03.
  std::string iconName() const { return "icon_tacticsskill_" + FormatNumber(id, "00"); }

  int id = 0;
  std::string skillName;
  std::string skillInfo;
  Type type = Type::INVALID;
  // By default all bits are set, even those without a name, so test single bits instead of
  // comparing the whole value.
  TriggerTypeMask triggerTypeMask = ~TriggerTypeMask{};
  int turn = 0;
  int paramI0 = 0;
  int paramI1 = 0;
  int paramI2 = 0;
  int paramI3 = 0;
  float paramF0 = 0;
  float paramF1 = 0;
  float paramF2 = 0;
  float paramF3 = 0;
  int threshold0 = 0;
  int threshold1 = 0;
  RECORD(id, skillName, skillInfo, type, triggerTypeMask, turn, paramI0, paramI1, paramI2, paramI3, paramF0, paramF1,
         paramF2, paramF3, threshold0, threshold1);
};

struct TacticsParam {
  struct Tactics {
    // Numbered in sequence, unlike the bits of TriggerTypeMask: HP_PER is 3 here and 4 there. Type
    // t matches the bit 1 << (t - 1), and INVALID has none.
    MEMBER_ENUM(Type, INVALID, TURN_NUM, GIVEUP_NUM, HP_PER);

    Type type = Type::INVALID;
    std::string tacticsName;
    std::string paramInfo;
    std::vector<int> param;  // The thresholds to choose from.
    RECORD(type, tacticsName, paramInfo, param);
  };

  std::vector<Tactics> tacticsParam;
  RECORD(tacticsParam);
};
