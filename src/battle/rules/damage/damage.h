// The damage formula, and whether an attack is avoided.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// What multiplies every hit of one action.
struct DamageFactors {
  // From the master skill, the place in the turn's order, the chain, and the wild power.
  float skldmg = 1;
  float scd = 1;
  float cbd = 1;
  float wpd = 1;
};

struct Power {
  // At least 1.
  int damage = 0;
  // The share of that which is due to the attacker's buffs.
  float dup = 1;
};

float GetBuffAttr(const Battle& b, CharaDef::AttributeMask attr1, CharaDef::AttributeMask attr2);

// One damage hit on one target. `cvr` is what a guard lets through. A hit that is shared by head is divided among the
// hit's targets.
Power CalcPower(Battle& b, const Action& cmd, const DamageFactors& factors, const Act& a, Chara& tg, float cvr);

// Draws one random number.
bool Avoids(Battle& b, Chara& attacker, Chara& target);

}  // namespace battle
