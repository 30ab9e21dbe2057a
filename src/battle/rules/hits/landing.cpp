/*
 * Applies an action's worked-out outcome to the fighters' shown HP and buffs and tells the
 * presenter what to display. LandHit splits a hit's tags into buffs, absorption and damage, then
 * runs what the hit set off; once no damage hit is outstanding, the follow-up goes out too.
 * Reflected damage comes after the hits, and FinishAction completes a fall that had to wait. The
 * calls share `act.total` and the landed mark in `tim`, so each hit must land just once.
 */
#include "battle/rules/hits/landing.h"

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/buffs/buff_landing.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/damage/guts.h"
#include "battle/rules/tactics/tactics.h"

namespace battle {
namespace {

// Caps the upper end only: 2,000,000,000 + 500,000,000 gives the largest int. Callers must build
// the sum in 64 bits first.
int Saturated(std::int64_t sum) {
  return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

Tag* TotalOf(Action& act, const Chara& chr) {
  return FindWhere(act.total, [&chr](const Tag& total) { return total.tag == &chr; });
}

void LandSetOff(Battle& b, const Action& act, const TagList& ability, const TagList& tactics) {
  ExecAbility(b, act.chara, ability);
  ExecTactics(b, tactics);
}

void LandAbsorption(Battle& b, const Tag& tag) {
  Chara& chr = *tag.tag;
  if (tag.buf || !chr.Stands(false)) return;
  b.presenter.ShowHeal(chr, AddHP(chr, -tag.hp, false), false);
  b.presenter.ShowStat(chr, {.typ = BuffType::ABSORB, .updw = 1}, true);
}

// Of several hits only the last shows the buffs' label, on the total.
DamageNumber CountHit(Action& act, const Tag& tag, bool isLast) {
  const Chara& chr = *tag.tag;
  Tag& total = TotalOf(act, chr) ? *TotalOf(act, chr) : act.total.emplace_back(Tag{.tag = tag.tag});
  // In a total, `kp` counts the hits on this fighter. Hits of 100 and 150 show 100 alone, then 150
  // with a total of 250; a single hit shows no total.
  ++total.kp;
  total.hp = Saturated(std::int64_t{total.hp} + tag.hp);
  total.dup = std::max(total.dup, tag.dup);

  const bool showsTotal = isLast && total.kp > 1;
  return {.dmg = tag.hp,
          .arts = act.arts > 0,
          .atk = act.chara->attributeMask,
          .tag = chr.attributeMask,
          .total = showsTotal ? total.hp : 0,
          .chain = isLast && act.chain != 0,
          .brk = chr.AsEnemy() && chr.AsEnemy()->body && !chr.Stands(false),
          .dup = showsTotal ? total.dup
                 : isLast   ? tag.dup
                            : 1};
}

void LandDamage(Battle& b, Action& act, const Act& hit, const Tag& tag) {
  Chara& chr = *tag.tag;
  // This hit is not marked as landed yet, so it is excluded by address. Hits still due on other
  // fighters do not matter.
  const bool isLast = std::ranges::none_of(act.act, [&](const Act& other) {
    return &other != &hit && other.dmg && !other.HasLanded() && other.Targets(chr);
  });
  SetDamage(b, chr, CountHit(act, tag, isLast));
  if (isLast && act.reflect.contains(&chr)) b.presenter.ShowReflecting(chr);
  // A zero hit has shown its number by now, but touches neither HP nor ailments.
  if (tag.hp < 1) return;

  MarkBrokenAilments(chr.buff);
  TakeShownDamage(chr, tag.hp, tag.flg >= 1);
  // Earlier hits may already bring the fighter down, but the fall is held back until the last one
  // on it.
  const bool fell = isLast && !chr.Stands(false);
  if (fell) chr.nowHp = chr.escapeHp - 1;
  if (act.chara->IsPlayerSide()) b.lastDamageFriends = act.chara->idx;
  b.presenter.ShowStruck(act, hit, chr, fell);
}

void LandBuff(Battle& b, const Action& act, const Shared<Tag>& tag) {
  if (!tag->buf || tag->flg < 1) return;
  if (tag->buf->IsHeld()) {
    tag->tag->buff.push_back(tag->buf);
  } else {
    ExecBuff(b, act.chara, *tag, nullptr, act.arts > 0);
  }
}

void LandFollowUp(Battle& b, Action& act) {
  // Emptied before use, so the follow-up runs once. An entry's sign is only a flag: -80 deals and
  // shows 80.
  const auto followUp = std::exchange(act.perDamage, std::nullopt);
  for (const auto& [chr, damage] : *followUp) {
    TakeShownDamage(*chr, std::abs(damage), damage < 0);
    const Tag* total = TotalOf(act, *chr);
    SetDamage(b, *chr,
              {.dmg = std::abs(damage), .total = total ? total->hp : 0, .per = total && total->kp > 1 ? 2 : 1});
    CheckDead(b, *chr, false);
  }
  LandSetOff(b, act, act.perAbility, act.perTactics);
}

}  // namespace

void LandHit(Battle& b, Action& act, Act& hit) {
  for (const Shared<Tag>& tag : hit.tag) {
    if (hit.buf) {
      LandBuff(b, act, tag);
    } else if (tag->hp < 0) {
      LandAbsorption(b, *tag);
    } else if (tag->kp == 0) {
      LandDamage(b, act, hit, *tag);
    }
  }
  LandSetOff(b, act, hit.ability, hit.tactics);
  // Must precede the test below, or this hit would still count as outstanding and hold back the
  // follow-up.
  hit.tim = Act::kLanded;
  if (act.perDamage && std::ranges::none_of(act.act, [](const Act& other) { return other.dmg && !other.HasLanded(); }))
    LandFollowUp(b, act);
}

void LandReflection(Battle& b, Action& act) {
  Chara& actor = *act.chara;
  std::int64_t sum = 0;
  for (const auto& [chr, damage] : act.reflect) {
    UseCountedReflections(chr->buff);
    sum += damage;
  }
  if (sum > 0) {
    MarkBrokenAilments(actor.buff);
    TakeShownDamage(actor, Saturated(sum), act.refFlg != 0);
  }
  SetDamage(b, actor, {.dmg = Saturated(sum)});
  b.presenter.ShowReflected(act, Saturated(sum));

  // A party member who has run up to its target first runs back.
  const bool returnsFirst = act.actParam->actionParam.attackType != CharaDef::ActionDamageType::FAR &&
                            !actor.AsEnemy() && act.actParam->motionParam.retreatTime > 0;
  // An actor that has to run back first is left as it is here, and FinishAction makes it fall.
  if (sum > 0 && !returnsFirst) CheckDead(b, actor, false);
  LandSetOff(b, act, act.refAbility, act.refTactics);
}

void FinishAction(Battle& b, Action& act) {
  // HP exactly at `escapeHp` means down but not yet fallen, since CheckDead lowers it one further;
  // a fall already shown is not repeated.
  if (!act.reflect.empty() && act.chara->nowHp == act.chara->escapeHp) CheckDead(b, *act.chara, true);
}

void LandAction(Battle& b, Action& act) {
  std::vector<Act*> due;
  for (Act& hit : act.act) {
    if (!hit.HasLanded() && hit.tim < kNever) due.push_back(&hit);
  }
  SortBy(due, [](const Act* hit) { return hit->tim; });
  for (Act* hit : due) LandHit(b, act, *hit);
  if (!act.reflect.empty()) LandReflection(b, act);
  FinishAction(b, act);
}

void SetDamage(Battle& b, const Chara& chr, const DamageNumber& number) {
  // Only numbers on enemies score here; in PvP training, a number on one side scores for the
  // other.
  if (b.trainingBattle) {
    if (chr.AsEnemy()) {
      b.trainingScore += number.dmg;
      b.presenter.ShowTrainingScore();
    }
  } else if (b.pvpTraining != 0) {
    (chr.IsPlayerSide() ? b.pvpTrainingScoreVersus : b.pvpTrainingScorePlayer) += number.dmg;
  }
  b.presenter.ShowDamage(chr, number);
}

void CheckDead(Battle& b, Chara& chr, bool cf) {
  if (!chr.hasModel) return;
  const bool fell = !chr.Stands(false);
  if (fell) chr.nowHp = chr.escapeHp - 1;
  b.presenter.ShowHurt(chr, fell, cf);
}

}  // namespace battle
