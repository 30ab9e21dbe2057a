/*
 * Works out how hard one hit lands and whether it lands at all. CalcPower multiplies attribute
 * match, attack, growth, defence and the action's own factors, then the attacker's folds, then the
 * target's, and rounds only at the end. The buff strengths come from GetBuffParam, whose abilities
 * may count uses and draw random numbers, so adding, dropping or reordering a fold changes later
 * results.
 */
#include "battle/rules/damage/damage.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/folds.h"
#include "data/battle/attr_match.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using TargetType = CharaDef::ActionTargetType;

std::optional<BuffType> CardKindBuff(const Action& cmd) {
  switch (cmd.card ? cmd.card->card.type : CharaDef::OrderCardType::INVALID) {
    case CharaDef::OrderCardType::BEAT:
      return BEAT_DAMAGE;
    case CharaDef::OrderCardType::ACTION:
      return ACTION_DAMAGE;
    case CharaDef::OrderCardType::TRY:
      return TRY_DAMAGE;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Each matching row multiplies, so two rows that are both strong give attributeGood squared, and
// no matching row leaves 1.
float GetBuffAttr(const Battle& b, CharaDef::AttributeMask attr1, CharaDef::AttributeMask attr2) {
  float factor = 1;
  for (const AttributeMatch& match : attrMatch) {
    if (!HasAny(match.attribute, attr1)) continue;
    if (HasAny(match.strongAgainst, attr2)) factor *= b.battleParam.attributeGood;
    if (HasAny(match.weakAgainst, attr2)) factor *= b.battleParam.attributeBad;
  }
  return factor;
}

// Single precision rounds at every step, so the order of these products is part of the result.
Power CalcPower(Battle& b, const Action& cmd, const DamageFactors& factors, const Act& a, Chara& tg, float cvr) {
  Chara& attacker = *cmd.chara;
  const CharaDamageParam& entry = *a.dmg;
  const BattleParam& tuning = b.battleParam;

  float v =
      GetBuffAttr(b, attacker.attributeMask, tg.attributeMask) * entry.damageRate * static_cast<float>(attacker.atkPwr);
  // Level 1 is the unraised rate: with growthRate 0.1, level 3 gives 0.1 * 2 + 1 = 1.2.
  if (cmd.arts >= 1 && entry.isGrow) v *= entry.growthRate * static_cast<float>(cmd.arts - 1) + 1;
  // A defence equal to defenseBase halves the damage. The lower bound of 1 keeps the divisor
  // positive when defence has sunk far below zero.
  v = v * static_cast<float>(tuning.defenseBase) /
      static_cast<float>(std::max<std::int64_t>(std::int64_t{tg.defPwr} + tuning.defenseBase, 1));
  v = v * factors.cbd * factors.scd;

  float dup = 1;
  const auto raise = [&](const Fold& fold) {
    v *= fold.prmf;
    dup *= fold.prmf;
  };
  raise(GetBuffParam(b, ADD_DAMAGE, attacker));
  if (const auto kind = CardKindBuff(cmd)) raise(GetBuffParam(b, *kind, attacker));
  raise(GetBuffParam(b, SP_ADD_DAMAGE, attacker, Opponent::Of(tg)));

  v *= GetBuffParam(b, RCV_DAMAGE, tg).prmf;
  v *= GetBuffParam(b, SP_RCV_DAMAGE, tg, Opponent::Of(attacker)).prmf;
  if (entry.targetType == TargetType::ENEMY_SIDE_ALL || entry.targetType == TargetType::ENEMY_SIDE_CAPITATION) {
    v *= GetBuffParam(b, RCV_ALLDAMAGE, tg).prmf;
  }
  v = v * factors.wpd * factors.skldmg;
  // The sleep setting is added to 1 while the ice setting is the factor itself: 0.5 means 1.5
  // times under sleep but half under ice.
  if (HasBuff(tg, SLEEP, true)) v *= tg.ByClass(tuning.sleepFriends, tuning.sleepEnemy, tuning.sleepBoss) + 1;
  if (HasBuff(tg, ICE, true)) v *= tg.ByClass(tuning.iceRcvFriends, tuning.iceRcvEnemy, tuning.iceRcvBoss);

  // The small addend lifts a product that rounding left just short of a whole number: 99.995
  // becomes 100, not 99.
  const int damage = std::max(TruncateToInt(v * cvr + 0.01F), 1);
  const bool byHead =
      entry.targetType == TargetType::ENEMY_SIDE_CAPITATION || entry.targetType == TargetType::ENEMY_FRONT_CAPITATION;
  // The share is rounded up: 10 damage on 3 targets is 9 / 3 + 1 = 4 each, and 1 damage stays 1.
  return {byHead ? (damage - 1) / std::max(Count(a.tag), 1) + 1 : damage, dup};
}

bool Avoids(Battle& b, Chara& attacker, Chara& target) {
  const BattleParam& tuning = b.battleParam;
  int hitPercent = 100 + GetBuffParam(b, HIT_RATE, attacker).prmi;
  hitPercent += GetBuffParam(b, SP_HIT_RATE, attacker, Opponent::Of(target)).prmi;
  int avoidPercent = GetBuffParam(b, AVOID, target).prmi;
  avoidPercent += GetBuffParam(b, SP_AVOID, target, Opponent::Of(attacker)).prmi;
  if (HasBuff(target, ICE, true))
    avoidPercent += target.ByClass(tuning.iceAvoidFriends, tuning.iceAvoidEnemy, tuning.iceAvoidBoss);
  // Percentages are scaled to thousandths, the unit of avoidRatio. Hit 100, avoid 5 and ratio 20
  // give 950 - 20 = 930, so draws from 930 up avoid.
  return b.random.Range(0, 1000) >= (std::max(hitPercent, 1) - avoidPercent) * 10 - target.avoidRatio;
}

}  // namespace battle
