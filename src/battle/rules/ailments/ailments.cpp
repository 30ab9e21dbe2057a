/*
 * Deals the damage of poison, bleeding and burns, and wears down ice, sleep and focus. The three
 * damaging ailments all end in Hurt, which lowers the current HP and copies it to the next state
 * so that the two agree. The others go through both the current and the next buff list of a
 * fighter.
 */
#include "battle/rules/ailments/ailments.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/hits/landing.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

int ShareOfHp(const Chara& chr, float rate) { return TruncateToInt(rate * static_cast<float>(chr.maxHp)); }

// Whether it is down afterwards. Guts are paid for at once.
bool Hurt(Battle& b, Chara& chr, const Chara& giver, const DamageNumber& number) {
  SetDamage(b, chr, number);
  if (std::int64_t{chr.nowHp} - number.dmg > chr.escapeHp) {
    chr.nowHp -= number.dmg;
  } else if (chr.guts > 0 && chr.nowHp > chr.escapeHp + 1) {
    // Guts help only above escapeHp + 1. With an escapeHp of 0, 80 damage on 50 HP leaves 1 and
    // spends one; the next such blow brings the fighter down, even with guts to spare.
    chr.nowHp = chr.escapeHp + 1;
    chr.newGuts = --chr.guts;
  } else {
    chr.nowHp = chr.escapeHp;
  }
  CheckDead(b, chr, true);
  if (!chr.IsPlayerSide() && giver.IsPlayerSide()) b.lastDamageFriends = giver.idx;
  chr.newHp = chr.nowHp;
  return !chr.Stands(false);
}

int HurtByActions(Battle& b, BuffType typ, CharaList& actors, float friends, float enemy, float boss) {
  int fallen = 0;
  while (!actors.empty()) {
    Chara* chr = actors.front();
    // Takes out every entry of this fighter at once: the list A, B, A hurts A in one blow of twice
    // the share. The entries go even if it is already down, so the loop always ends.
    const auto actions = static_cast<int>(std::erase(actors, chr));
    const Chara* giver = GetAbnormalChara(b, typ, *chr, false);
    if (giver && chr->Stands(false))
      fallen += Hurt(b, *chr, *giver, {.dmg = actions * ShareOfHp(*chr, chr->ByClass(friends, enemy, boss))});
  }
  return fallen;
}

}  // namespace

bool Poison(Battle& b, Chara& chr) {
  const bool isDown = !chr.Stands(false);
  const Chara* giver = GetAbnormalChara(b, POISON, chr, false);
  // Of those who are down, only a part without a model goes on, and its poison passes to the body
  // below.
  if (!giver || (isDown && chr.hasModel)) return false;

  const float rate = chr.ByClass(b.battleParam.poisonFriends, b.battleParam.poisonEnemy, b.battleParam.poisonBoss);
  // At least 1, so truncation cannot cancel the poison of a fighter with few HP. The rate is that
  // of `chr`'s class, even when the victim is its body.
  const auto damageTo = [rate](const Chara& victim) { return std::max(ShareOfHp(victim, rate), 1); };
  const int damage = damageTo(chr);
  // Hurt stands first so that the damage is done even to someone without a model.
  if (!isDown) return Hurt(b, chr, *giver, {.dmg = damage}) && chr.hasModel;

  Chara& body = chr.ModelOwner();
  SetDamage(b, chr, {.dmg = damage, .brk = true});
  return Hurt(b, body, *giver, {.dmg = damage, .total = IsPoison(body, false) ? damage + damageTo(body) : 0});
}

int Bleed(Battle& b) {
  const BattleParam& param = b.battleParam;
  return HurtByActions(b, BLEED, b.bleedChr, param.bleedFriends, param.bleedEnemy, param.bleedBoss);
}

int Burned(Battle& b) {
  const BattleParam& param = b.battleParam;
  return HurtByActions(b, BURNED, b.burnedChr, param.burnedFriends, param.burnedEnemy, param.burnedBoss);
}

void CheckIce(Battle& b, Chara* act, bool nb) {
  // A negative count is the mark. A count of 3 becomes -3 and then 2; a count of 1 becomes -1,
  // then 0, and the ice is removed.
  if (const Shared<Buff> ice = act ? FirstActive(act->Buffs(nb), ICE) : nullptr) ice->count = -std::abs(ice->count);
  b.ForEachChara([](Chara& chr) {
    for (BuffList* buffs : {&chr.buff, &chr.newBuff}) {
      const Shared<Buff> ice = FirstActive(*buffs, ICE);
      if (!ice || ice->count >= 0) continue;
      ice->count = -ice->count - 1;
      if (ice->count == 0) std::erase(*buffs, ice);
    }
  });
}

void CheckSleep(Battle& b) {
  b.ForEachChara([](Chara& chr) {
    for (BuffList* buffs : {&chr.buff, &chr.newBuff})
      std::erase_if(*buffs, [](const Shared<Buff>& buff) { return buff->IsActive(SLEEP) && buff->turn < 0; });
  });
}

// Someone without focus is left as they are, so Run can pass everyone who was struck.
void decreaseFocus(Chara* target) {
  if (!target) return;
  for (BuffList* buffs : {&target->buff, &target->newBuff}) {
    const Shared<Buff> focus = FirstActive(*buffs, FOCUS);
    if (focus && --focus->count <= 0) std::erase(*buffs, focus);
  }
}

}  // namespace battle
